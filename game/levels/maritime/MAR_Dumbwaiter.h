#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The maritime area's dumbwaiter. Each of its two cranks plays a one-shot clip the first time
// it turns a step; solved, it is frozen (touches cancelled, disabled, its touch component off)
// and a blocking solve clip plays. When a solve clip ends and the other crank is solved too,
// four objects flip their visibility, one item is disabled and the kitchen's tray wakes. The
// mechanism's lever-driven animation leaving a rest shakes the camera lightly; coming to rest
// shakes it harder while the camera is at one of two faces. The area graph nests it; its two
// first-turn latches are kept by the state saver beside the host's component.
class MAR_Dumbwaiter : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/MAR_Dumbwaiter";
  // Level data.
  static constexpr const char* kCranks[2] = {"MAR_DumbwaiterCrankA", "MAR_DumbwaiterCrankB"};
  static constexpr const char* kFirstTurnObjects[2] = {"MAR_DumbwaiterPawlA", "MAR_DumbwaiterPawlB"};
  static constexpr const char* kSolveObjects[2] = {"MAR_DumbwaiterRopeA", "MAR_DumbwaiterRopeB"};
  static constexpr const char* kFirstTurnClips[2] = {"MAR_DumbwaiterPawlAClick",
                                                     "MAR_DumbwaiterPawlBClick"};
  static constexpr const char* kSolveClips[2] = {"MAR_DumbwaiterRopeAPull", "MAR_DumbwaiterRopeBPull"};
  static constexpr const char* kReplaced = "MAR_DumbwaiterEmptyShelf";
  static constexpr const char* kSwapObjects[2] = {"MAR_DumbwaiterDoorClosed",
                                                  "MAR_DumbwaiterDoorOpen"};
  static constexpr const char* kMechanism = "MAR_DumbwaiterCar";
  static constexpr const char* kViewingFaces[2] = {"MAR_FaceDumbwaiter", "MAR_FaceGalley"};
  static constexpr const char* kFrozenComponent = "TouchInterface";
  static constexpr float kShakeSeconds = 0.5f;
  static constexpr float kLightMagnitude = 0.085f;
  static constexpr float kStrongMagnitude = 0.13f;
  // The exposed values, in the component's order.
  static constexpr const char* kLatches[2] = {"Latch1", "Latch2"};
  static constexpr const char* kExternalOutput = "External_1";

  MAR_Dumbwaiter();

  bool Latch(int k) const;  // k = 0 or 1
  void SetLatch(int k, bool value);

  static void RegisterType(engine::TypeBuilder<MAR_Dumbwaiter>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the dumbwaiter graph when it is placed by itself (nested in the area graph, the host
// drives it).
class MAR_DumbwaiterComponent : public engine::GraphComponent {
 public:
  MAR_DumbwaiterComponent();

  // Null after a runtime version mismatch.
  MAR_Dumbwaiter* Graph() const { return LogicAs<MAR_Dumbwaiter>(); }

  // False (and a write does nothing) without a logic object.
  bool GetLatch1() const;
  void SetLatch1(bool value);
  bool GetLatch2() const;
  void SetLatch2(bool value);

  static void RegisterType(engine::TypeBuilder<MAR_DumbwaiterComponent>& t) {
    t.Base<engine::GraphComponent>().Description(MAR_Dumbwaiter::kMenuPath);
  }
};

}  // namespace cindral::levels
