/*
 * Solves itself once its live children are all solved and none of its live excluded items is.
 * Start gathers the children from the object tree and the extra list and subscribes to them and to
 * the excluded items; each solve or unsolve event then scans both lists afresh. State changes go
 * the other way, from the combo to the items, where the options ask for it.
 */
#include "game/puzzles/framework/PuzzleItemCombo.h"

#include "engine/scene/GameObject.h"

namespace cindral {

void PuzzleItemCombo::Start() {
  PuzzleItem::Start();
  if (find_children_) {
    for (PuzzleItem* item : GetGameObject()->GetComponentsInChildren<PuzzleItem>()) {
      // As its own child the combo would block itself: the scan would find it unsolved and stop
      // before ItemSolved.
      if (item == this) continue;
      Watch(item);
      children_.emplace_back(item);
    }
  }
  for (const engine::Ref<PuzzleItem>& extra : extra_children_) {
    if (PuzzleItem* item = extra.Get()) {
      Watch(item);
      children_.emplace_back(item);
    }
  }
  for (const engine::Ref<PuzzleItem>& excluded : excluded_items_) {
    if (PuzzleItem* item = excluded.Get()) Watch(item);
  }
}

void PuzzleItemCombo::Watch(PuzzleItem* item) {
  item->OnSolved.Add(this, &PuzzleItemCombo::OnChildChanged);
  item->OnUnSolved.Add(this, &PuzzleItemCombo::OnChildChanged);
}

void PuzzleItemCombo::OnChildChanged(engine::Object* sender, const engine::EventArgs& args) {
  // Destroyed items are skipped, as null entries are.
  for (const engine::Ref<PuzzleItem>& child : children_) {
    const PuzzleItem* item = child.Get();
    if (item != nullptr && !item->IsSolved()) {
      // With the option off, a combo that has been solved stays solved when a child is unsolved
      // later.
      if (unsolve_on_change_) Unsolve();
      return;
    }
  }
  for (const engine::Ref<PuzzleItem>& excluded : excluded_items_) {
    const PuzzleItem* item = excluded.Get();
    if (item != nullptr && item->IsSolved()) {
      if (unsolve_on_change_) Unsolve();
      return;
    }
  }
  // Also reached when both lists hold no live item, so a Recheck on an empty combo solves it.
  ItemSolved();
}

// Start subscribes without scanning, so items solved before then count only once an event or this
// call runs the scan.
void PuzzleItemCombo::Recheck() { OnChildChanged(this, engine::EventArgs{}); }

void PuzzleItemCombo::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  if (state_to_children_) {
    for (const engine::Ref<PuzzleItem>& child : children_) {
      if (PuzzleItem* item = child.Get()) item->SetState(state);
    }
  }
  if (state_to_excluded_) {
    for (const engine::Ref<PuzzleItem>& excluded : excluded_items_) {
      if (PuzzleItem* item = excluded.Get()) item->SetState(state);
    }
  }
}

void PuzzleItemCombo::RegisterType(engine::TypeBuilder<PuzzleItemCombo>& t) {
  t.Base<PuzzleItem>()
      .Description(
          "Finds all puzzle items in its children, and calls ItemSolved when all are solved.  "
          "Can add extra puzzles to ExtraChildren array.")
      .Field("UnsolveOnChange", &PuzzleItemCombo::unsolve_on_change_)
      .Field("FindChildren", &PuzzleItemCombo::find_children_)
      .Field("ExtraChildren", &PuzzleItemCombo::extra_children_)
      .Field("ExcludedItems", &PuzzleItemCombo::excluded_items_)
      .Field("StateToChildren", &PuzzleItemCombo::state_to_children_)
      .Field("StateToExcluded", &PuzzleItemCombo::state_to_excluded_)
      .Message("Recheck", &PuzzleItemCombo::Recheck);
}

}  // namespace cindral
