/*
 * Keeps the solved flag of a lever puzzle in step with a calculation. Start subscribes to each
 * toggle that is present; from then on a change runs OnToggleChanged, which recomputes the whole
 * chain through Evaluate and solves or unsolves the item. State travels the other way, from the
 * item through OnStateChanged to the links beside the toggles.
 */
#include "game/puzzles/families/PuzzleItemMathChain.h"

#include "engine/base/Log.h"
#include "game/scenefx/setpieces/MathOperationSwitchLink.h"

namespace cindral {

void PuzzleItemMathChain::Start() {
  PuzzleItem::Start();
  for (const engine::Ref<MathOperationToggle>& ref : toggles_) {
    if (MathOperationToggle* toggle = ref.Get())
      subscriptions_.emplace_back(toggle->Changed.Add(this, &PuzzleItemMathChain::OnToggleChanged));
    else
      engine::Log::Error("PuzzleItemMathChain: a missing toggle is left out of the chain", this);
  }
}

int PuzzleItemMathChain::Evaluate() const {
  int value = 0;
  bool first = true;
  // Works strictly from left to right: 5, minus 4, halved is (5 - 4) / 2 = 0. The first toggle
  // present gives just its operand, whatever its operation; with none the result is 0.
  for (const engine::Ref<MathOperationToggle>& ref : toggles_) {
    const MathOperationToggle* toggle = ref.Get();
    if (toggle == nullptr) continue;
    const MathOperation& operation = toggle->Current();
    value = first ? operation.operand : operation.Apply(value);
    first = false;
  }
  return value;
}

void PuzzleItemMathChain::OnToggleChanged(engine::Object*, const engine::EventArgs&) {
  if (Evaluate() == target_)
    ItemSolved();
  else
    Unsolve();
}

void PuzzleItemMathChain::OnStateChanged(int state) {
  PuzzleItem::OnStateChanged(state);
  for (const engine::Ref<MathOperationToggle>& ref : toggles_) {
    MathOperationToggle* toggle = ref.Get();
    if (toggle == nullptr) continue;
    if (auto* link = toggle->GetComponent<MathOperationSwitchLink>()) link->SetItemState(state);
  }
}

void PuzzleItemMathChain::RegisterType(engine::TypeBuilder<PuzzleItemMathChain>& t) {
  t.Base<PuzzleItem>()
      .Field("toggles", &PuzzleItemMathChain::toggles_)
      .Field("target", &PuzzleItemMathChain::target_);
}

}  // namespace cindral
