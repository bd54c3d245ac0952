#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"

namespace cindral::levels {

// The study's model railway: items dropped on its receivers, the puzzles solved around it, the
// train's departure and its stop by a slider, faces moved to, locked and unlocked, the scene's
// saved animations, the glow item, the super-zoom effects and the goggles hint. The study graph
// nests it; it saves nothing itself: its exposed values are kept by the state saver beside the
// host's component.
class STU_Train : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_Train";
  // The exposed values, in the component's order.
  static constexpr const char* kTrainRunning = "TrainRunningVar";
  static constexpr const char* kSideText = "SideTextVar";
  // Whether the goggles hint runs; exposed for the saver only.
  static constexpr const char* kGogglesHint = "GogglesHintVar";
  static constexpr const char* kExternalOutput = "External_1";
  // The nested graphs, labelled as nodes.
  static constexpr const char* kZoomEffect1 = "ZoomEffect1";
  static constexpr const char* kZoomEffect2 = "ZoomEffect2";
  static constexpr const char* kZoomTransition1 = "ZoomTransition1";
  static constexpr int kNodeCount = 193;
  // Labels of the bindings with events, by their place in subscription order (1 to 34).
  static std::string ListenerLabel(int k);

  STU_Train();
  ~STU_Train() override;

  ShowSuperZoomEffect& ZoomEffect1() { return zoom_effect1_; }
  ShowSuperZoomEffect& ZoomEffect2() { return zoom_effect2_; }
  SuperZoomEffectTransition& ZoomTransition1() { return zoom_transition1_; }

  bool TrainRunning() const;
  void SetTrainRunning(bool value);
  std::string SideText() const;
  void SetSideText(const std::string& value);

  static void RegisterType(engine::TypeBuilder<STU_Train>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;

  ShowSuperZoomEffect zoom_effect1_;
  ShowSuperZoomEffect zoom_effect2_;
  SuperZoomEffectTransition zoom_transition1_;
};

// Drives the train graph when it is placed by itself (nested in the study graph, the host
// drives it). Its two values are exposed in the graph's order.
class STU_TrainComponent : public engine::GraphComponent {
 public:
  STU_TrainComponent();

  // Null after a runtime version mismatch.
  STU_Train* Graph() const { return LogicAs<STU_Train>(); }

  // false or empty (and a write does nothing) without a logic object.
  bool GetTrainRunningVar() const;
  void SetTrainRunningVar(bool value);
  std::string GetSideTextVar() const;
  void SetSideTextVar(const std::string& value);

  static void RegisterType(engine::TypeBuilder<STU_TrainComponent>& t) {
    t.Base<engine::GraphComponent>().Description(STU_Train::kMenuPath);
  }
};

}  // namespace cindral::levels
