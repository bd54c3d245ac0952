#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The bell prop: solving the bell rings it (after a short blocked pause, the clip blocking too)
// and then activates the next item; solving that item updates an inventory item, moves an
// object into place, makes a hint available and saves. A touch that ends with the bell turned
// less than 5 degrees gives it, once per graph, a push of 75 degrees per second.
class DOL_Bell : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/DOL_Bell";
  // Level data.
  static constexpr const char* kBell = "DOL_Bell";
  static constexpr const char* kNextItem = "DOL_BellDrawer";
  static constexpr const char* kMarker = "DOL_BellKeyMarker";
  static constexpr const char* kPlaced = "DOL_BellKey";
  static constexpr const char* kClip = "DOL_BellRing";
  static constexpr const char* kItemName = "DOL_Gazebo";
  static constexpr const char* kItemState = "BellRung";
  static constexpr const char* kCheckpoint = "DOL_BellDrawerOpened";
  // The rung gazebo's hint points at the maritime strongbox's receiver, which takes it.
  static constexpr const char* kHintScene = "Maritime";
  static constexpr const char* kHintTarget = "DOL_GazeboLid";
  static constexpr float kSpinBelow = 5.0f;
  static constexpr float kSpinVelocity = 75.0f;

  DOL_Bell();

  static void RegisterType(engine::TypeBuilder<DOL_Bell>& t) { t.Base<engine::ScriptGraph>(); }
};

}  // namespace cindral::levels
