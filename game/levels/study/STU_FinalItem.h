#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The study's final item. A touch on its pickup while it is still locked: a blocked 0.4 s
// pause, then the camera eases toward a point of the face while a blocked 0.8 s runs beside
// it, then a saved clip on the display object (blocking), and only when it ends is the pickup
// made active, so that the next touch takes the item. The trigger solved: the examine view
// opens on the item, the study's pickup item is taken away, a hint of another scene becomes
// available and the game saves, in one call. The graph keeps nothing.
class STU_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_FinalItem";
  // Level data.
  static constexpr const char* kTrigger = "STU_FinalItemLock";
  static constexpr const char* kPickup = "STU_FinalItemPickup";
  static constexpr const char* kCameraPoint = "STU_FinalItemCamPoint";
  static constexpr const char* kReveal = "STU_FinalItemReveal";
  static constexpr const char* kExaminedItem = "STU_FinalItem";
  static constexpr const char* kHintScene = "DollsHouse";
  static constexpr const char* kHintTarget = "DOL_StudyDoor";
  static constexpr const char* kCheckpoint = "STU_FinalItemCollected";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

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
