#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

// The saved record of the mount: the turntable's pose and angle, the arms' local rotations and
// the sliders' world poses.
struct MountState : PuzzleItemState {
  engine::Quaternion turntable_rotation = engine::Quaternion::Identity();
  engine::Quaternion arm_a_rotation = engine::Quaternion::Identity();
  engine::Quaternion arm_b_rotation = engine::Quaternion::Identity();
  engine::Vector3 slider_a_position;
  engine::Quaternion slider_a_rotation = engine::Quaternion::Identity();
  engine::Vector3 slider_b_position;
  engine::Quaternion slider_b_rotation = engine::Quaternion::Identity();
  // The turntable's total angle at that pose; not a number in records that lack it.
  float turntable_angle = std::numeric_limits<float>::quiet_NaN();

  static void RegisterFields(SavedStateBuilder<MountState>& b) {
    b.Base<PuzzleItemState>()
        .Field("TurntableRotation", &MountState::turntable_rotation)
        .Field("ArmARotation", &MountState::arm_a_rotation)
        .Field("ArmBRotation", &MountState::arm_b_rotation)
        .Field("SliderAPosition", &MountState::slider_a_position)
        .Field("SliderARotation", &MountState::slider_a_rotation)
        .Field("SliderBPosition", &MountState::slider_b_position)
        .Field("SliderBRotation", &MountState::slider_b_rotation)
        .Field("TurntableAngle", &MountState::turntable_angle);
  }
};

// A turntable turning in StepAngle steps, two sliders that can be pushed only while it rests
// on a step, and two arms it carries. A slider pushed fully in lifts its arm (and the part
// the arm carries) onto the fixed mount, so turning no longer moves it; pulling it back puts
// them on the turntable again. With both arms upright on the turntable at rest at StepAngle
// the mount locks: sliders and turntable are disabled, two bolts slide home with a sound and
// the key item becomes active; solving the key item solves the mount.
class PuzzleItemMount : public PuzzleItem {
 public:
  static constexpr int kWatching = 0;
  static constexpr int kBolting = 1;
  static constexpr int kLockedIn = 2;

  void Start() override;
  void Update() override;

  int MountMode() const { return mode_; }

  void SetSliders(PuzzleItemSlider* a, PuzzleItemSlider* b) {
    slider_a_ = a;
    slider_b_ = b;
  }
  void SetTurntable(PuzzleItemRotatable* turntable) { turntable_ = turntable; }
  void SetKeyItem(PuzzleItem* key) { key_item_ = key; }
  void SetArms(engine::Transform* a, engine::Transform* b) {
    arm_a_ = a;
    arm_b_ = b;
  }
  void SetCarried(engine::Transform* a, engine::Transform* b) {
    carried_a_ = a;
    carried_b_ = b;
  }
  void SetBolts(engine::Transform* a, engine::Transform* b) {
    bolt_a_ = a;
    bolt_b_ = b;
  }
  void SetBoltTargets(engine::Transform* a, engine::Transform* b) {
    bolt_target_a_ = a;
    bolt_target_b_ = b;
  }
  void SetAngleTolerance(float degrees) { angle_tolerance_ = degrees; }
  void SetBoltSpeed(float speed) { bolt_speed_ = speed; }
  void SetLockClip(engine::AudioClip* clip) { lock_clip_ = clip; }
  void SetStepAngle(float degrees) { step_angle_ = degrees; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemMount>& t);

 private:
  bool CheckReferences();
  void Attach(engine::Transform* arm, engine::Transform* carried);
  void Detach(engine::Transform* arm, engine::Transform* carried);
  void EnableSliders(bool enabled);
  void Watch();
  void Bolt();
  void OnKeySolved(engine::Object* sender, const engine::EventArgs& args);
  // Puts back the loaded poses (the start pose without a record).
  void ApplyRestored();

  engine::Ref<PuzzleItemSlider> slider_a_;
  engine::Ref<PuzzleItemSlider> slider_b_;
  engine::Ref<PuzzleItemRotatable> turntable_;
  engine::Ref<PuzzleItem> key_item_;
  engine::Ref<engine::Transform> arm_a_;
  engine::Ref<engine::Transform> arm_b_;
  engine::Ref<engine::Transform> bolt_a_;
  engine::Ref<engine::Transform> bolt_b_;
  float angle_tolerance_ = 1.0f;
  float bolt_speed_ = 10.0f;
  engine::Ref<engine::Transform> carried_a_;
  engine::Ref<engine::Transform> carried_b_;
  engine::Ref<engine::Transform> bolt_target_a_;
  engine::Ref<engine::Transform> bolt_target_b_;
  engine::Ref<engine::AudioClip> lock_clip_;
  float step_angle_ = 72.0f;

  int mode_ = kWatching;
  std::optional<bool> sliders_enabled_;
  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
  std::unique_ptr<MountState> restored_;
};

}  // namespace cindral
