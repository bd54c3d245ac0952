#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/families/PuzzleItemSwitch.h"
#include "game/scenefx/setpieces/MathOperationToggle.h"

namespace cindral {

// Ties an operation toggle to the switch on the same object: each flip of the switch flips
// the toggle and raises its Changed; the chain locks and unlocks the switch through it.
class MathOperationSwitchLink : public engine::Behaviour {
 public:
  void Awake() override;

  void OnSwitchChanged(engine::Object* sender, const engine::EventArgs& args);
  // The puzzle state for the switch.
  void SetItemState(int state);

  MathOperationToggle* Toggle() const { return toggle_.Get(); }
  PuzzleItemSwitch* Switch() const { return switch_.Get(); }

  static void RegisterType(engine::TypeBuilder<MathOperationSwitchLink>& t);

 private:
  engine::Ref<MathOperationToggle> toggle_;
  engine::Ref<PuzzleItemSwitch> switch_;
  engine::ScopedSubscription changed_;
};

}  // namespace cindral
