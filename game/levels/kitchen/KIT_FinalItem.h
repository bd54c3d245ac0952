#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"
#include "game/levels/kitchen/KIT_Bottle.h"

namespace cindral::levels {

// The kitchen's final item, in the shared form of FinalItemGraph: the examined item's name is
// a graph variable, and a missing camera point ends the reveal there, with an error.
class KIT_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/KIT_FinalItem";
  // Level data.
  // The bottle's label: woken only by the bottle's cap, so the item waits for the bottle.
  static constexpr const char* kTrigger = KIT_Bottle::kSecondItem;
  static constexpr const char* kPickup = KIT_Bottle::kHintTarget;
  static constexpr const char* kCameraPoint = "KIT_FinalItemCamPoint";
  static constexpr const char* kReveal = "KIT_FinalItemReveal";
  // Handed to the doll's house, under the house's name.
  static constexpr const char* kExaminedItem = kFourthAreaHouseItem;
  static constexpr const char* kSpentItem = "KIT_Ladle";
  static constexpr const char* kCheckpoint = "KIT_FinalItemCollected";

  KIT_FinalItem();

  static void RegisterType(engine::TypeBuilder<KIT_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the KIT_FinalItem graph; it has no exposed variables.
class KIT_FinalItemComponent : public engine::GraphComponent {
 public:
  KIT_FinalItemComponent();

  // Null after a version mismatch.
  KIT_FinalItem* Graph() const { return LogicAs<KIT_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<KIT_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(KIT_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
