/*
 * Registers the lift switch under its base with a description, adding no fields.
 */
#include "game/puzzles/machines/PuzzleItemLiftSwitch.h"

namespace cindral {

void PuzzleItemLiftSwitch::RegisterType(engine::TypeBuilder<PuzzleItemLiftSwitch>& t) {
  t.Base<PuzzleItemSwitch>().Description("For the lift in the Hub, a swtich that doesn't save");
}

}  // namespace cindral
