#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The maritime area's radio. The correct item dropped on its receiver disables the receiver,
// lets the switch turn on, and 0.3 s later reveals the dial (blocking), then offers the hint
// object's hint and saves. The switch turned on plays the powered clip and then switches the
// powered component on; turned off it plays the clip backwards and switches it off at once.
// The dial solved offers a curiosity hint across scenes (the timer reset only the first time),
// unsolved withdraws it. The area graph nests it; its two exposed values are kept by the state
// saver beside the host's component.
class MAR_Radio : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/MAR_Radio";
  // Level data.
  static constexpr const char* kSwitch = "MAR_RadioSwitch";
  static constexpr const char* kPowered = "MAR_RadioSet";
  static constexpr const char* kDial = "MAR_RadioDial";
  // The hint the placement offers is the dial's own: it leads there, and goes with its solve.
  static constexpr const char* kHintObject = kDial;
  static constexpr const char* kCorrectItem = "MAR_RadioValve";
  static constexpr const char* kPoweredComponent = "Light";
  static constexpr const char* kRevealClip = "MAR_RadioDialReveal";
  static constexpr const char* kPoweredClip = "MAR_RadioPowerUp";
  static constexpr const char* kCheckpoint = "MAR_RadioValvePlaced";
  static constexpr const char* kSwitchLog = "MAR_Radio: switch changed";
  static constexpr float kRevealDelay = 0.3f;
  // The exposed values, in the component's order.
  static constexpr const char* kItemPlaced = "ItemPlaced";
  static constexpr const char* kFirstSolve = "FirstSolve";
  static constexpr const char* kExternalOutput = "External_1";

  MAR_Radio();

  bool ItemPlaced() const;
  bool FirstSolve() const;
  void SetItemPlaced(bool value);
  void SetFirstSolve(bool value);

  static void RegisterType(engine::TypeBuilder<MAR_Radio>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the radio graph when it is placed by itself (nested in the area graph, the host drives
// it).
class MAR_RadioComponent : public engine::GraphComponent {
 public:
  MAR_RadioComponent();

  // Null after a runtime version mismatch.
  MAR_Radio* Graph() const { return LogicAs<MAR_Radio>(); }

  // False (and a write does nothing) without a logic object.
  bool GetItemPlaced() const;
  void SetItemPlaced(bool value);
  bool GetFirstSolve() const;
  void SetFirstSolve(bool value);

  static void RegisterType(engine::TypeBuilder<MAR_RadioComponent>& t) {
    t.Base<engine::GraphComponent>().Description(MAR_Radio::kMenuPath);
  }
};

}  // namespace cindral::levels
