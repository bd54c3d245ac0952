#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The gazebo prop: solving its opening item switches a component of the gazebo off and plays
// clip B (input blocked until it ends), then activates six items, makes the inner item's hint
// available and saves. Solving the inner item plays clip A after a blocked half second, then
// moves an object into place, updates the gazebo's inventory item (its state and description),
// makes the next hint available and saves again.
class DOL_Gazebo : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/DOL_Gazebo";
  // Level data. The gazebo's object name is also the name of its inventory item.
  static constexpr const char* kActivated[6] = {"DOL_GazeboPanel1", "DOL_GazeboPanel2",
                                                "DOL_GazeboPanel3", "DOL_GazeboPanel4",
                                                "DOL_GazeboPanel5", "DOL_GazeboPanel6"};
  static constexpr const char* kInnerItem = "DOL_GazeboLid";
  static constexpr const char* kGazebo = "DOL_Gazebo";
  static constexpr const char* kPlaced = "DOL_GazeboFigure";
  static constexpr const char* kMarker = "DOL_GazeboFigureMarker";
  static constexpr const char* kOpeningItem = "DOL_GazeboCatch";
  // The open gazebo's next step is the bell beside it, which rings it for the strongbox.
  static constexpr const char* kNextHinted = "DOL_Bell";
  static constexpr const char* kClipA = "DOL_GazeboLidOpen";
  static constexpr const char* kClipB = "DOL_GazeboUnfold";
  static constexpr const char* kComponent = "BoxCollider";
  static constexpr const char* kItemState = "BellRung";
  static constexpr const char* kCheckpointA = "DOL_GazeboUnfolded";
  static constexpr const char* kCheckpointB = "DOL_GazeboLidOpened";

  DOL_Gazebo();

  static void RegisterType(engine::TypeBuilder<DOL_Gazebo>& t) { t.Base<engine::ScriptGraph>(); }
};

}  // namespace cindral::levels
