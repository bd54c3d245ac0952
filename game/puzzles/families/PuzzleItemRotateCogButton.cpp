/*
 * Turns button presses into timed turns of a cog. A press only moves target_angle_ on by one step;
 * Update then carries current_angle_ toward it and hands the cog the difference made in that
 * frame. The button counts as idle when the two angles meet, so IsMoving gates both new presses
 * and the per-frame work.
 */
#include "game/puzzles/families/PuzzleItemRotateCogButton.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/mechanisms/driven/DrivenCog.h"
#include "game/puzzles/families/RotatingButtonLoop.h"
#include "game/puzzles/families/SegmentMath.h"

namespace cindral {

void PuzzleItemRotateCogButton::Start() {
  PuzzleItemButton::Start();
  SetSolvesButton(false);
  SetStaysPressed(false);
  ButtonPressed.Add(this, &PuzzleItemRotateCogButton::TurnCog);
  loop_source_ = RotatingButtonLoop::Add(*this, turn_loop_clip_.Get());
}

bool PuzzleItemRotateCogButton::IsMoving() const {
  return !MathUtil::ApproxEqualDefault(current_angle_, target_angle_);
}

void PuzzleItemRotateCogButton::TurnCog(engine::Object*, const engine::EventArgs&) {
  if (IsMoving()) return;
  target_angle_ += static_cast<float>(cog_step_);
  RotatingButtonLoop::Start(loop_source_.Get());
}

void PuzzleItemRotateCogButton::Update() {
  if (!IsMoving()) return;
  float before = current_angle_;
  // The step size goes in without its sign, since the direction lies in target_angle_: a CogStep
  // of -6 moves the target from 0 to -6.
  SegmentMath::Approach step = SegmentMath::Toward(
      current_angle_, target_angle_,
      RotatingButtonLoop::StepOf(static_cast<float>(std::abs(cog_step_)), cog_step_time_));
  current_angle_ = step.value;
  // Within the idle tolerance counts as there: otherwise the loop would never be stopped.
  if (step.arrived || !IsMoving()) {
    // Snapping before the cog is turned puts the last remainder into this frame's difference, so
    // the turns handed over add up to the whole step and no error builds up over many presses.
    current_angle_ = target_angle_;
    RotatingButtonLoop::Stop(loop_source_.Get());
    RotatingButtonLoop::PlayStopClip(GameUtils::RandomElement(stop_clips_).Get());
  }
  // Without a cog the angles and sounds still run to the end of the step.
  if (DrivenCog* cog = cog_.Get()) {
    cog->Turn(current_angle_ - before);
  } else if (!cog_missing_logged_) {
    engine::Log::Error(
        engine::Str("PuzzleItemRotateCogButton '", GetGameObject()->Name(), "': no cog to turn"),
        this);
    cog_missing_logged_ = true;
  }
}

void PuzzleItemRotateCogButton::SetCog(DrivenCog* cog) { cog_ = cog; }

void PuzzleItemRotateCogButton::RegisterType(engine::TypeBuilder<PuzzleItemRotateCogButton>& t) {
  using C = PuzzleItemRotateCogButton;
  t.Base<PuzzleItemButton>()
      .Field("Cog", &C::cog_)
      .Field("CogStep", &C::cog_step_)
      .Field("CogStepTime", &C::cog_step_time_)
      .Field("TurnLoopClip", &C::turn_loop_clip_)
      .Field("StopClips", &C::stop_clips_);
}

}  // namespace cindral
