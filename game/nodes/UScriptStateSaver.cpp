#include "game/nodes/UScriptStateSaver.h"

#include <typeindex>

#include "engine/base/Log.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/nodes/NestedGraphRegistry.h"

namespace cindral {

namespace {

int KindOf(const engine::FieldInfo& field) {
  std::type_index type = field.type.cpp_type;
  if (type == std::type_index(typeid(bool))) return GraphVariableRef::kBool;
  if (type == std::type_index(typeid(int))) return GraphVariableRef::kInt;
  if (type == std::type_index(typeid(std::string))) return GraphVariableRef::kText;
  return -1;
}

template <class T>
void ApplyList(const std::vector<SavedGraphVariable<T>>& saved, engine::GraphLogic& owner,
               const std::string& path) {
  for (const SavedGraphVariable<T>& variable : saved) variable.Apply(owner, path);
}

}  // namespace

void UScriptStateSaver::Start() { Collect(); }

void UScriptStateSaver::Collect() {
  if (collected_) return;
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
      variable.field = &field;
      variable.kind = kind;
      variables.push_back(std::move(variable));
    }
  }
  for (auto& [name, nested] : NestedGraphRegistry::NestedOf(*owner))
    CollectVariables(nested, name, variables);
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
}

void UScriptStateSaver::SaveDeclared(const GraphVariableRef& variable, engine::GraphLogic& owner,
                                     UScriptStateSaverState& record) {
  auto* graph = dynamic_cast<engine::ScriptGraph*>(&owner);
  const engine::Variant* value =
      graph != nullptr ? graph->VariableValue(variable.declared) : nullptr;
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
  OnUScriptLoad.Invoke(this, engine::EventArgs{});
}

void UScriptStateSaver::ApplyAll(engine::GraphLogic* owner, const std::string& path,
                                 const UScriptStateSaverState& record) {
  if (owner == nullptr) return;
  ApplyList(record.bools, *owner, path);
  ApplyList(record.texts, *owner, path);
  ApplyList(record.ints, *owner, path);
  for (auto& [name, nested] : NestedGraphRegistry::NestedOf(*owner)) ApplyAll(nested, name, record);
}

void UScriptStateSaver::RegisterType(engine::TypeBuilder<UScriptStateSaver>& t) {
  t.Base<SaveableBehaviour>().Description(kMenuPath);
}

}  // namespace cindral
