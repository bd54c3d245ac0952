#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The kitchen's final item. Its trigger solved: a blocked 0.4 s pause, the camera eases toward a
// point of the face while a further blocked 0.8 s starts in the same frame, then the reveal clip
// (blocking, saved), and only when it ends is the pickup made active. The pickup's message
// dismissed: the examine view opens on the item, the item it used up is removed and the game
// saves. The graph keeps nothing; a missing camera point ends the reveal there, with an error.
class KIT_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/KIT_FinalItem";
  // Level data.
  static constexpr const char* kTrigger = "KIT_FinalItemLock";
  static constexpr const char* kPickup = "KIT_FinalItemPickup";
  static constexpr const char* kCameraPoint = "KIT_FinalItemCamPoint";
  static constexpr const char* kReveal = "KIT_FinalItemReveal";
  static constexpr const char* kExaminedItem = "KIT_FinalItem";
  static constexpr const char* kSpentItem = "KIT_Ladle";
  static constexpr const char* kCheckpoint = "KIT_FinalItemCollected";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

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
