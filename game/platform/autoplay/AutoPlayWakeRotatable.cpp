/*
 * Calls Wake on the target's PuzzleItemRotatable and reports success, or returns false and wakes
 * nothing when TargetComponent yields no such component.
 */
#include "game/platform/autoplay/AutoPlayWakeRotatable.h"

#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

bool AutoPlayWakeRotatable::Execute(engine::GameObject* target) {
  auto* rotatable = TargetComponent<PuzzleItemRotatable>(target, "PuzzleItemRotatable");
  if (rotatable == nullptr) return false;
  rotatable->Wake();
  return true;
}

void AutoPlayWakeRotatable::RegisterType(engine::TypeBuilder<AutoPlayWakeRotatable>& t) {
  t.Base<AutoPlayAction>();
}

}  // namespace cindral
