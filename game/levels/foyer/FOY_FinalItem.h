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
  // Every area's final item reveals itself with the same clip.
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  // What the pickup gives: the foyer's own keepsake. It is taken only once the house has
  // reopened the foyer, when the house has no receiver left for it (its bulb came from the
  // foyer's first flash), so it is only looked at: the collection opens it in the examine view,
  // the one item the player is sure to hold then, whatever the house saw first.
  static constexpr const char* kKeepsake = "FOY_FinalItem";
  static constexpr const char* kExaminedItem = kKeepsake;
  // What the house asks next once the foyer is done: the polished medallion on its receiver,
  // which opens the art room. The collection offers the receiver's hint; a receiver that has
  // already taken the medallion is no puzzle of the hints any more, so the offer then adds
  // nothing.
  static constexpr const char* kHinted = kHouseMedallionReceiver;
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
