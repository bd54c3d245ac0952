#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace cindral {

class TouchRecord;

// The saved record of a free 2D drag: its local position.
struct Drag2DState : PuzzleItemState {
  engine::Vector3 local_position;

  static void RegisterFields(SavedStateBuilder<Drag2DState>& b);
};

// An item dragged freely within a rectangle of its parent's space: two local axes are the
// horizontal and the vertical, the third is held at its initial value, and the object follows
// the finger smoothly while staying inside its limits. Axis values 0..5 are X, Y, Z, -X, -Y, -Z.
class PuzzleItemDrag2D : public PuzzleItem {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  virtual void OnTouchStart(TouchRecord& touch);
  virtual void OnTouchMove(TouchRecord& touch);
  virtual void OnTouchEnd(TouchRecord& touch);
  // The four corners of its range.
  std::vector<RestPose> RestPoses() override;

  float MinHorizontal() const { return min_horizontal_; }
  void SetMinHorizontal(float value);
  float MaxHorizontal() const { return max_horizontal_; }
  void SetMaxHorizontal(float value);
  float MinVertical() const { return min_vertical_; }
  void SetMinVertical(float value);
  float MaxVertical() const { return max_vertical_; }
  void SetMaxVertical(float value);
  const engine::Vector3& InitialLocalPosition() const { return initial_local_position_; }
  const engine::Vector3& PreviousLocalPosition() const { return previous_local_position_; }
  const engine::Vector3& DragTarget() const { return drag_target_; }

  // The drag target as fractions of the two ranges, not clamped; 0 on an axis without range.
  engine::Vector2 GetNormalisedPosition() const;
  // Fractions clamped to 0..1; the drag target follows.
  void SetNormalisedPosition(float x, float y);
  engine::Vector2 WorldToNormalised(const engine::Vector3& world) const;
  float GetHorizontalOffset() const;
  bool IsAxisUsed(int axis) const;
  bool IsAtSolution() const;
  int IgnoredAxis() const { return ignored_axis_; }
  float TargetVolume() const { return target_volume_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // Settings.
  void SetIgnoredAxis(int axis) { ignored_axis_ = axis; }
  int HorizontalAxis() const { return horizontal_axis_; }
  int VerticalAxis() const { return vertical_axis_; }
  void SetHorizontalAxis(int axis) { horizontal_axis_ = axis; }
  void SetVerticalAxis(int axis) { vertical_axis_ = axis; }
  void SetSolutionPoint(engine::Transform* point) { solution_point_ = point; }
  void SetSolveTolerance(float tolerance) { solve_tolerance_ = tolerance; }
  void SetHorizontalRange(float range) { horizontal_range_ = range; }
  void SetVerticalRange(float range) { vertical_range_ = range; }
  void SetClampTarget(bool clamp) { clamp_target_ = clamp; }
  void SetTargetMargin(float margin) { target_margin_ = margin; }
  void SetFollowSpeed(float speed) { follow_speed_ = speed; }
  void SetUseGrabOffset(bool use) { use_grab_offset_ = use; }
  void SetInitialPosition(const engine::Vector2& fractions) { initial_position_ = fractions; }
  void SetMinFingerMove(float move) { min_finger_move_ = move; }
  void SetPlayLimitSound(bool play) { play_limit_sound_ = play; }
  void SetLimitSound(const AudioEventReference& sound) { limit_sound_ = sound; }
  void SetMovingSource(AudioEventSource* source) { moving_source_ = source; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetVolumeDamping(float damping) { volume_damping_ = damping; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemDrag2D>& t);

 protected:
  // The point under the screen point on the plane through the object facing the ray.
  bool RaycastDragPlane(engine::Camera* camera, const engine::Vector2& screen_point,
                        engine::Vector3& hit) const;
  void UpdateAudio();

 private:
  float Horizontal(const engine::Vector3& v) const;
  float Vertical(const engine::Vector3& v) const;
  engine::Vector3 ToParent(const engine::Vector3& world) const;
  engine::Vector2 Normalise(const engine::Vector3& local) const;
  // The object stood on its limit on the axis and the finger pushes on against it.
  bool HitLimit(int axis, float min, float max, const engine::Vector3& previous,
                float finger_velocity) const;

  int ignored_axis_ = 2;
  int horizontal_axis_ = 0;
  int vertical_axis_ = 1;
  engine::Ref<engine::Transform> solution_point_;
  float solve_tolerance_ = 0.01f;
  float horizontal_range_ = 0.0f;
  float vertical_range_ = 0.0f;
  bool clamp_target_ = false;
  float target_margin_ = 0.1f;
  float follow_speed_ = 1.0f;
  bool use_grab_offset_ = false;
  engine::Vector2 initial_position_;
  float min_finger_move_ = 0.01f;
  bool play_limit_sound_ = false;
  AudioEventReference limit_sound_;
  engine::Ref<AudioEventSource> moving_source_;
  float full_volume_speed_ = 2.0f;
  float volume_damping_ = 0.5f;

  engine::Vector3 initial_local_position_;
  engine::Vector3 grab_offset_;
  float min_horizontal_ = 0.0f;
  float min_vertical_ = 0.0f;
  float max_horizontal_ = 0.0f;
  float max_vertical_ = 0.0f;
  engine::Vector3 previous_local_position_;
  engine::Vector3 drag_target_;
  float target_volume_ = 0.0f;
};

}  // namespace cindral
