#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The kitchen's stove: a web of small puzzles around one eyepiece-reactive stove. Three knobs
// wake the second slider, the dial and the flint with the second receiver; a correct drop on
// each receiver wakes the grate or lets the flint spark; the flint lights the stove (flip-books,
// burners, glow, the ignition cutscene) and retires the ash slider for the pot lid and the
// kettle. The grate arms the stove's eyepiece reaction (its first move at speed 0.4, saved
// once); the damper flashes the screen white, switches the eyepiece off and swaps the hatch for
// the oven door, whose solve brings the camera to the reward. Nothing is gated, and the two
// flags start false after a reload. Nested in the kitchen's area graph, whose saver keeps
// nothing of it; its output "External_1" is never raised.
class KIT_Stove : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/KIT_Stove";
  static constexpr const char* kExternalOutput = "External_1";

  KIT_Stove();

  static void RegisterType(engine::TypeBuilder<KIT_Stove>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the KIT_Stove graph on its own; it has no exposed variables.
class KIT_StoveComponent : public engine::GraphComponent {
 public:
  KIT_StoveComponent();

  // Null after a version mismatch.
  KIT_Stove* Graph() const { return LogicAs<KIT_Stove>(); }

  static void RegisterType(engine::TypeBuilder<KIT_StoveComponent>& t) {
    t.Base<engine::GraphComponent>().Description(KIT_Stove::kMenuPath);
  }
};

}  // namespace cindral::levels
