/*
 * Solves itself from the items in its list. Start subscribes to their solve and unsolve events,
 * each of these re-evaluates the whole list, and OnStateChanged copies this item's own state to
 * the list. Items set after Start are still evaluated and given the state, but their events are
 * not heard.
 */
#include "game/puzzles/framework/PuzzleItemORCombo.h"

#include <algorithm>

namespace cindral {

void PuzzleItemORCombo::Start() {
  PuzzleItem::Start();
  for (const auto& entry : items_) {
    PuzzleItem* item = entry.Get();
    if (item == nullptr) continue;
    subscriptions_.emplace_back(item->OnSolved.Add(this, &PuzzleItemORCombo::OnItemChanged));
    subscriptions_.emplace_back(item->OnUnSolved.Add(this, &PuzzleItemORCombo::OnItemChanged));
  }
}

void PuzzleItemORCombo::OnItemChanged(engine::Object*, const engine::EventArgs&) {
  // Null entries count as unsolved, and an empty list yields false.
  bool any = std::any_of(items_.begin(), items_.end(), [](const engine::Ref<PuzzleItem>& item) {
    return item.Get() != nullptr && item.Get()->IsSolved();
  });
  // With the option off, no event unsolves this item.
  if (!any && unsolve_when_none_solved_) {
    Unsolve();
  } else {
    ItemSolved();
  }
}

void PuzzleItemORCombo::OnStateChanged(int state) {
  if (!forward_state_) return;
  for (const auto& entry : items_)
    if (PuzzleItem* item = entry.Get()) item->SetState(state);
}

void PuzzleItemORCombo::RegisterType(engine::TypeBuilder<PuzzleItemORCombo>& t) {
  t.Base<PuzzleItem>()
      .Field("UnsolveWhenNoneSolved", &PuzzleItemORCombo::unsolve_when_none_solved_)
      .Field("Items", &PuzzleItemORCombo::items_)
      .Field("ForwardState", &PuzzleItemORCombo::forward_state_);
}

}  // namespace cindral
