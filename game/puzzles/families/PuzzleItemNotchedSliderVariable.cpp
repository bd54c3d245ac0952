/*
 * Switches a notched slider between stored limits and notch counts while it runs. The origin is
 * the lower end, taken once at Start or at the first switch, whichever comes first, and the ends
 * of each configuration are measured from it, so repeated switches do not add up. The chosen index
 * is saved with the slider's record and applied again on load, on top of the base state.
 */
#include "game/puzzles/families/PuzzleItemNotchedSliderVariable.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"

namespace cindral {

void NotchedSliderVariableState::RegisterFields(SavedStateBuilder<NotchedSliderVariableState>& b) {
  b.Base<NotchedSliderState>().Field("ConfigurationIndex",
                                     &NotchedSliderVariableState::configuration_index);
}

void NotchConfiguration::RegisterStruct(engine::StructBuilder<NotchConfiguration>& b) {
  b.Field("LowerFraction", &NotchConfiguration::lower_fraction)
      .Field("Limit", &NotchConfiguration::limit)
      .Field("NotchCount", &NotchConfiguration::notch_count);
}

void PuzzleItemNotchedSliderVariable::Start() {
  PuzzleItemNotchedSlider::Start();
  // A switch before Start has already taken the origin and may have moved the lower end; taking it
  // again would shift later configurations.
  if (!origin_taken_) {
    origin_taken_ = true;
    origin_ = LowerEnd();
  }
}

void PuzzleItemNotchedSliderVariable::SetNotchCount(int configuration_index) {
  // A record saved before any switch holds -1, so loading it must pass quietly.
  if (configuration_index == -1) return;
  if (configuration_index < 0 || configuration_index >= static_cast<int>(configurations_.size())) {
    engine::Log::Error(engine::Str("Notch configuration ", configuration_index,
                                   " does not exist; the slider keeps its configuration"),
                       this);
    return;
  }
  if (!origin_taken_) {
    origin_taken_ = true;
    origin_ = LowerEnd();
  }
  configuration_index_ = configuration_index;
  const NotchConfiguration& c = configurations_[static_cast<size_t>(configuration_index)];
  // Spacing comes from the full limit: 1.0 with 3 notches gives 0.5. A lower fraction of 0.25
  // would then put the lower end 0.25 from the origin.
  SetSpacing(c.limit, c.notch_count);
  // The upper end stays Limit from the origin, as the configurations were authored.
  SetEndPoints(origin_ + Axis() * (c.lower_fraction * c.limit), origin_ + Axis() * c.limit);
  UpdateTravel();
  SnapToNearestFlag() = true;
  // The old notch number means nothing under the new spacing, so it is read again from the
  // position: at 1.0 with spacing 0.5 it becomes 2.
  SetCurrentNotchValue(GetCurrentNearestNotch());
}

void PuzzleItemNotchedSliderVariable::ResetLimits() {
  // Until the origin is taken there is nothing to measure the ends from.
  if (!origin_taken_) return;
  SetEndPoints(origin_, origin_ + Axis() * Limit());
}

std::unique_ptr<SavedState> PuzzleItemNotchedSliderVariable::CreateSavedState() {
  return std::make_unique<NotchedSliderVariableState>();
}

void PuzzleItemNotchedSliderVariable::SaveState(SavedState& state) {
  PuzzleItemNotchedSlider::SaveState(state);
  if (auto* record = dynamic_cast<NotchedSliderVariableState*>(&state)) {
    record->configuration_index = configuration_index_;
  }
}

void PuzzleItemNotchedSliderVariable::LoadState(const SavedState& state, int version) {
  // The base goes first because the configuration then replaces its ends, notch count and current
  // notch.
  PuzzleItemNotchedSlider::LoadState(state, version);
  const auto* record = dynamic_cast<const NotchedSliderVariableState*>(&state);
  if (record == nullptr) return;
  SetNotchCount(record->configuration_index);
  RefreshLimitFlags(/*play_sounds=*/false);
}

void PuzzleItemNotchedSliderVariable::RegisterType(
    engine::TypeBuilder<PuzzleItemNotchedSliderVariable>& t) {
  t.Base<PuzzleItemNotchedSlider>()
      .Description("Notched slider with changeable limits and notch count")
      .Field("Configurations", &PuzzleItemNotchedSliderVariable::configurations_)
      .Field("configurationIndex", &PuzzleItemNotchedSliderVariable::configuration_index_);
}

}  // namespace cindral
