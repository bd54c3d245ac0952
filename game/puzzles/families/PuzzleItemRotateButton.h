#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral {

// The saved record of a rotate button: the button's fields, then the accumulated angle.
struct PuzzleItemRotateButtonState : ButtonState {
  float current_angle = 0.0f;

  static void RegisterFields(SavedStateBuilder<PuzzleItemRotateButtonState>& b) {
    b.Base<ButtonState>().Field("CurrentAngle", &PuzzleItemRotateButtonState::current_angle);
  }
};

// A push button whose every release turns a target by one step at a constant rate; an optional
// second button turns it back. It is solved while the target's wrapped angle is the solution
// angle. A use while a step runs is ignored.
class PuzzleItemRotateButton : public PuzzleItemButton {
 public:
  void Start() override;
  void Update() override;

  void TurnForward(engine::Object* sender, const engine::EventArgs& args);
  void TurnBack(engine::Object* sender, const engine::EventArgs& args);

  float CurrentAngle() const { return current_angle_; }
  int TargetAngle() const { return target_angle_; }
  bool IsMoving() const { return current_angle_ != static_cast<float>(target_angle_); }
  void set_RestoreAngleOnLoad(bool restore) { restore_angle_on_load_ = restore; }
  engine::AudioSource* LoopSource() const { return loop_source_.Get(); }

  void SetTarget(engine::Transform* target) { target_ = target; }
  void SetRotationAxis(const engine::Vector3& axis) { rotation_axis_ = axis; }
  void SetStepAngle(int degrees) { step_angle_ = degrees; }
  void SetStepTime(float seconds) { step_time_ = seconds; }
  void SetSolutionAngle(float degrees) { solution_angle_ = degrees; }
  void SetTurnLoopClip(engine::AudioClip* clip) { turn_loop_clip_ = clip; }
  void SetStopClip(engine::AudioClip* clip) { stop_clip_ = clip; }
  void SetReverseButton(PuzzleItemButton* button) { reverse_button_ = button; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateButton>& t);

 private:
  void TurnBy(int degrees);

  engine::Ref<engine::Transform> target_;
  engine::Vector3 rotation_axis_ = engine::Vector3::Up();
  int step_angle_ = 90;
  float step_time_ = 1.0f;
  float solution_angle_ = 0.0f;
  engine::Ref<engine::AudioClip> turn_loop_clip_;
  engine::Ref<engine::AudioClip> stop_clip_;
  engine::Ref<PuzzleItemButton> reverse_button_;

  float current_angle_ = 0.0f;
  int target_angle_ = 0;
  engine::Ref<engine::AudioSource> loop_source_;
  bool restore_angle_on_load_ = true;
  engine::Quaternion target_rest_ = engine::Quaternion::Identity();
  bool target_missing_logged_ = false;
};

}  // namespace cindral
