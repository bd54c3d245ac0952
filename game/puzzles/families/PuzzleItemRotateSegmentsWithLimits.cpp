/*
 * Adds limits that can be switched on and off to a segment ring. SetLimitsEnabled fixes a clamp
 * range at the moment of the call, and GetLimitCorrection holds the ring to it while the flag is
 * on. Start and loading go through the same call, so the ring must stand at its angle before they
 * make it. The save adds only the flag, and the range is worked out again on load.
 */
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/core/MathUtil.h"

namespace cindral {

void PuzzleItemRotateSegmentsWithLimitsState::RegisterFields(
    SavedStateBuilder<PuzzleItemRotateSegmentsWithLimitsState>& b) {
  b.Base<PuzzleItemRotatableState>().Field(
      "LimitsEnabled", &PuzzleItemRotateSegmentsWithLimitsState::limits_enabled);
}

void WiggleRange::RegisterStruct(engine::StructBuilder<WiggleRange>& b) {
  b.Field("Min", &WiggleRange::min).Field("Max", &WiggleRange::max);
}

void PuzzleItemRotateSegmentsWithLimits::Start() {
  // The base start places the ring first, because the clamp range depends on where it stands.
  PuzzleItemRotateSegments::Start();
  SetLimitsEnabled(limits_enabled_, false);
}

float PuzzleItemRotateSegmentsWithLimits::WrappedTotal() const {
  return MathUtil::WrapAngle360(TotalAngle());
}

// Both ends count as inside.
bool PuzzleItemRotateSegmentsWithLimits::IsInsideLimits() const {
  float a = WrappedTotal();
  return a >= lower_limit_ && a <= upper_limit_;
}

// The angle is wrapped first, so with limits of 0 to 90 a ring at -10 degrees reads 350 and lies
// above the upper limit, not below the lower one.
bool PuzzleItemRotateSegmentsWithLimits::IsAboveUpperLimit() const {
  return WrappedTotal() > upper_limit_;
}

bool PuzzleItemRotateSegmentsWithLimits::IsBelowLowerLimit() const {
  return WrappedTotal() < lower_limit_;
}

// Switching on again while already on takes a new range from the present angle.
void PuzzleItemRotateSegmentsWithLimits::SetLimitsEnabled(bool enabled, bool use_common_wiggle) {
  if (enabled) {
    if (IsInsideLimits()) {
      clamp_lower_ = lower_limit_;
      clamp_upper_ = upper_limit_;
    } else {
      float a = WrappedTotal();
      int segment = CurrentSegment();
      bool custom = use_custom_wiggle_angles_ && !use_common_wiggle;
      bool listed = segment >= 0 && segment < static_cast<int>(custom_wiggle_angles_.size());
      // Logged once for a ring, however many segments lack an entry.
      if (custom && !listed && !short_wiggle_list_logged_) {
        short_wiggle_list_logged_ = true;
        engine::Log::Warning(engine::Str("The custom wiggle angles have no entry for segment ",
                                         segment, "; the common wiggle angle is used"),
                             this);
      }
      if (custom && listed) {
        const WiggleRange& range = custom_wiggle_angles_[static_cast<size_t>(segment)];
        // The offsets are added to the present angle: at 200 degrees a range of -4 to 0.5 gives
        // 196 to 200.5.
        clamp_lower_ = a + range.min;
        clamp_upper_ = a + range.max;
      } else {
        // The wiggle angle is the full width: 5 degrees at 200 give 197.5 to 202.5.
        clamp_lower_ = a - wiggle_angle_ * 0.5f;
        clamp_upper_ = a + wiggle_angle_ * 0.5f;
      }
    }
  }
  // Switching off leaves the old clamp values in place, but GetLimitCorrection does not read them
  // then.
  limits_enabled_ = enabled;
}

float PuzzleItemRotateSegmentsWithLimits::GetLimitCorrection() {
  if (!limits_enabled_) return 0.0f;
  // The upper limit is asked only when the lower one needs no correction.
  float c = ClampToMinAngle(clamp_lower_);
  return c != 0.0f ? c : ClampToMaxAngle(clamp_upper_);
}

std::unique_ptr<SavedState> PuzzleItemRotateSegmentsWithLimits::CreateSavedState() {
  return std::make_unique<PuzzleItemRotateSegmentsWithLimitsState>();
}

void PuzzleItemRotateSegmentsWithLimits::SaveState(SavedState& state) {
  if (!ShouldSave()) return;
  PuzzleItemRotateSegments::SaveState(state);
  if (auto* record = dynamic_cast<PuzzleItemRotateSegmentsWithLimitsState*>(&state)) {
    record->limits_enabled = limits_enabled_;
  }
}

void PuzzleItemRotateSegmentsWithLimits::LoadState(const SavedState& state, int version) {
  if (!ShouldSave()) return;
  // The base load comes first, since the clamp range is chosen by the restored angle and segment.
  PuzzleItemRotateSegments::LoadState(state, version);
  if (const auto* record = dynamic_cast<const PuzzleItemRotateSegmentsWithLimitsState*>(&state)) {
    SetLimitsEnabled(record->limits_enabled, false);
  }
}

void PuzzleItemRotateSegmentsWithLimits::RegisterType(
    engine::TypeBuilder<PuzzleItemRotateSegmentsWithLimits>& t) {
  using T = PuzzleItemRotateSegmentsWithLimits;
  t.Base<PuzzleItemRotateSegments>()
      .Description("Behaves the same as puzzleitemrotatesegments but has togglable rotation limits")
      .Field("LimitsEnabled", &T::limits_enabled_)
      .Field("LowerLimit", &T::lower_limit_)
      .Field("UpperLimit", &T::upper_limit_)
      .Field("WiggleAngle", &T::wiggle_angle_)
      .Field("UseCustomWiggleAngles", &T::use_custom_wiggle_angles_)
      .Field("CustomWiggleAngles", &T::custom_wiggle_angles_);
}

}  // namespace cindral
