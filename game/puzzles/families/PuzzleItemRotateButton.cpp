/*
 * Turns a target in steps: a release of either button shifts the target angle, and Update moves
 * the current angle toward it, turning the transform by the same amount. Both angles accumulate,
 * and solving compares the wrapped current angle once the turn has ended. Only the current angle
 * is saved; a load derives the target angle and the pose from it.
 */
#include "game/puzzles/families/PuzzleItemRotateButton.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/RotatingButtonLoop.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

void PuzzleItemRotateButton::Start() {
  PuzzleItemButton::Start();
  // Always springs back, and solves only by its angle.
  SetSolvesButton(false);
  SetStaysPressed(false);
  ButtonReleased.Add(this, &PuzzleItemRotateButton::TurnForward);
  loop_source_ = RotatingButtonLoop::Add(*this, turn_loop_clip_.Get());
  if (PuzzleItemButton* reverse = reverse_button_.Get()) {
    reverse->ButtonReleased.Add(this, &PuzzleItemRotateButton::TurnBack);
  }
  if (engine::Transform* target = target_.Get()) target_rest_ = target->LocalRotation();
}

void PuzzleItemRotateButton::TurnForward(engine::Object*, const engine::EventArgs&) {
  TurnBy(step_angle_);
}

void PuzzleItemRotateButton::TurnBack(engine::Object*, const engine::EventArgs&) {
  TurnBy(-step_angle_);
}

void PuzzleItemRotateButton::TurnBy(int degrees) {
  // Both buttons come through here, so this one test makes a release of either do nothing while a
  // step runs.
  if (!MathUtil::ApproxEqualDefault(current_angle_, static_cast<float>(target_angle_))) return;
  target_angle_ += degrees;
  RotatingButtonLoop::Start(loop_source_.Get());
}

void PuzzleItemRotateButton::Update() {
  if (IsMoving()) {
    float target = static_cast<float>(target_angle_);
    float before = current_angle_;
    // The step angle gives only the rate, hence its magnitude; the direction comes from where the
    // target lies. 90 degrees in a step time of 1 is 90 degrees a second.
    SegmentMath::Approach step = SegmentMath::Toward(
        current_angle_, target,
        RotatingButtonLoop::StepOf(static_cast<float>(std::abs(step_angle_)), step_time_));
    current_angle_ = step.value;
    if (step.arrived && loop_source_.Get() != nullptr) {
      // The stop sound belongs to the loop: without one neither plays.
      RotatingButtonLoop::Stop(loop_source_.Get());
      RotatingButtonLoop::PlayStopClip(stop_clip_.Get());
    }
    if (engine::Transform* t = target_.Get()) {
      // Turning by the change in the angle keeps pose and angle in agreement on a shortened last
      // step too. Without a target the angle still runs on, so the step ends normally.
      t->Rotate(rotation_axis_, current_angle_ - before, engine::Space::kSelf);
    } else if (!target_missing_logged_) {
      engine::Log::Error(
          engine::Str("PuzzleItemRotateButton '", GetGameObject()->Name(), "': no target to turn"),
          this);
      target_missing_logged_ = true;
    }
  } else if (!IsSolved() && MathUtil::WrapAngle360(current_angle_) == solution_angle_) {
    // Reached only at rest, so sweeping across the solution angle does not solve. At rest the
    // angle equals the integer target, which lets the exact comparison work: -90 wraps to exactly
    // 270.
    ItemSolved();
  }
  // Tested during a step as well, so the first update that moves off the angle unsolves.
  if (IsSolved() && MathUtil::WrapAngle360(current_angle_) != solution_angle_) Unsolve();
  // Both angles drop by a full turn together, which keeps the distance left and the wrapped angle:
  // 361.5 on the way to 450 becomes 1.5 on the way to 90. Resting at exactly 360 changes nothing.
  if (current_angle_ > 360.0f && target_angle_ > 360) {
    current_angle_ -= 360.0f;
    target_angle_ -= 360;
  }
}

std::unique_ptr<SavedState> PuzzleItemRotateButton::CreateSavedState() {
  return std::make_unique<PuzzleItemRotateButtonState>();
}

void PuzzleItemRotateButton::SaveState(SavedState& state) {
  PuzzleItemButton::SaveState(state);
  if (auto* record = dynamic_cast<PuzzleItemRotateButtonState*>(&state)) {
    record->current_angle = current_angle_;
  }
}

void PuzzleItemRotateButton::LoadState(const SavedState& state, int version) {
  PuzzleItemButton::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemRotateButtonState*>(&state);
  if (record == nullptr || !restore_angle_on_load_) return;
  // A NaN would never equal the target angle, leaving the button moving for good, and converting
  // it to int is undefined.
  if (!std::isfinite(record->current_angle)) {
    engine::Log::Warning(engine::Str("PuzzleItemRotateButton '", GetGameObject()->Name(),
                                     "': saved angle is not a number; kept ", current_angle_),
                         this);
    return;
  }
  current_angle_ = record->current_angle;
  target_angle_ = static_cast<int>(current_angle_);
  engine::Transform* t = target_.Get();
  if (t == nullptr) return;
  // From the rest pose once started, so that a second load does not turn it twice.
  engine::Quaternion from = HasStarted() ? target_rest_ : t->LocalRotation();
  // Multiplying on the right turns about the target's own axis, as the kSelf rotation in Update
  // does.
  t->SetLocalRotation(from * engine::Quaternion::AngleAxis(current_angle_, rotation_axis_));
}

void PuzzleItemRotateButton::RegisterType(engine::TypeBuilder<PuzzleItemRotateButton>& t) {
  using C = PuzzleItemRotateButton;
  t.Base<PuzzleItemButton>()
      .Field("Target", &C::target_)
      .Field("RotationAxis", &C::rotation_axis_)
      .Field("StepAngle", &C::step_angle_)
      .Field("StepTime", &C::step_time_)
      .Field("SolutionAngle", &C::solution_angle_)
      .Field("TurnLoopClip", &C::turn_loop_clip_)
      .Field("StopClip", &C::stop_clip_)
      .Field("ReverseButton", &C::reverse_button_);
}

}  // namespace cindral
