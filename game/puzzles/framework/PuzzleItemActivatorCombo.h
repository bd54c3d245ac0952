#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/itemparts/LinkedActivator.h"

namespace cindral {

// Solved while a row of activators adds up to TargetValue: the first activator's current value
// starts the result and each following one applies its own operation and value to it, strictly
// left to right. It re-evaluates whenever any activator changes (never at start) and passes its
// puzzle state on to the items behind the activators.
class PuzzleItemActivatorCombo : public PuzzleItem {
 public:
  void Start() override;
  void OnStateChanged(int state) override;

  // The row's result; 0 (logged) for an empty row.
  int Result() const;
  // Solves on the target, unsolves otherwise; an empty row stays unsolved.
  void Evaluate();

  void SetTargetValue(int target) { target_value_ = target; }
  void SetActivators(std::vector<engine::Ref<LinkedActivator>> activators) {
    activators_ = std::move(activators);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemActivatorCombo>& t);

 private:
  void OnActivated(engine::Object* sender, const engine::EventArgs& args);

  int target_value_ = 0;
  std::vector<engine::Ref<LinkedActivator>> activators_;
};

}  // namespace cindral
