#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// Turns a group of puzzle items into one puzzle: solved while every child is solved and no
// excluded item is, and passing its puzzle state on to the group. Children are the puzzle
// items on its object and its active descendants at Start, then ExtraChildren. The first
// evaluation comes with the first event of a watched item or a Recheck.
class PuzzleItemCombo : public PuzzleItem {
 public:
  void Start() override;
  void OnStateChanged(int state) override;

  // Subscribed to every watched item's "On Solved" and "On UnSolved".
  void OnChildChanged(engine::Object* sender, const engine::EventArgs& args);
  // Evaluates at once (level graphs call it).
  void Recheck();

  const std::vector<engine::Ref<PuzzleItem>>& Children() const { return children_; }

  bool UnsolveOnChange() const { return unsolve_on_change_; }
  void SetUnsolveOnChange(bool unsolve) { unsolve_on_change_ = unsolve; }
  bool FindChildren() const { return find_children_; }
  void SetFindChildren(bool find) { find_children_ = find; }
  void SetExtraChildren(std::vector<engine::Ref<PuzzleItem>> items) {
    extra_children_ = std::move(items);
  }
  void SetExcludedItems(std::vector<engine::Ref<PuzzleItem>> items) {
    excluded_items_ = std::move(items);
  }
  void SetStateToChildren(bool pass) { state_to_children_ = pass; }
  void SetStateToExcluded(bool pass) { state_to_excluded_ = pass; }

  // A graph hears the combo's own solve events.
  static void DescribeSockets(engine::NodeAdapter<PuzzleItemCombo>& a) {
    a.InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCombo>& t);

 private:
  void Watch(PuzzleItem* item);

  bool unsolve_on_change_ = true;
  bool find_children_ = true;
  std::vector<engine::Ref<PuzzleItem>> extra_children_;
  std::vector<engine::Ref<PuzzleItem>> excluded_items_;
  bool state_to_children_ = true;
  bool state_to_excluded_ = true;

  std::vector<engine::Ref<PuzzleItem>> children_;
};

}  // namespace cindral
