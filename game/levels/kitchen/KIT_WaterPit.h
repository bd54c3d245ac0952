#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The kitchen's water pit. Another area switches the water supply on ("Activate Water Supply");
// a flow selector then sends the water into the pit (segment 0) or away from it, with particle
// streams, two looping sounds, the pit's liquid surface and two animated objects following it;
// the first diversion plays a cutscene and saves once both it and a 9 s delay have ended. The
// plug (receiver 3) floods the pit once the water flows in. Three receivers, four puzzle items
// solved in turn and two pickups carry the rest. Two blackboard flags tell other areas whether
// the water is diverted and the pit flooded. The graph saves nothing itself: the state saver
// beside the host's component keeps the four exposed variables.
class KIT_WaterPit : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/KIT_WaterPit";
  static constexpr const char* kActivateWaterSupply = "Activate Water Supply";
  // The exposed variables, in the component's accessor order.
  static constexpr const char* kFirstDiversionDone = "firstDiversionDone";
  static constexpr const char* kPitCutscenePlayed = "pitCutscenePlayed";
  static constexpr const char* kFlowText = "flowText";
  static constexpr const char* kPlugPlaced = "plugPlaced";

  KIT_WaterPit();

  void ActivateWaterSupply() { RunExternalInput(kActivateWaterSupply); }

  static void RegisterType(engine::TypeBuilder<KIT_WaterPit>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the KIT_WaterPit graph on its own and shows its four exposed variables.
class KIT_WaterPitComponent : public engine::GraphComponent {
 public:
  KIT_WaterPitComponent();

  // Null after a version mismatch.
  KIT_WaterPit* Graph() const { return LogicAs<KIT_WaterPit>(); }

  static void RegisterType(engine::TypeBuilder<KIT_WaterPitComponent>& t) {
    t.Base<engine::GraphComponent>().Description(KIT_WaterPit::kMenuPath);
  }
};

}  // namespace cindral::levels
