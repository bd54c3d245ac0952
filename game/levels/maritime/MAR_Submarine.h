#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"

namespace cindral::levels {

// The submarine of the maritime area: two item receivers that open its stages, the two handles
// that set the lever drive, the lift and its lever, the hologram with its dive and the lift's
// return, the pickup and the valves, the zoom into the miniature with the super-zoom effect,
// and the final check that retires the last items. The area graph nests it; it acts only on its
// own scene objects and saves nothing itself: the three values it exposes (the hatch counter,
// the face-J flag and the rotatable latch) are kept by the state saver beside the host's
// component.
class MAR_Submarine : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/MAR_Submarine";
  // The exposed values, in the component's order.
  static constexpr const char* kCounter = "Counter";
  static constexpr const char* kFaceJFlag = "FaceJFlag";
  static constexpr const char* kLatch = "RotatableLatch";
  static constexpr const char* kExternalOutput = "External_1";
  // The nested graphs: the begin effect, the transition, the end effect.
  static constexpr const char* kBeginEffectLabel = "G001";
  static constexpr const char* kTransitionLabel = "G002";
  static constexpr const char* kEndEffectLabel = "G003";
  static constexpr int kNodeCount = 142;
  static constexpr int kMethodCount = 34;

  MAR_Submarine();
  ~MAR_Submarine() override;

  ShowSuperZoomEffect& BeginEffect() { return begin_effect_; }
  SuperZoomEffectTransition& Transition() { return transition_; }
  ShowSuperZoomEffect& EndEffect() { return end_effect_; }

  int Counter() const;
  bool FaceJFlag() const;
  bool Latch() const;
  void SetCounter(int value);
  void SetFaceJFlag(bool value);
  void SetLatch(bool value);

  // Labels: the node by its kind and number within the kind ("Wait", 3), the method step M1-M33
  // ("M01"), the k-th variable of a scene object ("O07c"), the listener E1-E22 ("E01").
  static std::string NodeLabel(const std::string& kind, int k);
  static std::string MethodLabel(int m);
  static std::string VariableLabel(int object, char slot);
  static std::string ListenerLabel(int e);

  static void RegisterType(engine::TypeBuilder<MAR_Submarine>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;

  ShowSuperZoomEffect begin_effect_;
  SuperZoomEffectTransition transition_;
  ShowSuperZoomEffect end_effect_;
};

// Drives the submarine graph when it is placed by itself (nested in the area graph, the host
// drives it). Its three values are exposed in the graph's order.
class MAR_SubmarineComponent : public engine::GraphComponent {
 public:
  MAR_SubmarineComponent();

  // Null after a runtime version mismatch.
  MAR_Submarine* Graph() const { return LogicAs<MAR_Submarine>(); }

  // 0 or false (and a write does nothing) without a logic object.
  int GetCounter() const;
  void SetCounter(int value);
  bool GetFaceJFlag() const;
  void SetFaceJFlag(bool value);
  bool GetRotatableLatch() const;
  void SetRotatableLatch(bool value);

  static void RegisterType(engine::TypeBuilder<MAR_SubmarineComponent>& t) {
    t.Base<engine::GraphComponent>().Description(MAR_Submarine::kMenuPath);
  }
};

}  // namespace cindral::levels
