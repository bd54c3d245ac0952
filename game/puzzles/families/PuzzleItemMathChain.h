#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/setpieces/MathOperationToggle.h"

namespace cindral {

// An arithmetic chain of levers: the first toggle's operand, then each further toggle's chosen
// operation with its operand, must come to the target. Evaluated on every change of a toggle;
// its puzzle state is passed to the switches of the toggles.
class PuzzleItemMathChain : public PuzzleItem {
 public:
  void Start() override;
  void OnStateChanged(int state) override;

  void OnToggleChanged(engine::Object* sender, const engine::EventArgs& args);
  int Evaluate() const;

  void SetToggles(std::vector<engine::Ref<MathOperationToggle>> toggles) {
    toggles_ = std::move(toggles);
  }
  void SetTarget(int target) { target_ = target; }
  int Target() const { return target_; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemMathChain>& t);

 private:
  std::vector<engine::Ref<MathOperationToggle>> toggles_;
  int target_ = 0;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
