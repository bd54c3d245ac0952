#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"

namespace cindral::levels {

// The foyer's final item, in the shared form of FinalItemGraph: its lock opens the reveal; the
// collection removes the used-up item, releases a hint by its target object and saves.
class FOY_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/FOY_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "FOY_FinalItemReveal";
  static constexpr const char* kCameraPoint = "FOY_FinalItemCamPoint";
  static constexpr const char* kPickup = "FOY_FinalItemPickup";
  static constexpr const char* kHinted = "DOL_FinalItemSlot";
  // Every area's final item reveals itself with the same clip.
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  // The foyer's own: it is taken only once the house has reopened the foyer, when the house
  // has nothing left to take (its bulb came from the foyer's first flash).
  static constexpr const char* kExaminedItem = "FOY_FinalItem";
  static constexpr const char* kCheckpoint = "FOY_FinalItemCollected";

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
