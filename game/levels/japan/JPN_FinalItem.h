#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"

namespace cindral::levels {

// The Japanese area's final item, in the shared form of FinalItemGraph without the examine
// step: the trigger's unsolve is heard too and leads nowhere, a missing camera point ends the
// reveal with an error, collecting clears the final-item flag on the blackboard, and the
// dismissed message takes back the pagoda box's spent item, offers the hint of its target
// object, sets the flag and saves.
class JPN_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_FinalItem";
  // Level data.
  // The pagoda box's final pickup: woken only by the box's chain, and solved when it is
  // collected, so the item waits for the box. Its item is the one the collection takes back.
  static constexpr const char* kTrigger = "PagodaBoxFinalPickup";
  static constexpr const char* kTriggerKind = "InventoryItemPickup";
  static constexpr const char* kPickup = "FinalItemPickup";
  // The next hint: the hub's receiver that takes this area's final item.
  static constexpr const char* kHintTarget = kEighthAreaHouseReceiver;
  static constexpr const char* kReveal = "FinalItemReveal";
  static constexpr const char* kCameraPoint = "FinalItemCameraPoint";
  // The pagoda box's pickup: the item it hands out is the one used up here.
  static constexpr const char* kSpentItem = "PagodaBoxFinalPickup";
  static constexpr const char* kCheckpoint = "JPN_FinalItemCollected";

  JPN_FinalItem();

  static void RegisterType(engine::TypeBuilder<JPN_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the JPN_FinalItem graph; it has no exposed variables.
class JPN_FinalItem_Component : public engine::GraphComponent {
 public:
  JPN_FinalItem_Component();

  // Null after a version mismatch.
  JPN_FinalItem* Graph() const { return LogicAs<JPN_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<JPN_FinalItem_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
