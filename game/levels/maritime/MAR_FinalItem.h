#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/FinalItemGraph.h"

namespace cindral::levels {

// The maritime area's final item (the shared form of FinalItemGraph). The final mechanism
// solved: a blocked 0.4 s pause, the camera eases toward a point of the face while a blocked
// 0.8 s pause starts, then the reveal clip (blocking, saved), and when it ends the pickup wakes.
// Taking the item writes the blackboard flag false; its message dismissed opens the examine
// view, removes the item it used up, offers two hints across scenes, writes the flag true and
// saves. The graph keeps nothing.
class MAR_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/MAR_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "MAR_FinalItemReveal";
  static constexpr const char* kCameraPoint = "MAR_FinalItemCamPoint";
  static constexpr const char* kMechanism = "MAR_FinalItemLock";
  static constexpr const char* kPickup = "MAR_FinalItemPickup";
  // The winch handle the area's pickup gives, spent on the final mechanism.
  static constexpr const char* kSpentItem = "MAR_Winch";
  static constexpr const char* kCheckpoint = "MAR_FinalItemCollected";

  MAR_FinalItem();

  static void RegisterType(engine::TypeBuilder<MAR_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the MAR_FinalItem graph; it has no exposed variables.
class MAR_FinalItemComponent : public engine::GraphComponent {
 public:
  MAR_FinalItemComponent();

  // Null after a version mismatch.
  MAR_FinalItem* Graph() const { return LogicAs<MAR_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<MAR_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(MAR_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
