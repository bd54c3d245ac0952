#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class Collider;
class GameObject;
class SphereCollider;
class Transform;
}  // namespace engine

namespace cindral {

class AudioEventSource;
class PathSliderPoint;
class TouchInterface;
class TouchRecord;

struct PathFollowerState : SavedState {
  // Point keys (PathSliderPoint::PathKey); empty when the end was missing.
  std::string from_point;
  std::string to_point;
  engine::Vector3 local_position;
  engine::Vector3 local_euler_angles;
  engine::Vector3 target_local_position;
  bool enabled = true;
  // A move under way, which a load goes on with: the point it glides to (its key; empty when
  // none), whether it holds that point, and a return to the start; and the point it counts as
  // on, which a machine that sent it there reads.
  std::string move_target;
  bool move_occupies = false;
  bool returning = false;
  std::string current_point;

  static void RegisterFields(SavedStateBuilder<PathFollowerState>& b);
};

struct PathPointEventArgs {
  PathSliderPoint* point = nullptr;
  engine::GameObject* GameObject() const;
};

// A body that travels over the path network on one segment at a time, between a from point
// and a to point. A finger drags it (or a driver moves its target while it is Driven); on each
// point it reaches it turns to the neighbour towards the target. On release it may snap to a
// point, be captured by a switchable point or walk back to its start.
class PathFollower : public SaveableBehaviour {
 public:
  using PointEventHandler = std::function<void(PathFollower*, PathSliderPoint*)>;

  // Handlers of the path-slider items: a point reached, and the point last reached left.
  PointEventHandler SlidOverPoint;
  PointEventHandler SlidAwayFromPoint;
  // The return to start ended on the start point.
  engine::Event<engine::EventArgs> SnappedToPoint;
  // An automatic move ended on its point.
  engine::Event<PathPointEventArgs> ArrivedAtPoint;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Rides a moving from point and turns the body, after the frame's updates.
  void LateUpdate() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  PathSliderPoint* FromPoint() const { return from_point_.Get(); }
  PathSliderPoint* ToPoint() const { return to_point_.Get(); }
  void SetSegment(PathSliderPoint* from, PathSliderPoint* to) {
    from_point_ = engine::Ref<PathSliderPoint>(from);
    to_point_ = engine::Ref<PathSliderPoint>(to);
  }
  PathSliderPoint* CurrentPoint() const { return current_point_.Get(); }
  void SetCurrentPoint(PathSliderPoint* point) {
    current_point_ = engine::Ref<PathSliderPoint>(point);
  }
  PathSliderPoint* MoveTarget() const { return move_target_.Get(); }

  PathSliderPoint* StartFromPoint() const { return start_from_point_.Get(); }
  PathSliderPoint* StartToPoint() const { return start_to_point_.Get(); }
  void SetStartPoints(PathSliderPoint* from, PathSliderPoint* to) {
    start_from_point_ = engine::Ref<PathSliderPoint>(from);
    start_to_point_ = engine::Ref<PathSliderPoint>(to);
  }

  TouchInterface* GetTouchInterface() const { return touch_interface_.Get(); }
  void CancelTouches();
  // Lets go of the player's drag at once (a graph takes the body away): a held body is released
  // as a lifted finger releases it and its touches are cancelled; the next touch grabs it again.
  void ForceRelease();
  bool Released() const { return released_; }

  bool Driven() const { return driven_; }
  void SetDriven(bool driven) { driven_ = driven; }
  const engine::Vector3& TargetLocalPosition() const { return target_local_position_; }
  void SetTargetLocalPosition(const engine::Vector3& target) { target_local_position_ = target; }
  // Moves the target on while it is no more than MaxTargetLead from the body.
  void AddToTarget(const engine::Vector3& delta);
  // As AddToTarget, but a target already beyond the body's reach is pulled back to it.
  void ClampToTargetRadius(const engine::Vector3& delta);
  // While locked, finger moves no longer steer the target (a driver does).
  bool InputLocked() const { return input_locked_; }
  void SetInputLocked(bool locked) { input_locked_ = locked; }
  // Where a knob returns to when let go; may be empty.
  engine::Transform* Home() const { return home_.Get(); }
  void SetHome(engine::Transform* home) { home_ = home; }

  void MoveToPoint(PathSliderPoint* point);
  bool IsMovingToPoint() const { return moving_to_point_; }
  void CancelMoveToPoint();
  bool IsReturning() const { return returning_; }
  void ForceReturn();
  bool AtPoint() const { return at_point_; }
  void Enable() { SetEnabled(true); }

  // The fraction 0..1 of the segment that a parent-space target stands for.
  float ProjectOnSegment(const engine::Vector3& local_target) const;
  // (|body - from| / |to - from|)^2 in world space; 0 without both ends or with ends at one place.
  float GetSquaredFraction() const;
  static bool IsBetweenPoints(const PathFollower* body, const PathSliderPoint* a,
                              const PathSliderPoint* b);

  // Obstacles of the collision sweep (spheres) and of the probe rays (colliders).
  void AddObstacleSphere(engine::SphereCollider* sphere);
  void AddObstacleCollider(engine::Collider* collider);
  engine::SphereCollider* BodySphere() const;
  void SetBodySphere(engine::SphereCollider* sphere);
  engine::Collider* BodyCollider() const;
  void SetBodyCollider(engine::Collider* collider);
  void SetProbePoints(std::vector<engine::Ref<engine::Transform>> probes, float skin);

  // 0 none, 1 interpolate between the ends, 2 inherit the from point's turn, 3 the active link.
  void SetRotation(bool update_rotation, int mode, const engine::Vector3& offset = {});
  void UpdateOrientation();
  void RecomputeMovingPointOffset();
  void SetRecomputeOffsetEveryFrame(bool on) { recompute_offset_every_frame_ = on; }
  void SetMoveAudio(const AudioEventReference& loop, const AudioEventReference& start,
                    const AudioEventReference& stop);
  void SetVolumeSmoothing(float smoothing) { volume_smoothing_ = smoothing; }
  const LoopSource& MoveLoop() const { return loop_source_; }
  AudioEventSource* StopSource() const;

  // Steps a variant may replace.
  virtual bool IsBeingDragged() const;
  virtual float GetMaxDragSpeed(const engine::Vector3& step) const { return max_drag_speed_; }
  virtual void DragStep();
  virtual void OnReleaseReturn(engine::Object* sender, const engine::EventArgs& args);
  virtual void OnReachedPoint(PathSliderPoint* point);
  virtual void ChooseNextSegment(PathSliderPoint* point);
  virtual void FindNewPath();

  // Settings.
  float MaxDragSpeed() const { return max_drag_speed_; }
  void SetMaxDragSpeed(float speed) { max_drag_speed_ = speed; }
  void SetArrivalTolerance(float tolerance) { arrival_tolerance_ = tolerance; }
  void SetLeaveDistance(float distance) { leave_distance_ = distance; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  bool SnapToPoints() const { return snap_to_points_; }
  void SetSnapToPoints(bool snap) { snap_to_points_ = snap; }
  void SetAutoMoveSpeed(float speed) { auto_move_speed_ = speed; }
  float MaxTargetLead() const { return max_target_lead_; }
  void SetMaxTargetLead(float lead) { max_target_lead_ = lead; }
  void SetReturnToStartOnRelease(bool on) { return_to_start_on_release_ = on; }
  void SetReturnSpeed(float speed) { return_speed_ = speed; }
  void SetGrabAtOrigin(bool on) { grab_at_origin_ = on; }
  void SetLookAheadDistance(float distance) { look_ahead_distance_ = distance; }
  void SetAvoidOccupiedPoints(bool on) { avoid_occupied_points_ = on; }
  void SetLookAhead(bool on) { look_ahead_ = on; }
  void SetLookAheadDepth(int depth) { look_ahead_depth_ = depth; }
  void SetIgnoredAxis(int axis) { ignored_axis_ = axis; }
  bool FollowMovingPoints() const { return follow_moving_points_; }
  void SetFollowMovingPoints(bool on) { follow_moving_points_ = on; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PathFollower>& a) {
    a.Raises("SnappedToPoint", &PathFollower::SnappedToPoint)
        .Raises<PathPointEventArgs>("ArrivedAtPoint", &PathFollower::ArrivedAtPoint,
                                    {{"GameObject", [](const PathPointEventArgs& e) {
                                        return engine::Variant(e.GameObject());
                                      }}});
  }

  static void RegisterType(engine::TypeBuilder<PathFollower>& t);

 protected:
  // Every component within ArrivalTolerance of the point, in parent space.
  bool IsAt(const PathSliderPoint* point) const;
  void PlaceOnSegment();
  void SetWorldPosition(const engine::Vector3& position);

 private:
  // Shortens the move from the body to `target` at the first obstacle sphere; true when cut.
  bool SweepSpheres(engine::Vector3& target);
  void ProbeColliders(const engine::Vector3& dir, float length, engine::Vector3& target);
  void UpdateMovingSound(float speed);
  void StopMovingSound(bool with_stop_sound);
  void FollowMovingPoint();
  bool RaycastDragPlane(const TouchRecord& touch, engine::Vector3& hit) const;
  bool LookAheadFrom(PathSliderPoint* point, const PathSliderPoint* excluded, int depth,
                     engine::Vector3 world_target) const;
  void UpdateCurrentPoint();
  void StartMoveTo(PathSliderPoint* point, bool occupy);
  // What a lifted finger does: the body moves on to a point or settles.
  void LetGo();
  void ReleaseSnap();
  void ReleaseCapture();
  void AutoMoveStep();
  void ReturnStep();
  // Moves towards `point` by at most `distance`; true when it lies on the point afterwards.
  bool StepTowards(const PathSliderPoint* point, float distance);
  void FinishReturn();

  engine::Ref<PathSliderPoint> start_from_point_;
  engine::Ref<PathSliderPoint> start_to_point_;
  float max_drag_speed_ = 0.5f;
  float arrival_tolerance_ = 0.01f;
  float leave_distance_ = 0.1f;
  float full_volume_speed_ = 3.0f;
  bool snap_to_points_ = false;
  float auto_move_speed_ = 1.0f;
  float max_target_lead_ = 2.0f;
  bool return_to_start_on_release_ = false;
  float return_speed_ = 1.0f;
  bool grab_at_origin_ = false;
  float look_ahead_distance_ = 1.5f;
  bool avoid_occupied_points_ = false;
  bool look_ahead_ = false;
  int look_ahead_depth_ = 3;
  int ignored_axis_ = 1;
  bool follow_moving_points_ = false;
  AudioEventReference move_loop_audio_;
  AudioEventReference move_start_audio_;
  AudioEventReference move_stop_audio_;
  float volume_smoothing_ = 0.5f;
  bool recompute_offset_every_frame_ = false;
  bool update_rotation_ = false;
  int rotation_mode_ = 0;
  engine::Vector3 rotation_offset_;
  engine::Ref<engine::SphereCollider> body_sphere_;
  engine::Ref<engine::Collider> body_collider_;
  std::vector<engine::Ref<engine::Transform>> probe_points_;
  float probe_skin_ = 0.0f;

  LoopSource loop_source_;
  engine::Ref<AudioEventSource> start_source_;
  engine::Ref<AudioEventSource> stop_source_;
  std::vector<engine::Ref<engine::SphereCollider>> obstacle_spheres_;
  std::vector<engine::Ref<engine::Collider>> obstacle_colliders_;
  engine::Vector3 moving_point_offset_;
  bool positioned_this_frame_ = false;
  bool recompute_offset_ = false;
  static constexpr float kStartMoveSpeed = 0.05f;

  engine::Ref<PathSliderPoint> from_point_;
  engine::Ref<PathSliderPoint> to_point_;
  engine::Ref<TouchInterface> touch_interface_;
  engine::Vector3 target_local_position_;
  engine::Vector3 grab_offset_;
  bool first_frame_ = true;
  bool driven_ = false;
  bool input_locked_ = false;
  engine::Ref<engine::Transform> home_;
  bool moving_to_point_ = false;
  engine::Ref<PathSliderPoint> move_target_;
  float move_start_distance_ = 0.0f;
  bool returning_ = false;
  bool released_ = false;
  engine::Ref<PathSliderPoint> current_point_;
  bool current_point_restored_ = false;
  bool at_point_ = true;
  engine::ScopedSubscription release_return_;
};

}  // namespace cindral
