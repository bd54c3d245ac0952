/*
 * Measures the net turn from a start angle while the slider sits on its solved notch. Reset sets
 * that start and Update compares against it, so Reset must come first unless counting is to begin
 * at 0.
 */
#include "game/puzzles/families/RotationTurnTracker.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

namespace cindral {

void RotationTurnTracker::Reset(float angle) {
  if (!std::isfinite(angle)) {
    ReportOnce("was reset to a non-finite angle; it keeps its start angle");
    return;
  }
  start_angle_ = angle;
  delta_ = 0.0f;
}

void RotationTurnTracker::Update(float total_angle) {
  const PuzzleItemNotchedSlider* slider = slider_.Get();
  if (slider == nullptr) {
    ReportOnce("has no notched slider; it is never armed");
    return;
  }
  if (!std::isfinite(total_angle)) {
    ReportOnce("was given a non-finite angle; the update is skipped");
    return;
  }
  if (slider->CurrentNotch() != slider->SolvedNotch()) {
    reached_ = false;
    return;
  }
  delta_ = total_angle - start_angle_;
  // Worked out afresh on each armed update, so turning back undoes it: with two turns required,
  // 720 degrees reaches and a return to 700 clears. Turns in opposite directions cancel out.
  reached_ = std::fabs(delta_) / 360.0f >= static_cast<float>(turns_);
}

void RotationTurnTracker::SetSlider(PuzzleItemNotchedSlider* slider) { slider_ = slider; }

void RotationTurnTracker::SetIndicator(engine::Behaviour* indicator) { indicator_ = indicator; }

void RotationTurnTracker::ShowIndicator(bool on) {
  if (engine::Behaviour* indicator = indicator_.Get()) indicator->SetEnabled(on);
}

void RotationTurnTracker::ReportOnce(const char* problem) {
  // One flag serves all problems and is never cleared, so after the first report a different
  // problem stays silent too.
  if (reported_) return;
  reported_ = true;
  engine::Log::Error(engine::Str("A rotation-turn tracker ", problem));
}

void RotationTurnTracker::RegisterStruct(engine::StructBuilder<RotationTurnTracker>& b) {
  // Only the set-up is registered; the start angle, the delta and the flags are run-time state.
  b.Field("Slider", &RotationTurnTracker::slider_)
      .Field("Indicator", &RotationTurnTracker::indicator_)
      .Field("TurnsRequired", &RotationTurnTracker::turns_);
}

}  // namespace cindral
