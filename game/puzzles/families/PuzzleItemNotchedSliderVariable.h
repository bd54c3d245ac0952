#pragma once

#include <memory>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

namespace cindral {

// The saved record of a variable notched slider: the notched slider's and the configuration.
struct NotchedSliderVariableState : NotchedSliderState {
  int configuration_index = -1;

  static void RegisterFields(SavedStateBuilder<NotchedSliderVariableState>& b);
};

// One stored set of limits and notch count.
struct NotchConfiguration {
  float lower_fraction = 0.0f;
  float limit = 0.0f;
  int notch_count = 2;

  static void RegisterStruct(engine::StructBuilder<NotchConfiguration>& b);
};

// A notched slider whose limits and notch count are switched between stored configurations at
// run time (by a graph); the item is not moved and no event is raised.
class PuzzleItemNotchedSliderVariable : public PuzzleItemNotchedSlider {
 public:
  void Start() override;

  // -1 does nothing; an index outside the list is refused (logged).
  void SetNotchCount(int configuration_index);
  // The ends from the origin again (spacing, travel and count unchanged).
  void ResetLimits();
  int ConfigurationIndex() const { return configuration_index_; }
  void SetConfigurations(std::vector<NotchConfiguration> configurations) {
    configurations_ = std::move(configurations);
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemNotchedSliderVariable>& t);

 private:
  std::vector<NotchConfiguration> configurations_;
  int configuration_index_ = -1;
  engine::Vector3 origin_;
  bool origin_taken_ = false;
};

}  // namespace cindral
