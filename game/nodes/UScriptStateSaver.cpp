/*
 * Saves and restores the bool, int and text variables of an object's graph and of the graphs
 * nested in it, along with the cutscene steps still waiting. Collect builds the variable list
 * once, and SaveState reads the current values through it. LoadState walks the live graph tree
 * instead and offers each graph the saved values under its path. Waiting steps are put aside in
 * to_reissue_ and run again by a later message, once the scene is restored. Paths tie a record to
 * its graphs, so renaming a nested graph loses its saved values.
 */
#include "game/nodes/UScriptStateSaver.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <typeindex>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/core/CindralController.h"
#include "game/nodes/NestedGraphRegistry.h"
#include "game/nodes/TriggerCutsceneNode.h"

namespace cindral {

namespace {

// Visits `owner` (at `path`, nested under `label`) and every graph nested in it, depth first,
// until `visit` returns false; false when it was stopped.
using GraphVisit = std::function<bool(engine::GraphLogic& graph, const std::string& path,
                                      const std::string& label)>;
bool ForEachGraph(engine::GraphLogic* owner, const std::string& path, const std::string& label,
                  const GraphVisit& visit) {
  // A null graph counts as visited, so the walk goes on with its siblings.
  if (owner == nullptr) return true;
  if (!visit(*owner, path, label)) return false;
  for (auto& [name, nested] : NestedGraphRegistry::NestedOf(*owner))
    if (!ForEachGraph(nested, UScriptStateSaver::NestedPath(path, name), name, visit))
      return false;
  return true;
}

// Only exact matches count: a field of any other type gives -1 and is left out of the save.
int KindOf(const engine::FieldInfo& field) {
  std::type_index type = field.type.cpp_type;
  if (type == std::type_index(typeid(bool))) return GraphVariableRef::kBool;
  if (type == std::type_index(typeid(int))) return GraphVariableRef::kInt;
  if (type == std::type_index(typeid(std::string))) return GraphVariableRef::kText;
  return -1;
}

// `legacy_key` (empty when none) is the bare label an older record keyed a deeper graph by.
template <class T>
void ApplyList(const std::vector<SavedGraphVariable<T>>& saved, engine::GraphLogic& owner,
               const std::string& path, const std::string& legacy_key) {
  // Each saved variable is offered to this graph, first under its full path. The bare label is
  // tried only if that fails, so a path match wins.
  for (const SavedGraphVariable<T>& variable : saved) {
    if (!variable.Apply(owner, path) && !legacy_key.empty()) variable.Apply(owner, legacy_key);
  }
}

// One key with a separator is enough, since a record is written with a single way of keying.
template <class T>
bool KeysByPath(const std::vector<SavedGraphVariable<T>>& saved) {
  for (const SavedGraphVariable<T>& variable : saved)
    if (variable.Key.find(UScriptStateSaver::kPathSeparator) != std::string::npos) return true;
  return false;
}

// Whether the record was written with nested graphs keyed by their paths.
bool KeysByPath(const UScriptStateSaverState& record) {
  return KeysByPath(record.bools) || KeysByPath(record.texts) || KeysByPath(record.ints);
}

void ApplyTree(engine::GraphLogic* owner, const std::string& path, const std::string& label,
               const UScriptStateSaverState& record, bool legacy) {
  ForEachGraph(owner, path, label,
               [&](engine::GraphLogic& graph, const std::string& at, const std::string& name) {
                 // A graph directly under the root has its bare label as its path, so both ways of
                 // keying agree there and only deeper graphs need the fallback.
                 bool deeper = at.find(UScriptStateSaver::kPathSeparator) != std::string::npos;
                 std::string legacy_key = legacy && deeper ? name : std::string();
                 ApplyList(record.bools, graph, at, legacy_key);
                 ApplyList(record.texts, graph, at, legacy_key);
                 ApplyList(record.ints, graph, at, legacy_key);
                 return true;
               });
}

// The cutscene's place in the controller's line: 0 playing, k the k-th queued, -1 neither (it
// is ending, or there is no controller).
int PlaceInLine(const engine::Cutscene* cutscene) {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr || cutscene == nullptr) return -1;
  if (controller->RunningCutscene() == cutscene) return 0;
  std::vector<engine::Cutscene*> queued = controller->QueuedCutscenes();
  auto at = std::find(queued.begin(), queued.end(), cutscene);
  // The added one keeps 0 free for the playing cutscene: with A and B queued, B is found at index
  // 1 and gets place 2.
  return at != queued.end() ? static_cast<int>(at - queued.begin()) + 1 : -1;
}

// The graph at the saved path, searched from `owner`, which sits at `at`; null when it is no
// longer there.
engine::GraphLogic* GraphAt(engine::GraphLogic* owner, const std::string& at,
                            const std::string& path) {
  engine::GraphLogic* found = nullptr;
  ForEachGraph(owner, at, std::string(),
               [&](engine::GraphLogic& graph, const std::string& here, const std::string&) {
                 // Returning false ends the walk at the first match, so if two graphs share a
                 // path, the first one in depth-first order is taken.
                 if (here == path) found = &graph;
                 return found == nullptr;
               });
  return found;
}

}  // namespace

void UScriptStateSaver::Start() { Collect(); }

// Start, SaveState and LoadState all call this, so a save or load that comes before Start still
// finds the graph.
void UScriptStateSaver::Collect() {
  if (collected_) return;
  // Set before the search, so an object without a graph is searched and warned about once and not
  // on every save.
  collected_ = true;
  engine::GraphLogic* logic = FindGraphLogic();
  graph_logic_ = logic;
  variables_.clear();
  if (logic == nullptr) {
    engine::Log::Warning("uScript State Saver: its object has no graph; nothing is saved", this);
    return;
  }
  CollectVariables(logic, kRootPath, variables_);
}

engine::GraphLogic* UScriptStateSaver::FindGraphLogic() const {
  engine::GraphComponent* graph = GetComponent<engine::GraphComponent>();
  return graph != nullptr ? graph->Logic() : nullptr;
}

// Adds the graph's declared variables first, then its serialized C++ fields, then the same for
// each nested graph. Entries only refer to the variables; values are read at save time.
void UScriptStateSaver::CollectVariables(engine::GraphLogic* owner, const std::string& path,
                                         std::vector<GraphVariableRef>& variables) {
  if (owner == nullptr) return;
  // A declared graph: its exposed bool, int and text variables, in declaration order.
  if (auto* graph = dynamic_cast<engine::ScriptGraph*>(owner); graph && graph->Table()) {
    for (const engine::GraphTable::Variable& declared : graph->Table()->Variables()) {
      if (declared.exposed.empty()) continue;
      int kind = declared.kind == engine::Variant::Kind::kBool     ? GraphVariableRef::kBool
                 : declared.kind == engine::Variant::Kind::kInt    ? GraphVariableRef::kInt
                 : declared.kind == engine::Variant::Kind::kString ? GraphVariableRef::kText
                                                                   : -1;
      // Exposed variables of other kinds have no list in the record, so they are skipped.
      if (kind < 0) continue;
      GraphVariableRef variable;
      variable.owner = owner;
      variable.path = path;
      variable.declared = declared.exposed;
      variable.kind = kind;
      variables.push_back(std::move(variable));
    }
  }
  if (const engine::TypeInfo* type = owner->Type()) {
    for (const engine::FieldInfo& field : type->OwnFields()) {
      if (!field.IsSerialized()) continue;
      int kind = KindOf(field);
      if (kind < 0) continue;
      GraphVariableRef variable;
      variable.owner = owner;
      variable.path = path;
      // The field's address is kept, so the type's field list must stay in place as long as these
      // entries are used. A null field marks a declared variable.
      variable.field = &field;
      variable.kind = kind;
      variables.push_back(std::move(variable));
    }
  }
  for (auto& [name, nested] : NestedGraphRegistry::NestedOf(*owner))
    CollectVariables(nested, NestedPath(path, name), variables);
}

// The root is left out of the path: door under the root is just door, and lock inside it becomes
// door, the separator and lock. Changing this would break the match with existing records.
std::string UScriptStateSaver::NestedPath(const std::string& path, const std::string& label) {
  if (path.empty() || path == kRootPath) return label;
  return path + kPathSeparator + label;
}

std::unique_ptr<SavedState> UScriptStateSaver::CreateSavedState() {
  return std::make_unique<UScriptStateSaverState>();
}

void UScriptStateSaver::SaveState(SavedState& state) {
  auto* record = dynamic_cast<UScriptStateSaverState*>(&state);
  if (record == nullptr) return;
  Collect();
  for (const GraphVariableRef& variable : variables_) {
    engine::GraphLogic* owner = variable.owner.Get();
    // A graph destroyed since Collect has no values left to read.
    if (owner == nullptr) continue;
    if (variable.field == nullptr) {
      SaveDeclared(variable, *owner, *record);
      continue;
    }
    switch (variable.kind) {
      case GraphVariableRef::kBool:
        record->bools.push_back(
            SavedGraphVariable<bool>::Create(*variable.field, *owner, variable.path));
        break;
      case GraphVariableRef::kInt:
        record->ints.push_back(
            SavedGraphVariable<int>::Create(*variable.field, *owner, variable.path));
        break;
      case GraphVariableRef::kText:
        record->texts.push_back(
            SavedGraphVariable<std::string>::Create(*variable.field, *owner, variable.path));
        break;
    }
  }
  // Gathered anew on each save, unlike the variable list, because which steps wait changes during
  // play.
  CollectWaitingCutscenes(graph_logic_.Get(), kRootPath, record->waiting_cutscenes);
}

void UScriptStateSaver::CollectWaitingCutscenes(engine::GraphLogic* owner, const std::string& path,
                                                std::vector<SavedCutsceneWait>& waiting) {
  ForEachGraph(owner, path, std::string(),
               [&](engine::GraphLogic& logic, const std::string& at, const std::string&) {
                 auto* graph = dynamic_cast<engine::ScriptGraph*>(&logic);
                 // Returning true skips only this graph; graphs nested in it are still visited.
                 if (graph == nullptr || graph->Table() == nullptr) return true;
                 for (const engine::GraphTable::Node& node : graph->Table()->Nodes()) {
                   auto* step = dynamic_cast<TriggerCutsceneNode*>(node.object);
                   // A step whose cutscene has been destroyed no longer counts as waiting and is
                   // not saved.
                   if (step == nullptr || !step->AwaitsFinished()) continue;
                   waiting.push_back({at, node.label, PlaceInLine(step->StartedCutscene())});
                 }
                 return true;
               });
}

void UScriptStateSaver::SaveDeclared(const GraphVariableRef& variable, engine::GraphLogic& owner,
                                     UScriptStateSaverState& record) {
  auto* graph = dynamic_cast<engine::ScriptGraph*>(&owner);
  const engine::Variant* value =
      graph != nullptr ? graph->VariableValue(variable.declared) : nullptr;
  // A graph that gives no value for the declared name adds nothing to the record, so a load leaves
  // that variable as it is.
  if (value == nullptr) return;
  switch (variable.kind) {
    case GraphVariableRef::kBool:
      record.bools.push_back(
          SavedGraphVariable<bool>::FromDeclared(variable.declared, *value, variable.path));
      break;
    case GraphVariableRef::kInt:
      record.ints.push_back(
          SavedGraphVariable<int>::FromDeclared(variable.declared, *value, variable.path));
      break;
    case GraphVariableRef::kText:
      record.texts.push_back(
          SavedGraphVariable<std::string>::FromDeclared(variable.declared, *value, variable.path));
      break;
  }
}

void UScriptStateSaver::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const UScriptStateSaverState*>(&state);
  if (record == nullptr) return;
  Collect();
  ApplyAll(graph_logic_.Get(), kRootPath, *record);
  // Not at once: the rest of the scene is still being restored, and a graph restored before
  // its first frame has not found its objects yet.
  to_reissue_ = record->waiting_cutscenes;
  // A second load before the message has run replaces the list, so the pending call is cancelled
  // and the steps are reissued once, from the newest record.
  CancelInvoke(kReissueMessage);
  if (!to_reissue_.empty()) Invoke(kReissueMessage, 0.0f);
  // Handlers see the restored variables, but the waiting steps have not been run again yet.
  OnUScriptLoad.Invoke(this, engine::EventArgs{});
}

void UScriptStateSaver::ReissueWaitingCutscenes() {
  // Taken out of the member first, so that steps run below cannot change the list being walked.
  // The clear is needed because a moved-from vector has no guaranteed content.
  std::vector<SavedCutsceneWait> waiting = std::move(to_reissue_);
  to_reissue_.clear();
  // The one playing first, then the queued ones in their order; one that was ending last.
  std::stable_sort(waiting.begin(), waiting.end(),
                   [](const SavedCutsceneWait& a, const SavedCutsceneWait& b) {
                     return (a.Place < 0 ? INT_MAX : a.Place) < (b.Place < 0 ? INT_MAX : b.Place);
                   });
  for (const SavedCutsceneWait& wait : waiting) {
    // A path that no longer exists, a graph of another type and a changed step all end as a null
    // step, which is reported and skipped without stopping the rest.
    auto* graph =
        dynamic_cast<engine::ScriptGraph*>(GraphAt(graph_logic_.Get(), kRootPath, wait.Key));
    auto* step = graph != nullptr ? graph->NodeAs<TriggerCutsceneNode>(wait.Step) : nullptr;
    if (step == nullptr) {
      engine::Log::Warning(
          engine::Str("uScript State Saver: the saved cutscene step '", wait.Step, "' of graph '",
                      wait.Key, "' is not a Trigger Cutscene step any more; skipped"),
          this);
      continue;
    }
    // Its wait was never lost (a load into the running game): the controller still has it.
    if (step->AwaitsFinished()) continue;
    engine::Log::Info(engine::Str("uScript State Saver: ", step->Placement(),
                                  " waited for its cutscene when saved; it starts again"),
                      this);
    // Run through the table by label, because the record holds no cutscene or end face; In gets
    // them from the step's sockets again.
    graph->Table()->RunInputAgain(wait.Step, "In");
  }
}

void UScriptStateSaver::ApplyAll(engine::GraphLogic* owner, const std::string& path,
                                 const UScriptStateSaverState& record) {
  // The last part of the path is the label, and a path without a separator is its own label. The +
  // 1 relies on the separator being one character long.
  size_t cut = path.rfind(kPathSeparator);
  std::string label = cut == std::string::npos ? path : path.substr(cut + 1);
  // A record without any separator is treated as legacy. If it only holds the root and first-level
  // graphs, its keys match by path anyway.
  ApplyTree(owner, path, label, record, !KeysByPath(record));
}

// The message is registered under the same constant that LoadState passes to Invoke and
// CancelInvoke, which is how the delayed call finds its method.
void UScriptStateSaver::RegisterType(engine::TypeBuilder<UScriptStateSaver>& t) {
  t.Base<SaveableBehaviour>()
      .Description(kMenuPath)
      .Message(kReissueMessage, &UScriptStateSaver::ReissueWaitingCutscenes);
}

}  // namespace cindral
