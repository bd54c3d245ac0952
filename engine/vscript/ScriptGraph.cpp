#include "engine/vscript/ScriptGraph.h"

namespace engine {
namespace {

NameLookup& DefaultLookup() {
  static NameLookup lookup;
  return lookup;
}

}  // namespace

ScriptGraph::ScriptGraph() : find_([this](const std::string& name) { return FindNamed(name); }) {}

ScriptGraph::~ScriptGraph() = default;

void ScriptGraph::SetDefaultNameLookup(NameLookup lookup) { DefaultLookup() = std::move(lookup); }

void ScriptGraph::SetNameLookup(NameLookup lookup) {
  for (ScriptGraph* nested : nested_) nested->SetNameLookup(lookup);
  lookup_ = std::move(lookup);
}

GameObject* ScriptGraph::FindNamed(const std::string& name) const {
  if (lookup_) return lookup_(name);
  if (const NameLookup& fallback = DefaultLookup()) return fallback(name);
  return GameObject::Find(name);
}

void ScriptGraph::HookUpScene() {
  SubscribeSharedEvents();
  for (BoundObjectBase* variable : bindings_) {
    variable->Lookup(find_, registered_);
    variable->Resync(registered_);
  }
}

void ScriptGraph::ResyncScene() {
  SubscribeSharedEvents();
  for (BoundObjectBase* variable : bindings_) variable->Resync(registered_);
}

void ScriptGraph::SubscribeSharedEvents() {
  for (BoundObjectBase* holder : shared_) holder->RefreshShared(find_, registered_);
}

void ScriptGraph::UnsubscribeScene() {
  for (BoundObjectBase* variable : bindings_) variable->Unsubscribe();
  for (BoundObjectBase* holder : shared_) holder->Unsubscribe();
}

void ScriptGraph::SetOwner(GameObject* owner) {
  GraphLogic::SetOwner(owner);
  for (GraphLogic* node : nodes_) node->SetOwner(owner);
}

void ScriptGraph::OnAwake() {
  for (GraphLogic* node : nodes_) node->OnAwake();
  node_events_.Subscribe();
}

void ScriptGraph::OnStart() {
  HookUpScene();
  registered_ = true;
  for (GraphLogic* node : nodes_) node->OnStart();
}

void ScriptGraph::OnEnable() {
  ResyncScene();
  registered_ = true;
  for (GraphLogic* node : nodes_) node->OnEnable();
}

void ScriptGraph::OnDisable() {
  for (GraphLogic* node : nodes_) node->OnDisable();
  UnsubscribeScene();
  registered_ = false;
}

void ScriptGraph::OnUpdate() {
  SubscribeSharedEvents();
  for (GraphLogic* node : nodes_) node->OnUpdate();
  for (DrivenNode* node : driven_) node->Advance();
}

void ScriptGraph::OnDestroy() {
  for (GraphLogic* node : nodes_) node->OnDestroy();
  node_events_.Unsubscribe();
}

}  // namespace engine
