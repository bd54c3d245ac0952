#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/garden/GardenData.h"

namespace cindral::levels {

// The garden's final item, a graph with its own component beside the area graph. Its trigger
// solved: a blocked 0.4 s pause, the camera eases toward a point of the face while a further
// blocked 0.8 s runs, then the reveal clip (blocking, saved), and only when it ends is the
// pickup made active; every solve runs the reveal again. The pickup's message dismissed: the
// examine view opens on the item, the garden's reward is taken from the inventory, a hint is
// offered by scene and name, and the game saves with a checkpoint. The graph keeps nothing.
class GAR_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/GAR_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "GAR_FinalItemReveal";
  static constexpr const char* kTrigger = "GAR_FinalItemLock";
  static constexpr const char* kPickup = "GAR_FinalItemPickup";
  static constexpr const char* kCameraPoint = "GAR_FinalItemCamPoint";
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  static constexpr const char* kRemovedItem = garden::kReward;
  static constexpr const char* kHintScene = garden::kRewardHintScene;
  static constexpr const char* kHintName = "GAR_FinalItemSlot";
  static constexpr const char* kCheckpoint = "GAR_FinalItemCollected";
  static constexpr const char* kExaminedItem = "GAR_FinalItem";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

  GAR_FinalItem();

  static void RegisterType(engine::TypeBuilder<GAR_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the GAR_FinalItem graph; it has no exposed variables.
class GAR_FinalItemComponent : public engine::GraphComponent {
 public:
  GAR_FinalItemComponent();

  // Null after a version mismatch.
  GAR_FinalItem* Graph() const { return LogicAs<GAR_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<GAR_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(GAR_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
