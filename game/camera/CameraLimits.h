#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/camera/CameraLimitsState.h"
#include "game/camera/CutsceneTransition.h"
#include "game/camera/LimitsLink.h"
#include "game/camera/PathTransition.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace cindral {

class TouchRecord;

// Sits on every face view (the object whose Camera a face is seen from) and rules the camera
// while that face is current: how it may look around, where it enters the face, how it leaves
// it (exit point, links, camera paths and cutscenes toward other faces), the pivot and radius
// it turns about and the face's depth-of-field focus.
//
// Orbit kinds hold the camera on a sphere of Radius around the pivot looking at it, outward
// kinds on that sphere looking away, the fixed kind holds the view pose. The pivot is
// PivotOverride, else the view object's parent.
class CameraLimits : public engine::Behaviour {
 public:
  void Awake() override;

  // The kind's constraint; true when it changed the rotation.
  virtual bool ConstrainRotation(engine::Quaternion& rotation) = 0;
  virtual std::unique_ptr<CameraLimitsState> CreateState();
  virtual void Look(CameraLimitsState& state, engine::Transform* camera, float speed) = 0;
  virtual void LookFixed(CameraLimitsState& state, engine::Transform* camera, float speed) {}
  // A finger on the screen stops the inertia.
  virtual void BeginDrag(CameraLimitsState& state, const TouchRecord& touch);
  virtual void Drag(CameraLimitsState& state, const TouchRecord& touch) = 0;
  virtual void GetEntryPose(engine::Vector3& position, engine::Quaternion& rotation,
                            bool use_default_look) = 0;
  virtual void GetEntryPoseKeepingHeading(engine::Vector3& position, engine::Quaternion& rotation,
                                          bool use_default_look);
  virtual void OnCapturePose(engine::Transform* camera) {}
  // The exit waypoint toward a target pose, when this face has one that applies.
  virtual bool GetExitPoint(const engine::Transform* camera, engine::Vector3& point,
                            const engine::Vector3& target_position,
                            const engine::Quaternion& target_rotation) const;
  // One step of a move inside the face toward the point; true once arrived. Kinds without
  // their own step arrive at once.
  virtual bool StepWithinFace(engine::Transform* camera, const engine::Vector3& target,
                              float speed) {
    return true;
  }

  // Pivot and radius from the view's current place.
  void CalculateRadius();
  // FocusDistance when positive, else the view-to-pivot distance.
  float GetFocusDistance() const;
  // Whether the quality settings allow focus here and FocusAmount is positive.
  bool IsFocusEnabled() const;

  void StepFreeLook(CameraLimitsState& state, engine::Transform* camera, float speed);
  void StepFixed(CameraLimitsState& state, engine::Transform* camera, float speed);
  // A move into the face has ended.
  void CapturePose(engine::Transform* camera);
  void ToViewSpace(const engine::Transform* camera);
  void FromViewSpace(engine::Transform* camera) const;

  // The first cutscene toward the target limits that may play from the camera's place.
  const CutsceneTransition* FindCutsceneTransition(const engine::Transform* camera,
                                                   const CameraLimits* target) const;
  // The first link toward the view.
  const LimitsLink* FindLimitsLink(const engine::Camera* view) const;
  // The camera path toward the view for a camera at the position: an entry whose zone holds
  // the position replaces any earlier choice, an entry without zones is taken only while
  // nothing is chosen. skip_disabled_zones leaves switched-off zone colliders out.
  const PathTransition* FindSplineTransition(const engine::Camera* view,
                                             const engine::Vector3& position,
                                             bool skip_disabled_zones) const;
  // Whether the point lies inside the collider: a ray from the point to the collider's
  // bounds centre that does not meet it.
  static bool ZoneContains(const engine::Collider* zone, const engine::Vector3& point);

  engine::Transform* Pivot() const { return pivot_.Get(); }
  float Radius() const { return radius_; }
  float FocusAmount() const { return focus_amount_; }
  void SetFocusAmount(float amount) { focus_amount_ = amount; }
  float FocusDistance() const { return focus_distance_; }
  void SetFocusDistance(float distance) { focus_distance_ = distance; }
  float PinchZoomRange() const { return pinch_zoom_range_; }
  engine::Transform* PivotOverride() const { return pivot_override_.Get(); }
  void SetPivotOverride(engine::Transform* pivot) { pivot_override_ = pivot; }
  float DragSensitivity() const { return drag_sensitivity_; }
  float Damping() const { return damping_; }
  void SetDamping(float damping) { damping_ = damping; }
  engine::Transform* ExitPoint() const { return exit_point_.Get(); }
  void SetExitPoint(engine::Transform* point) { exit_point_ = point; }
  void SetAlwaysUseExitPoint(bool always) { always_use_exit_point_ = always; }
  void SetExitAngle(float degrees) { exit_angle_ = degrees; }
  bool UseViewClipPlanes() const { return use_view_clip_planes_; }
  void SetUseViewClipPlanes(bool use) { use_view_clip_planes_ = use; }
  bool FollowView() const { return follow_view_; }
  void SetFollowView(bool follow) { follow_view_ = follow; }
  bool UseViewUp() const { return use_view_up_; }
  void SetUseViewUp(bool use) { use_view_up_ = use; }
  void SetNoFocusAtLowDepthOfField(bool no_focus) { no_focus_at_low_dof_ = no_focus; }
  // Whether this is the phone variant of a face with several views.
  bool MobileCamera() const { return mobile_camera_; }
  void SetMobileCamera(bool mobile) { mobile_camera_ = mobile; }

  std::vector<LimitsLink>& Links() { return links_; }
  std::vector<PathTransition>& PathTransitions() { return path_transitions_; }
  std::vector<CutsceneTransition>& CutsceneTransitions() { return cutscene_transitions_; }

  const engine::Vector3& ViewSpacePosition() const { return view_space_position_; }
  const engine::Quaternion& ViewSpaceRotation() const { return view_space_rotation_; }

  static void RegisterType(engine::TypeBuilder<CameraLimits>& t);

 protected:
  engine::Transform* View() const { return GetTransform(); }
  engine::Vector3 PivotPosition() const;
  // False, with one error logged, when the kind needs a pivot and has none.
  bool HasPivot() const;

  // The pitch of a rotation: the angle between its forward and that forward flattened onto the
  // horizon, in degrees, positive looking down (orbit kinds) or looking up (outward kinds).
  static float PitchDown(const engine::Quaternion& rotation);
  static float PitchUp(const engine::Quaternion& rotation) { return -PitchDown(rotation); }
  static bool IsUpsideDown(const engine::Quaternion& rotation);
  // Heading from the view's flattened forward to the rotation's, degrees in (-180, 180],
  // positive toward the view's right.
  float HeadingFromView(const engine::Quaternion& rotation) const;
  // The rotation turned about the world up so its heading is within [min, max] (heading
  // negative toward the view's right), onto the nearer bound around the circle.
  bool ClampHeadingAroundCircle(engine::Quaternion& rotation, float yaw_min, float yaw_max) const;
  // The rotation relative to the view kept within the cone.
  bool ClampToCone(engine::Quaternion& rotation, float cone_angle) const;
  // The orbit kinds' pitch (relative to the view's unless absolute; an upside-down rotation read
  // from behind) turned about the rotation's right onto [min, max].
  bool ClampOrbitPitch(engine::Quaternion& rotation, bool absolute, float pitch_min,
                       float pitch_max) const;

  // The dragging kinds' shared operations.
  void DragOrbit(CameraLimitsState& state, const TouchRecord& touch) const;
  void DragOutward(CameraLimitsState& state, const TouchRecord& touch) const;
  // Corrects this frame's rates so the rotation they make ends on the limit.
  void ApplyVelocityWithLimits(CameraLimitsState& state, const engine::Transform* camera);
  // Turns the camera about the pivot by this frame's rates and lets them decay.
  void RotateByVelocity(CameraLimitsState& state, engine::Transform* camera) const;
  void LookOrbit(CameraLimitsState& state, engine::Transform* camera, float speed);
  void LookOutward(CameraLimitsState& state, engine::Transform* camera, float speed);
  void LookRadial(CameraLimitsState& state, engine::Transform* camera, float speed);
  // Looks at the pivot from the position, constrained, and places the camera on the sphere;
  // with repeat_on_change it does so once more from the new position when the constraint acted.
  void EntryFromPosition(engine::Vector3& position, engine::Quaternion& rotation,
                         const engine::Vector3& up, bool repeat_on_change);

 private:
  bool name_tagged_ = false;
  std::vector<LimitsLink> links_;
  std::vector<PathTransition> path_transitions_;
  std::vector<CutsceneTransition> cutscene_transitions_;
  float pinch_zoom_range_ = 0.3f;
  engine::Ref<engine::Transform> pivot_override_;
  float focus_distance_ = -1.0f;
  float focus_amount_ = 1.0f;
  float drag_sensitivity_ = 0.07f;
  float damping_ = 0.99f;
  engine::Ref<engine::Transform> exit_point_;
  bool always_use_exit_point_ = false;
  float exit_angle_ = 180.0f;
  bool use_view_clip_planes_ = false;
  bool follow_view_ = false;
  bool use_view_up_ = false;
  bool no_focus_at_low_dof_ = false;
  bool mobile_camera_ = false;

  engine::Ref<engine::Transform> pivot_;
  float radius_ = 0.0f;
  engine::Vector3 view_space_position_;
  engine::Quaternion view_space_rotation_ = engine::Quaternion::Identity();
  mutable bool pivot_error_logged_ = false;
};

}  // namespace cindral
