#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/kitchen/KIT_StoveData.h"

namespace cindral::levels {

// The kitchen's bottle: solving its first item hides it and activates the second; solving the
// second hides it and gives the reward with its item-added message. Once that message is
// dismissed the reward opens in the examine view, the spent item leaves the inventory, the
// object named like the reward is disabled, a hint is offered across scenes and the game saves.
// Neither solve is gated: each runs its chain every time. A reward already held shows no
// message, so nothing follows it.
class KIT_Bottle : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/KIT_Bottle";
  // Level data.
  static constexpr const char* kFirstItem = "KIT_BottleCap";
  static constexpr const char* kSecondItem = "KIT_BottleLabel";
  static constexpr const char* kReward = "KIT_Funnel";  // also the disabled object's name
  static constexpr const char* kSpentItem = stove::kFirstPickupItem;  // the stove's kettle
  // The final item's pickup, which the label's solve reveals: the hint waits for it to wake.
  static constexpr const char* kHintTarget = "KIT_FinalItemPickup";
  static constexpr const char* kCheckpoint = "KIT_BottleOpened";

  KIT_Bottle();

  static void RegisterType(engine::TypeBuilder<KIT_Bottle>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the KIT_Bottle graph; it has no exposed variables.
class KIT_BottleComponent : public engine::GraphComponent {
 public:
  KIT_BottleComponent();

  // Null after a version mismatch.
  KIT_Bottle* Graph() const { return LogicAs<KIT_Bottle>(); }

  static void RegisterType(engine::TypeBuilder<KIT_BottleComponent>& t) {
    t.Base<engine::GraphComponent>().Description(KIT_Bottle::kMenuPath);
  }
};

}  // namespace cindral::levels
