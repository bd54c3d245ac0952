#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The Japanese area's final item. Its trigger solved: a blocked 0.4 s pause, then the camera
// eases toward a point of the face while a further blocked 0.8 s runs beside it, then the reveal
// clip (blocking, saved), and when it ends the pickup is made active. The pickup collected
// clears the final-item flag on the blackboard; its message dismissed takes back the pagoda
// box's spent item, offers the next hint, sets the flag and saves. The graph keeps nothing.
class JPN_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_FinalItem";
  // Level data.
  static constexpr const char* kTrigger = "FinalItemRevealTrigger";
  static constexpr const char* kPickup = "FinalItemPickup";
  static constexpr const char* kHintTarget = "FinalItemHintTarget";
  static constexpr const char* kReveal = "FinalItemReveal";
  static constexpr const char* kCameraPoint = "FinalItemCameraPoint";
  // The pagoda box's pickup: the item it hands out is the one used up here.
  static constexpr const char* kSpentItem = "PagodaBoxFinalPickup";
  static constexpr const char* kCheckpoint = "JPN_FinalItemCollected";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

  JPN_FinalItem();

  static void RegisterType(engine::TypeBuilder<JPN_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the JPN_FinalItem graph; it has no exposed variables.
class JPN_FinalItem_Component : public engine::GraphComponent {
 public:
  JPN_FinalItem_Component();

  // Null after a version mismatch.
  JPN_FinalItem* Graph() const { return LogicAs<JPN_FinalItem>(); }

  static void RegisterType(engine::TypeBuilder<JPN_FinalItem_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
