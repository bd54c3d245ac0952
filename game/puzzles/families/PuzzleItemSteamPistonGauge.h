#pragma once

#include "game/puzzles/families/PuzzleItemSteamPistonPressureBase.h"

namespace cindral {

// The lean three-valve machine: no vents, sounds or hint. Its needle shows the pressure
// itself, its main steam plays at (pressure - 1) / 2 and is never stopped by it, and while
// its valves are inactive the targets, item state and event stay as they were.
class PuzzleItemSteamPistonGauge : public PuzzleItemSteamPistonPressureBase {
 public:
  bool ValvesActiveSetting() const { return valves_active_; }
  void SetValvesActive(bool active) { valves_active_ = active; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonGauge>& t);

 protected:
  bool ValvesActive() const override { return valves_active_; }
  float NeedleTarget() const override;
  float JitterScale() const override { return Pressure(); }
  void UpdateEffects() override;

 private:
  bool valves_active_ = true;
};

}  // namespace cindral
