#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"
#include "game/levels/garden/GardenData.h"

namespace cindral::levels {

// The garden's final item (the shared form of FinalItemGraph), a graph with its own component
// beside the area graph. The garden's reward is the item it takes from the inventory; its hint
// is offered by scene and name, the same hint the Japanese area's cicada offers.
class GAR_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/GAR_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "GAR_FinalItemReveal";
  // The bowl's reward pickup: shown and woken only by the scrying bowl's chain, and solved when
  // it is collected, so the item waits for the bowl. It is the same item the collection removes.
  static constexpr const char* kTrigger = garden::kReward;
  static constexpr const char* kTriggerKind = "InventoryItemPickup";
  static constexpr const char* kPickup = "GAR_FinalItemPickup";
  static constexpr const char* kCameraPoint = "GAR_FinalItemCamPoint";
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  static constexpr const char* kRemovedItem = garden::kReward;
  static constexpr const char* kHintScene = garden::kRewardHintScene;
  static constexpr const char* kHintName = kGardenFinalItemHint;
  static constexpr const char* kCheckpoint = "GAR_FinalItemCollected";
  // Handed to the doll's house, under the house's name; the cicada gives it its new state.
  static constexpr const char* kExaminedItem = kGardenHouseItem;

  GAR_FinalItem();

  static void RegisterType(engine::TypeBuilder<GAR_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the GAR_FinalItem graph; it has no exposed variables.
class GAR_FinalItemComponent : public engine::GraphComponent {
 public:
  GAR_FinalItemComponent();

  // Null after a version mismatch.
  GAR_FinalItem* Graph() const { return LogicAs<GAR_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<GAR_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(GAR_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
