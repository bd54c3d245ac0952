#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/GraphVariableRef.h"
#include "game/nodes/UScriptStateSaverState.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Keeps the plain variables of its object's script graph, nested graphs included, across a
// reload (menu "Common/Savers/uScript State Saver"). A declared graph's variables are its
// exposed bool, int and text variables, its nested graphs those it declares (by label); a graph
// written by hand keeps the public bool, int and text fields its own class registers and the
// nested graphs its class declares with NestedGraphRegistry. Floats and objects are not kept.
//
// The variables are collected once, at start or at the first save or load before it; graphs
// nested later are not saved. After a load, On UScript Load is raised.
//
// The cutscene controller's line is not saved (it holds callbacks), so the saver keeps which
// Trigger Cutscene steps of its graphs still waited for their cutscene's end (queued or
// playing): on the frame after a load their In runs again, in the order they stood in line
// (among this saver's graphs), so that the cutscene plays and the chain waiting for Finished
// goes on.
class UScriptStateSaver : public SaveableBehaviour {
 public:
  static constexpr const char* kMenuPath = "Common/Savers/uScript State Saver";
  // The path of the graph itself. A nested graph's path is the labels (or member names) from
  // the host down to it: "Label" one level down, "Outer/Inner" below that.
  static constexpr const char* kRootPath = "<root>";
  static constexpr char kPathSeparator = '/';

  // "On UScript Load".
  engine::Event<engine::EventArgs> OnUScriptLoad;

  void Start() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // The logic of the object's graph component; null without one.
  engine::GraphLogic* FindGraphLogic() const;
  // The path of a graph nested under `label` in the graph at `path`.
  static std::string NestedPath(const std::string& path, const std::string& label);
  // Appends the owner's own bool, int and text variables, then those of its nested graphs
  // (each under its path from the host).
  static void CollectVariables(engine::GraphLogic* owner, const std::string& path,
                               std::vector<GraphVariableRef>& variables);
  // Writes the record's variables of this path into the owner, then recurses into its nested
  // graphs. Variables that no longer exist, or whose type changed, are skipped. A record
  // written before nested graphs were keyed by path (no key holds a separator) keeps loading
  // as it did: a graph further down also takes the values saved under its own label.
  static void ApplyAll(engine::GraphLogic* owner, const std::string& path,
                       const UScriptStateSaverState& record);

  const std::vector<GraphVariableRef>& Variables() const { return variables_; }

  // The Trigger Cutscene steps of the owner and its nested graphs that await their Finished,
  // with their place in the controller's line.
  static void CollectWaitingCutscenes(engine::GraphLogic* owner, const std::string& path,
                                      std::vector<SavedCutsceneWait>& waiting);
  // Runs In again for the steps a load restored as waiting (message, invoked the frame after).
  void ReissueWaitingCutscenes();
  static constexpr const char* kReissueMessage = "ReissueWaitingCutscenes";

  static void DescribeSockets(engine::NodeAdapter<UScriptStateSaver>& a) {
    a.Raises("On UScript Load", &UScriptStateSaver::OnUScriptLoad);
  }

  static void RegisterType(engine::TypeBuilder<UScriptStateSaver>& t);

 private:
  void Collect();
  static void SaveDeclared(const GraphVariableRef& variable, engine::GraphLogic& owner,
                           UScriptStateSaverState& record);

  std::vector<GraphVariableRef> variables_;
  std::vector<SavedCutsceneWait> to_reissue_;
  engine::Ref<engine::GraphLogic> graph_logic_;
  bool collected_ = false;
};

}  // namespace cindral
