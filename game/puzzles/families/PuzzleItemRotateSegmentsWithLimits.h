#pragma once

#include <vector>

#include "engine/base/FieldInfo.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"

namespace cindral {

// The saved record of a segment ring with limits: the rotatable record and the limits flag.
struct PuzzleItemRotateSegmentsWithLimitsState : PuzzleItemRotatableState {
  bool limits_enabled = false;

  static void RegisterFields(SavedStateBuilder<PuzzleItemRotateSegmentsWithLimitsState>& b);
};

// Offsets around the ring's angle that it may wiggle while clamped, for one segment.
struct WiggleRange {
  float min = -2.5f;
  float max = 2.5f;

  static void RegisterStruct(engine::StructBuilder<WiggleRange>& b);
};

// A segment ring with limits that graphs and other items switch on and off. Switched on
// inside LowerLimit..UpperLimit it is held there; switched on outside it can only wiggle
// around where it stands.
class PuzzleItemRotateSegmentsWithLimits : public PuzzleItemRotateSegments {
 public:
  void Start() override;
  float GetLimitCorrection() override;

  // use_common_wiggle: the same WiggleAngle for every segment, even with custom ranges.
  void SetLimitsEnabled(bool enabled, bool use_common_wiggle);
  bool LimitsEnabled() const { return limits_enabled_; }
  // Tests of the wrapped total angle.
  bool IsInsideLimits() const;
  bool IsAboveUpperLimit() const;
  bool IsBelowLowerLimit() const;
  float ClampLower() const { return clamp_lower_; }
  float ClampUpper() const { return clamp_upper_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  void SetLowerLimit(float limit) { lower_limit_ = limit; }
  void SetUpperLimit(float limit) { upper_limit_ = limit; }
  void SetWiggleAngle(float angle) { wiggle_angle_ = angle; }
  void SetUseCustomWiggleAngles(bool use) { use_custom_wiggle_angles_ = use; }
  void SetCustomWiggleAngles(std::vector<WiggleRange> ranges) {
    custom_wiggle_angles_ = std::move(ranges);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotateSegmentsWithLimits>& t);

 private:
  float WrappedTotal() const;

  bool limits_enabled_ = false;
  float lower_limit_ = 0.0f;
  float upper_limit_ = 90.0f;
  float wiggle_angle_ = 5.0f;
  bool use_custom_wiggle_angles_ = false;
  std::vector<WiggleRange> custom_wiggle_angles_;
  float clamp_lower_ = 0.0f;
  float clamp_upper_ = 0.0f;
  bool short_wiggle_list_logged_ = false;
};

}  // namespace cindral
