#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The study's steam machine: the steam start gated by the blackboard's machine flag, the
// machine put back in line on entering the area, the drive's top speed opening the handle, the
// revealed latch and its pickup, the cog placed to complete the drive, the piston powered by the
// spring slider, the switch or the rumble, and the valve hatch once two valves are open. The
// study's graph nests it; it saves nothing itself: its seven exposed latches are kept by the
// state saver beside the host's component.
class STU_Aeolipile : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_Aeolipile";
  // The exposed latches, in the component's order.
  static constexpr const char* kFlags[] = {
      "TopSpeedCutscenePlayed", "CutscenePlayed", "SteamStarted",
      "NamedObject9Solved",     "ItemPlaced",     "HandlesSequencePlayed",
      "NamedObject5Solved"};
  static constexpr int kFlagCount = 7;
  static constexpr const char* kExternalOutput = "External_1";

  STU_Aeolipile();

  // The k-th link (a, b, ...) of scene object o: "O13b".
  static std::string LinkLabel(int o, char k);
  static const char* ObjectName(int o);

  static void RegisterType(engine::TypeBuilder<STU_Aeolipile>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
};

// Drives the aeolipile graph when it is placed by itself (nested in the study's graph, the host
// drives it). Its seven latches are exposed by name (STU_Aeolipile::kFlags).
class STU_AeolipileComponent : public engine::GraphComponent {
 public:
  STU_AeolipileComponent();

  // Null after a runtime version mismatch.
  STU_Aeolipile* Graph() const { return LogicAs<STU_Aeolipile>(); }

  static void RegisterType(engine::TypeBuilder<STU_AeolipileComponent>& t) {
    t.Base<engine::GraphComponent>().Description(STU_Aeolipile::kMenuPath);
  }
};

}  // namespace cindral::levels
