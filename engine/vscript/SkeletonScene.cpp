/*
 * Fills a scene with the objects and components that a graph's binding table names, and writes
 * scenes out as text. Build walks the table and its nested graphs, Ensure finds or makes each
 * object by name, and AddKind gives it components. Adopt enters existing objects in the same name
 * map, so it has to run before Build for bindings to use them. The map holds plain pointers, so
 * the objects must outlive the skeleton's use of them. The compact writer strips defaults from the
 * full JSON form.
 */
#include "engine/vscript/SkeletonScene.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldJson.h"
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
  // A later maker for the same kind replaces the earlier one. Set makers before Build, which looks
  // them up as it goes.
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
  // A graph without a table adds nothing.
  if (GraphTable* table = graph.Table()) BuildTable(scene, *table);
}

// Handles the bindings first, then the names that lists look up, then the nested graphs. This
// order lets a binding decide an object's parent and kind before a mere lookup could make it at
// the root.
void SkeletonScene::BuildTable(Scene* scene, const GraphTable& table) {
  for (const GraphTable::Binding& binding : table.Bindings()) {
    const BoundObject<>& object = *binding.object;
    if (object.BindsScriptMaster()) {
      std::string name(ScriptMaster::kObjectName);
      // The master is made once, at the root, and only when its name is not yet known, so one that
      // was adopted or made for an earlier graph stays as it is.
      if (objects_.count(name) == 0) {
        GameObject* master = Ensure(scene, name, std::string());
        master->AddComponent<ScriptMasterComponent>()->SetPrimary(true);
      }
      continue;
    }
    const std::string& name = object.BindingName();
    // Another scene's object is that scene's to hold.
    if (name.empty() || left_out_.count(name) != 0 || binding.elsewhere) continue;
    GameObject* made = Ensure(scene, name, binding.parent);
    if (made == nullptr || without_component_.count(name) != 0) continue;
    // Holds only when the binding's own kind is the event component itself. Kinds listed in also
    // are added regardless.
    bool left_to_graph = binding.events != nullptr && binding.events->IsEventComponent() &&
                         binding.kind == binding.events->ClassName();
    if (!binding.kind.empty() && !left_to_graph) AddKind(*made, binding.kind);
    for (const std::string& kind : binding.also) AddKind(*made, kind);
  }
  // Objects a bound list looks up; one a binding already made keeps its own kind.
  for (const GraphTable::Variable& variable : table.Variables()) {
    for (const std::string& name : variable.looked_up) {
      // A known name is skipped altogether, so the list's kind is not added to it.
      if (name.empty() || left_out_.count(name) != 0 || objects_.count(name) != 0) continue;
      GameObject* made = Ensure(scene, name, std::string());
      if (made != nullptr && without_component_.count(name) == 0 && !variable.object_kind.empty())
        AddKind(*made, variable.object_kind);
    }
  }
  // Nested tables share the same name map, so an inner graph that binds a name used outside gets
  // the same object.
  for (const GraphTable::Nested& nested : table.NestedGraphs())
    if (GraphTable* inner = nested.graph->Table()) BuildTable(scene, *inner);
}

// Returns the one object for a name, making it if needed. An object that exists is never moved: if
// Cup stands under Shelf and is later bound under Table, it stays under Shelf and a clash is
// recorded.
GameObject* SkeletonScene::Ensure(Scene* scene, const std::string& name,
                                  const std::string& parent) {
  auto found = objects_.find(name);
  if (found != objects_.end()) {
    GameObject* held = found->second->Parent();
    std::string held_under = held != nullptr ? held->Name() : std::string();
    // A binding disagrees only if it names a usable parent. An empty parent, the object's own name
    // or a left-out parent asks for nothing.
    if (!parent.empty() && parent != name && left_out_.count(parent) == 0 && held_under != parent)
      Clash(Str("'", name, "' is bound under '", parent, "' but stands under '",
                held_under.empty() ? std::string("the scene") : held_under, "'"));
    return found->second;
  }
  GameObject* made = nullptr;
  if (!parent.empty() && parent != name && left_out_.count(parent) == 0) {
    // The parent may not have been bound yet, so it is made first, at the root. Should its own
    // binding later name a parent, that counts as a clash.
    GameObject* holder = Ensure(scene, parent, std::string());
    made = GameObject::Create(name, holder->GetTransform());
  } else {
    made = GameObject::CreateIn(scene, name);
  }
  // Entered after the parent's own call has returned, so a parent made on the way comes before its
  // child in made_.
  objects_[name] = made;
  made_.push_back(name);
  return made;
}

void SkeletonScene::AddKind(GameObject& object, const std::string& kind) {
  // Each pair of object name and kind is handled once, even across several graphs, so a maker
  // doesn't run twice and a kind that failed isn't tried or reported again.
  if (!kinds_done_.insert({object.Name(), kind}).second) return;
  // An object that has the kind already is used as it stands: the scene's own object carries
  // its level data, or the maker of another kind gave it this one.
  if (object.GetComponent(kind) != nullptr) return;
  // A maker takes full charge of the kind: what it adds is not checked, and the registered type is
  // not added as well.
  auto maker = makers_.find(kind);
  if (maker != makers_.end()) {
    maker->second(object);
    return;
  }
  if (object.AddComponent(kind) == nullptr)
    Log::Warning(
        Str("Skeleton scene: '", object.Name(), "' gets no component of kind '", kind, "'"));
}

// Takes in the scene's objects from the roots down. Running it again is harmless, as an object
// already known under its own name is no clash.
void SkeletonScene::Adopt(const Scene& scene) {
  for (const auto& root : scene.Roots())
    if (!root->IsDestroyed()) AdoptObject(*root);
}

void SkeletonScene::AdoptObject(GameObject& object) {
  // The first object of a name keeps it. A second one is reported with its path, as the name alone
  // can't tell them apart, and its children are still taken in.
  if (!objects_.emplace(object.Name(), &object).second) {
    if (objects_[object.Name()] != &object)
      Clash(Str("two objects are named '", object.Name(), "' (", object.Path(), ")"));
  } else {
    made_.push_back(object.Name());
  }
  // A destroyed child is skipped together with everything below it.
  for (const auto& child : object.Children())
    if (!child->IsDestroyed()) AdoptObject(*child);
}

void SkeletonScene::Clash(std::string text) {
  // Logged before the text is moved into the list, since the move would leave it unspecified.
  Log::Warning(Str("Skeleton scene: ", text));
  clashes_.push_back(std::move(text));
}

// Knows only objects that were made or adopted here; for others it returns null, even if the scene
// holds them.
GameObject* SkeletonScene::Find(const std::string& name) const {
  auto found = objects_.find(name);
  return found != objects_.end() ? found->second : nullptr;
}

std::string SkeletonScene::ToSceneFile(const Scene& scene) {
  return SceneFile::Write(scene).dump(2);
}

namespace {

using nlohmann::json;

// The fields of a new component of the type, as the scene file writes them.
const json& DefaultFields(const std::string& type_name) {
  // Each type is created and written once, then served from here. Map entries stay put when others
  // are added, so the returned reference remains valid.
  static std::map<std::string, json> defaults;
  auto found = defaults.find(type_name);
  if (found != defaults.end()) return found->second;
  json fields = json::object();
  // An unknown type, or one that yields no object, has no defaults, so all its fields are kept in
  // the file.
  if (const TypeInfo* type = TypeRegistry::Global().Find(type_name)) {
    std::unique_ptr<Object> fresh = type->Create();
    if (fresh != nullptr) fields = FieldsToJson(*fresh, SceneFile::CodecFor(nullptr));
  }
  return defaults.emplace(type_name, std::move(fields)).first->second;
}

// Strips an object and its children in place of what equals a new object's values. Only equal
// values go: layer 0 is dropped and layer 3 stays.
void Trim(json& object) {
  auto drop_if = [&](const char* key, const json& value) {
    // The key is tested first because indexing a missing one would add it as null.
    if (object.contains(key) && object[key] == value) object.erase(key);
  };
  drop_if("active", true);
  drop_if("layer", 0);
  drop_if("tag", "Untagged");
  if (object.contains("transform")) {
    json& t = object["transform"];
    auto drop_from = [&](const char* key, const json& value) {
      if (t.contains(key) && t[key] == value) t.erase(key);
    };
    // JSON numbers compare by value across integer and floating point, so a written 0.0 matches
    // the 0 here.
    drop_from("position", json::array({0, 0, 0}));
    drop_from("rotation", json::array({0, 0, 0, 1}));
    drop_from("scale", json::array({1, 1, 1}));
    if (t.empty()) object.erase("transform");
  }
  // Indexing adds a missing list as null, which loops zero times, counts as empty and is erased
  // again below; a component's fields work the same way.
  for (json& component : object["components"]) {
    if (component.contains("enabled") && component["enabled"] == true) component.erase("enabled");
    json& fields = component["fields"];
    const json& defaults = DefaultFields(component["type"].get<std::string>());
    // Erasing returns the next position, so the loop advances only past fields that are kept.
    for (auto it = fields.begin(); it != fields.end();) {
      if (defaults.contains(it.key()) && defaults[it.key()] == it.value())
        it = fields.erase(it);
      else
        ++it;
    }
    if (fields.empty()) component.erase("fields");
  }
  if (object["components"].empty()) object.erase("components");
  // Children are trimmed before the list is tested, but a child is never removed, as it keeps at
  // least its name.
  for (json& child : object["children"]) Trim(child);
  if (object["children"].empty()) object.erase("children");
}

// Each object's and component's name or type first, so that a line reads from what it is.
nlohmann::ordered_json NameFirst(const json& value) {
  // The plain JSON type sorts its keys, so the order has to be rebuilt in the ordered type, level
  // by level.
  if (value.is_array()) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const json& element : value) list.push_back(NameFirst(element));
    return list;
  }
  // Numbers, strings, booleans and null pass between the two JSON types as text.
  if (!value.is_object()) return nlohmann::ordered_json::parse(value.dump());
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const char* key : {"name", "type"})
    if (value.contains(key)) object[key] = NameFirst(value[key]);
  // The remaining keys follow in the sorted order they already had, which keeps the output the
  // same from run to run.
  for (const auto& [key, element] : value.items())
    if (key != "name" && key != "type") object[key] = NameFirst(element);
  return object;
}

}  // namespace

// Works on the JSON written from the scene, so trimming leaves the scene itself alone.
std::string SkeletonScene::ToCompactSceneFile(const Scene& scene) {
  json full = SceneFile::Write(scene);
  // The outer frame is put together by hand because dump would lay the file out either wholly on
  // one line or fully indented. The name goes through dump so that its quotes are escaped.
  std::string out = Str("{\"name\": ", json(full["name"]).dump(), ", \"objects\": [");
  bool first = true;
  for (json& object : full["objects"]) {
    Trim(object);
    // The comma goes before every object but the first, so none trails at the end; a scene with no
    // roots gives an empty but valid list.
    out += Str(first ? "\n" : ",\n", NameFirst(object).dump());
    first = false;
  }
  return out + "\n]}\n";
}

}  // namespace engine
