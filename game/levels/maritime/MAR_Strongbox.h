#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The maritime area's strongbox: mechanisms A1 to A4 (each wakes the next, the last points the
// player to the submarine), the item receiver that starts B1 to B4 (the colliding slider among
// them), the hinged cover that opens the box when released solved and reaching its lower limit,
// and the departure once the contents are taken: the area unlocked, the eyepiece off, the
// closing cutscene, the end event for the doll's house, and the player taken out of the area.
// The area graph nests it; "opening started" is kept by the state saver beside the host's
// component.
class MAR_Strongbox : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/MAR_Strongbox";
  static constexpr const char* kOpeningStarted = "OpeningStarted";
  static constexpr const char* kExternalOutput = "External_1";
  static constexpr int kVariableCount = 68;
  static constexpr int kNodeCount = 69;

  MAR_Strongbox();

  bool OpeningStarted() const;
  void SetOpeningStarted(bool value);

  // The object variable of hook-up row k (1-68), "S01".."S68".
  static std::string VariableLabel(int k);
  // The node of a kind by its number within the kind ("Wait", 3 -> "Wait03").
  static std::string NodeLabel(const std::string& kind, int k);

  static void RegisterType(engine::TypeBuilder<MAR_Strongbox>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
};

// Drives the strongbox graph when it is placed by itself (nested in the area graph, the host
// drives it).
class MAR_StrongboxComponent : public engine::GraphComponent {
 public:
  MAR_StrongboxComponent();

  // Null after a runtime version mismatch.
  MAR_Strongbox* Graph() const { return LogicAs<MAR_Strongbox>(); }

  // False (and a write does nothing) without a logic object.
  bool GetOpeningStarted() const;
  void SetOpeningStarted(bool value);

  static void RegisterType(engine::TypeBuilder<MAR_StrongboxComponent>& t) {
    t.Base<engine::GraphComponent>().Description(MAR_Strongbox::kMenuPath);
  }
};

}  // namespace cindral::levels
