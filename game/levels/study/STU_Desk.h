#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"

namespace cindral::levels {

// The study's desk: the largest of the study's graphs, nested in the study graph, which drives
// it. It holds every node, scene-object variable and listener of the desk at once; its stages
// are chains of those nodes, each started by a solve, a drop, a pickup or a camera move ending.
// Two zoom-effect graphs and one transition graph sit among its nodes. Five flags are exposed
// and kept by the saver beside the host's component; the graph saves nothing itself, the
// stages being carried by puzzle states, locks, path points, hints, clips and checkpoints.
// Its external output is never raised.
class STU_Desk : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_Desk";
  static constexpr const char* kExternalOutput = "External_1";
  // The exposed flags, in the component's order.
  static constexpr const char* kFlags[] = {"SliderCheckpointThird", "SliderCheckpointSecond",
                                           "SliderCheckpointFirst", "EyepiecePromptShown",
                                           "SliderInterlock"};
  static constexpr int kFlagCount = 5;

  STU_Desk();
  ~STU_Desk() override;

  // Labels: node "N001", object variable "S001", variable "V01", property "P1".
  static std::string NodeLabel(int n);
  static std::string BindingLabel(int s);
  static std::string VariableLabel(int v);
  // The name the s-th object variable looks up (variables of one object share it).
  static std::string ObjectName(int s);
  // The checkpoint text of a checkpoint node; empty for another node.
  static std::string CheckpointName(int n);

  bool Flag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  ShowSuperZoomEffect& FirstZoomEffect() { return zoom_in_; }
  ShowSuperZoomEffect& SecondZoomEffect() { return zoom_out_; }
  SuperZoomEffectTransition& Transition() { return transition_; }

  static void RegisterType(engine::TypeBuilder<STU_Desk>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Links;  // the vocabulary the three builders share (STU_DeskLinks.h)
  class Builder;
  // The middle stages: the path slider's checkpoints and hand-off, the selector's links, the
  // central group and the chains after it (STU_DeskMiddle.cpp).
  class Middle;
  void MiddleStages();
  // The last stages' links, from the slider interlock to the closing reveal (STU_DeskFinale.cpp).
  class Finale;
  void FinaleStages();

  ShowSuperZoomEffect zoom_in_;
  ShowSuperZoomEffect zoom_out_;
  SuperZoomEffectTransition transition_;
};

// Drives the desk graph where it stands alone in a scene (in the study it is nested and the
// study graph drives it). Its five flags are exposed by name (STU_Desk::kFlags).
class STU_DeskComponent : public engine::GraphComponent {
 public:
  STU_DeskComponent();

  // Null after a runtime version mismatch.
  STU_Desk* Graph() const { return LogicAs<STU_Desk>(); }

  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  static void RegisterType(engine::TypeBuilder<STU_DeskComponent>& t) {
    t.Base<engine::GraphComponent>().Description(STU_Desk::kMenuPath);
  }
};

}  // namespace cindral::levels
