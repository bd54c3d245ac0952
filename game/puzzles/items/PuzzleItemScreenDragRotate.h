#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class TouchRecord;

// The saved record of the trackball: the puzzle item's fields and the local rotation.
struct ScreenDragRotateState : PuzzleItemState {
  engine::Quaternion local_rotation = engine::Quaternion::Identity();

  static void RegisterFields(SavedStateBuilder<ScreenDragRotateState>& b) {
    b.Base<PuzzleItemState>().Field("LocalRotation", &ScreenDragRotateState::local_rotation);
  }

  // For every ball that saves its rotation this way: the record's rotation from the ball, and
  // back onto it when finite (a warning and the pose kept otherwise).
  static void Capture(const engine::Transform& ball, SavedState& state);
  static void Restore(engine::Transform& ball, const SavedState& state,
                      const engine::Object* context);
};

// A trackball: a swipe across the object spins it about the axis at right angles to the swipe
// and the view, as fast as the swipe was long, and the spin dies away. Released within
// SnapAngle of TargetOrientation it stops answering swipes, turns onto the target and is solved
// within SolveAngle. A looping sound follows the spin. Needs a TouchInterface on its object.
class PuzzleItemScreenDragRotate : public PuzzleItem {
 public:
  void Start() override;
  void Update() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);

  // The angle in degrees between AlignAxis turned by the object and by the target is below
  // the limit.
  bool Aligned(float limit) const;

  float SpinSpeed() const { return spin_speed_; }
  const engine::Vector3& SpinAxis() const { return spin_axis_; }
  bool IsSnapping() const { return snapping_; }
  engine::AudioSource* LoopSource() const { return loop_.Get(); }

  void SetTargetOrientation(engine::Transform* target) { target_orientation_ = target; }
  void SetDamping(float damping) { damping_ = damping; }
  void SetSnapAngle(float degrees) { snap_angle_ = degrees; }
  void SetSolveAngle(float degrees) { solve_angle_ = degrees; }
  void SetSnapRate(float rate) { snap_rate_ = rate; }
  void SetAlignAxis(const engine::Vector3& axis) { align_axis_ = axis; }
  void SetSpinClip(engine::AudioClip* clip) { spin_clip_ = clip; }
  void SetFullVolumeSpeed(float speed) { full_volume_speed_ = speed; }
  void SetDragSensitivity(float sensitivity) { drag_sensitivity_ = sensitivity; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemScreenDragRotate>& t);

 private:
  void Snap();
  void Spin();
  void StopLoop();

  engine::Ref<engine::Transform> target_orientation_;
  float damping_ = 0.98f;
  float snap_angle_ = 2.0f;
  float solve_angle_ = 0.1f;
  float snap_rate_ = 0.1f;
  engine::Vector3 align_axis_{0.0f, 0.0f, 1.0f};
  engine::Ref<engine::AudioClip> spin_clip_;
  float full_volume_speed_ = 360.0f;
  float drag_sensitivity_ = 100.0f;

  engine::Ref<engine::AudioSource> loop_;
  engine::Vector3 spin_axis_;
  float spin_speed_ = 0.0f;
  bool snapping_ = false;
};

}  // namespace cindral
