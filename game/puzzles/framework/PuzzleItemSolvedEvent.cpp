/*
 * Subscribes at Start to the puzzle item on the same object and answers each of its events by
 * raising the matching one of its own. The solved flag is not looked at, so a solve from before
 * Start goes unreported.
 */
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"

#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

void PuzzleItemSolvedEvent::Start() {
  PuzzleItem* item = GetComponent<PuzzleItem>();
  if (item == nullptr) return;
  item->OnSolved.Add(this, &PuzzleItemSolvedEvent::OnItemSolved);
  item->OnUnSolved.Add(this, &PuzzleItemSolvedEvent::OnItemUnsolved);
}

void PuzzleItemSolvedEvent::OnItemSolved(engine::Object* sender, const engine::EventArgs& args) {
  // The item's sender and args are not passed on; listeners get this component as the sender.
  if (OnSolved.HasHandlers()) Raise(OnSolved);
}

void PuzzleItemSolvedEvent::OnItemUnsolved(engine::Object* sender, const engine::EventArgs& args) {
  if (OnUnsolved.HasHandlers()) Raise(OnUnsolved);
}

void PuzzleItemSolvedEvent::RegisterType(engine::TypeBuilder<PuzzleItemSolvedEvent>& t) {
  t.Base<engine::GraphEventNode>().Description("Fired when the attached PuzzleItem is solved.");
}

}  // namespace cindral
