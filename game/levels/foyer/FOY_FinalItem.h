#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The foyer's final item. Its lock solved: a blocked 0.4 s pause, the camera eases toward a
// point of the face, a further blocked 0.8 s, then the reveal clip (blocking, saved), and only
// when it ends is the item's pickup made active. The pickup's message dismissed: the examine
// view opens on the item (the inventory ignores that while input is blocked), the used-up item
// is removed, a hint is released and the game saves. Nothing is kept by the graph itself.
class FOY_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/FOY_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "FOY_FinalItemReveal";
  static constexpr const char* kCameraPoint = "FOY_FinalItemCamPoint";
  static constexpr const char* kPickup = "FOY_FinalItemPickup";
  static constexpr const char* kHinted = "DOL_FinalItemSlot";
  // Every area's final item reveals itself with the same clip.
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  static constexpr const char* kExaminedItem = "FOY_FinalItem";
  static constexpr const char* kCheckpoint = "FOY_FinalItemCollected";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

  FOY_FinalItem();

  static void RegisterType(engine::TypeBuilder<FOY_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the FOY_FinalItem graph; it has no exposed variables.
class FOY_FinalItemComponent : public engine::GraphComponent {
 public:
  FOY_FinalItemComponent();

  // Null after a version mismatch.
  FOY_FinalItem* Graph() const { return LogicAs<FOY_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<FOY_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(FOY_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
