#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"
#include "game/levels/study/StudyData.h"

namespace cindral::levels {

// The study's final item, in the shared form of FinalItemGraph: a touch on its still locked
// pickup starts the reveal (so that the next touch takes the item), and the trigger's solve
// examines the item, takes the study's pickup item away, offers a hint of another scene, wakes
// the study's pickup (which gives that item again and ends the study) and saves, in one call.
class STU_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_FinalItem";
  // Level data.
  // Woken only by the desk's last stage (StudyData.h).
  static constexpr const char* kTrigger = kStudyFinalItemTrigger;
  static constexpr const char* kPickup = "STU_FinalItemPickup";
  static constexpr const char* kCameraPoint = "STU_FinalItemCamPoint";
  static constexpr const char* kReveal = "STU_FinalItemReveal";
  // Handed to the doll's house, under the house's name.
  static constexpr const char* kExaminedItem = kThirdAreaHouseItem;
  static constexpr const char* kHintScene = kHubScene;
  // The house's receiver the weight goes on, which sleeps once it takes it.
  static constexpr const char* kHintTarget = kThirdAreaHouseReceiver;
  static constexpr const char* kCheckpoint = "STU_FinalItemCollected";

  STU_FinalItem();

  static void RegisterType(engine::TypeBuilder<STU_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the STU_FinalItem graph; it has no exposed variables.
class STU_FinalItemComponent : public engine::GraphComponent {
 public:
  STU_FinalItemComponent();

  // Null after a version mismatch.
  STU_FinalItem* Graph() const { return LogicAs<STU_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<STU_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(STU_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
