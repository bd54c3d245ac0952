#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The curiosity area's final item. Its lock solved: a blocked 0.4 s pause, the camera eases
// toward a point of the face, a further blocked 0.8 s, then the reveal clip (blocking, saved),
// and only when it ends is the item's pickup made active. The pickup's message dismissed: the
// examine view opens on the area's final item (the inventory ignores that while input is
// blocked), the used-up item is removed and the game saves with a checkpoint. Without the
// inventory's object the examine step fails and nothing after it runs. Nothing is kept by the
// graph itself.
class CUR_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/CUR_FinalItem";
  // Level data.
  static constexpr const char* kLock = "CUR_FinalItemLock";
  static constexpr const char* kReveal = "CUR_FinalItemReveal";
  static constexpr const char* kCameraPoint = "CUR_FinalItemCamPoint";
  static constexpr const char* kPickup = "CUR_FinalItemPickup";
  static constexpr const char* kExaminedItem = "CUR_FinalItem";
  static constexpr const char* kRemovedItem = "CUR_WindingKey";
  static constexpr const char* kCheckpoint = "CUR_FinalItemCollected";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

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
