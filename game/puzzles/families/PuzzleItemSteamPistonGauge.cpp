/*
 * Supplies the pressure base with a needle target and a main steam level, both computed afresh
 * from the current pressure.
 */
#include "game/puzzles/families/PuzzleItemSteamPistonGauge.h"

#include "engine/math/Mathf.h"

namespace cindral {

float PuzzleItemSteamPistonGauge::NeedleTarget() const {
  return engine::Mathf::Lerp(0.0f, NeedleMaxAngle(), Pressure() / 3.0f);
}

void PuzzleItemSteamPistonGauge::UpdateEffects() {
  SteamEmitter& steam = MainEmitter();
  engine::ParticleSystem* system = steam.System();
  if (system == nullptr) return;
  // Pressure 2 gives level 0.5 and pressure 3 gives 1; anything below 1 gives a negative level.
  steam.SetLevel((Pressure() - 1.0f) * 0.5f);
  if (system->IsStopped()) system->Play();
}

void PuzzleItemSteamPistonGauge::RegisterType(engine::TypeBuilder<PuzzleItemSteamPistonGauge>& t) {
  t.Base<PuzzleItemSteamPistonPressureBase>().Field("valvesActive",
                                                    &PuzzleItemSteamPistonGauge::valves_active_);
}

}  // namespace cindral
