#include "engine/vscript/SkeletonScene.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {

SkeletonScene::SkeletonScene() = default;

SkeletonScene::~SkeletonScene() = default;

SkeletonScene& SkeletonScene::Kind(const std::string& kind, Maker maker) {
  makers_[kind] = std::move(maker);
  return *this;
}

SkeletonScene& SkeletonScene::LeaveOut(const std::string& object_name) {
  left_out_.insert(object_name);
  return *this;
}

SkeletonScene& SkeletonScene::WithoutComponent(const std::string& object_name) {
  without_component_.insert(object_name);
  return *this;
}

void SkeletonScene::Build(Scene* scene, ScriptGraph& graph) {
  if (scene == nullptr) {
    Log::Error("Skeleton scene: no scene to build in");
    return;
  }
  if (GraphTable* table = graph.Table()) BuildTable(scene, *table);
}

void SkeletonScene::BuildTable(Scene* scene, const GraphTable& table) {
  for (const GraphTable::Binding& binding : table.Bindings()) {
    const BoundObject<>& object = *binding.object;
    if (object.BindsScriptMaster()) {
      std::string name(ScriptMaster::kObjectName);
      if (objects_.count(name) == 0) {
        GameObject* master = Ensure(scene, name, std::string());
        master->AddComponent<ScriptMasterComponent>()->SetPrimary(true);
      }
      continue;
    }
    const std::string& name = object.BindingName();
    if (name.empty() || left_out_.count(name) != 0) continue;
    GameObject* made = Ensure(scene, name, binding.parent);
    if (made == nullptr || without_component_.count(name) != 0) continue;
    bool left_to_graph = binding.events != nullptr && binding.events->IsEventComponent() &&
                         binding.kind == binding.events->ClassName();
    if (!binding.kind.empty() && !left_to_graph) AddKind(*made, binding.kind);
  }
  // Objects a bound list looks up; one a binding already made keeps its own kind.
  for (const GraphTable::Variable& variable : table.Variables()) {
    for (const std::string& name : variable.looked_up) {
      if (name.empty() || left_out_.count(name) != 0 || objects_.count(name) != 0) continue;
      GameObject* made = Ensure(scene, name, std::string());
      if (made != nullptr && without_component_.count(name) == 0 && !variable.object_kind.empty())
        AddKind(*made, variable.object_kind);
    }
  }
  for (const GraphTable::Nested& nested : table.NestedGraphs())
    if (GraphTable* inner = nested.graph->Table()) BuildTable(scene, *inner);
}

GameObject* SkeletonScene::Ensure(Scene* scene, const std::string& name,
                                  const std::string& parent) {
  auto found = objects_.find(name);
  if (found != objects_.end()) return found->second;
  GameObject* made = nullptr;
  if (!parent.empty() && parent != name && left_out_.count(parent) == 0) {
    GameObject* holder = Ensure(scene, parent, std::string());
    made = GameObject::Create(name, holder->GetTransform());
  } else {
    made = GameObject::CreateIn(scene, name);
  }
  objects_[name] = made;
  made_.push_back(name);
  return made;
}

void SkeletonScene::AddKind(GameObject& object, const std::string& kind) {
  if (!kinds_done_.insert({object.Name(), kind}).second) return;
  auto maker = makers_.find(kind);
  if (maker != makers_.end()) {
    maker->second(object);
    return;
  }
  // The maker of another kind may have given the object this one already.
  if (object.GetComponent(kind) != nullptr) return;
  if (object.AddComponent(kind) == nullptr)
    Log::Warning(
        Str("Skeleton scene: '", object.Name(), "' gets no component of kind '", kind, "'"));
}

GameObject* SkeletonScene::Find(const std::string& name) const {
  auto found = objects_.find(name);
  return found != objects_.end() ? found->second : nullptr;
}

std::string SkeletonScene::ToSceneFile(const Scene& scene) {
  return SceneFile::Write(scene).dump(2);
}

}  // namespace engine
