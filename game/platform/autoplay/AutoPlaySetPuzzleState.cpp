/*
 * Sets the state on a PuzzleItem found through the target, so unlike AutoPlaySetAreaPuzzleState it
 * needs the item itself to be present.
 */
#include "game/platform/autoplay/AutoPlaySetPuzzleState.h"

#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

bool AutoPlaySetPuzzleState::Execute(engine::GameObject* target) {
  auto* item = TargetComponent<PuzzleItem>(target, "PuzzleItem");
  if (item == nullptr) return false;
  item->SetState(state_);
  return true;
}

void AutoPlaySetPuzzleState::RegisterType(engine::TypeBuilder<AutoPlaySetPuzzleState>& t) {
  t.Base<AutoPlayAction>().Field("state", &AutoPlaySetPuzzleState::state_);
}

}  // namespace cindral
