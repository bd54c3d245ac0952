#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"
#include "game/levels/curiosity/CuriosityAreaData.h"

namespace cindral::levels {

// The curiosity room's final item, in the shared form of FinalItemGraph: the collection
// examines, removes the used-up item and saves with a checkpoint.
class CUR_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/CUR_FinalItem";
  // Level data.
  // The star chart: woken only by the area's own chain, so the item waits for the chart.
  static constexpr const char* kLock = curiosity::kWatched[2];
  static constexpr const char* kReveal = "CUR_FinalItemReveal";
  static constexpr const char* kCameraPoint = "CUR_FinalItemCamPoint";
  static constexpr const char* kPickup = "CUR_FinalItemPickup";
  // Handed to the doll's house, under the house's name.
  static constexpr const char* kExaminedItem = kSixthAreaHouseItem;
  static constexpr const char* kRemovedItem = curiosity::kPickupItems[1];  // the feather
  static constexpr const char* kCheckpoint = "CUR_FinalItemCollected";

  CUR_FinalItem();

  static void RegisterType(engine::TypeBuilder<CUR_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the CUR_FinalItem graph; it has no exposed variables.
class CUR_FinalItemComponent : public engine::GraphComponent {
 public:
  CUR_FinalItemComponent();

  // Null after a version mismatch.
  CUR_FinalItem* Graph() const { return LogicAs<CUR_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<CUR_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(CUR_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
