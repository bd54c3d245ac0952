#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// "Calls ItemSolved when any puzzle item is solved." Optionally unsolves when none is, and
// hands its puzzle state on to the items it watches.
class PuzzleItemORCombo : public PuzzleItem {
 public:
  void Start() override;
  void OnStateChanged(int state) override;

  void SetItems(std::vector<engine::Ref<PuzzleItem>> items) { items_ = std::move(items); }
  void SetUnsolveWhenNoneSolved(bool unsolve) { unsolve_when_none_solved_ = unsolve; }
  void SetForwardState(bool forward) { forward_state_ = forward; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemORCombo>& t);

 private:
  void OnItemChanged(engine::Object* sender, const engine::EventArgs& args);

  bool unsolve_when_none_solved_ = true;
  std::vector<engine::Ref<PuzzleItem>> items_;
  bool forward_state_ = true;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
