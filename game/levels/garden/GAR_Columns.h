#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The garden's columns: three stages of one shape. A first puzzle item solved swaps groups of
// objects, moves the camera to the stage's face and plays clips, then hands over to a second
// face and activates the stage's second part; the second item solved flashes the screen white,
// hides the HUD for a cutscene and, a long wait later, brings out the stage's reward (clips,
// path points, the next stage's hint). Each stage's branches set flags, and the HUD comes back
// with the stage's closing checkpoint once all of them are set. Beside the stages, two colliding
// sliders switch link 0 of six path networks at their limits.
//
// The graph is nested in the garden's area graph, which forwards its lifecycle; it has its own
// component for scenes that place it alone. It saves nothing and exposes nothing: its flags
// live in the graph object, and progress is carried by its checkpoints and by the saved state of
// what its nodes change. It has no start entry, so a loaded game replays nothing of it.
class GAR_Columns : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/GAR_Columns";
  static constexpr int kNodeCount = 119;
  static constexpr int kObjectCount = 95;
  static constexpr int kObjectVariableCount = 140;
  static constexpr int kCheckpointCount = 6;
  // The stage flags, by label (F1-F7): A is F1, F2; B is F3-F5; C is F6, F7.
  static constexpr const char* kFlags[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7"};
  // The slider flags and the cached results of the two slider queries.
  static constexpr const char* kSecondSliderAtStart = "O42AtStart";
  static constexpr const char* kFirstSliderAtEnd = "O41AtEnd";
  static constexpr const char* kSecondSliderAtStartCache = "O42AtStartCached";
  static constexpr const char* kFirstSliderAtEndCache = "O41AtEndCached";
  // The command texts of the two developer shortcuts: the end of the last stage, and the first
  // stage's second item.
  static constexpr const char* kCommandFinish = "columns finish";
  static constexpr const char* kCommandFirstSecondItem = "columns first second item";
  // The external output, never raised.
  static constexpr const char* kExternalOutput = "External_1";

  GAR_Columns();

  // Level data, by the graph's numbering; "" outside it.
  // The scene object name of object o (1-95).
  static const char* ObjectName(int o);
  // How many variables bind object o, and the label of its k-th (from 1), "O004_1".
  static int VariableCount(int o);
  static std::string VariableLabel(int o, int k = 1);
  // The label of node n (1-119), "N006".
  static std::string NodeLabel(int n);
  // The clip a "Play Saved Animation" node plays ("" for any other node), and the object it
  // plays on (0: none, or not such a node).
  static const char* ClipName(int n);
  static int ClipTarget(int n);
  // The checkpoint names, 1-6 (N101-N106).
  static const char* Checkpoint(int k);

  static void RegisterType(engine::TypeBuilder<GAR_Columns>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
};

}  // namespace cindral::levels
