/*
 * Turns the save fields of a component into a SavedState and writes them back, with object
 * references carried as path texts so they can outlive the objects. Capture runs SaveState first,
 * then fills the pairs through MarkedFields and ToStored. Restore goes the other way by field name
 * through FromStored, which resolves paths in the component's own scene before the other loaded
 * ones. Awake and OnDestroy keep the save manager informed of which components exist. The
 * per-class field lists are shared by all components: they sit in one cache behind a mutex, and
 * each component keeps a pointer to its list.
 */
#include "game/save/SaveableBehaviour.h"

#include <mutex>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/save/SaveManager.h"

namespace cindral {

using engine::Variant;

namespace {

// Allocated once and not freed, so the lock stays usable while other statics are torn down at
// exit.
std::mutex& CacheMutex() {
  static auto* mutex = new std::mutex();
  return *mutex;
}

// Names from the root down; a path that does not start at a root finds nothing.
std::vector<std::string> PathParts(const std::string& path) {
  // The size test also drops a bare "/". "/Lamp/Bulb" gives Lamp and Bulb.
  if (path.size() < 2 || path.front() != '/') return {};
  return engine::Split(std::string_view(path).substr(1), '/');
}

// Siblings may share a name, so every matching branch is tried.
engine::GameObject* FindActiveBelow(engine::GameObject* object,
                                    const std::vector<std::string>& parts, size_t index) {
  // `index` is the next name to match, so reaching the end means `object` is the one named by the
  // path. An inactive match returns null, which sends the caller on to the next sibling of that
  // name.
  if (index == parts.size()) return object->ActiveInHierarchy() ? object : nullptr;
  for (const auto& child : object->Children()) {
    if (child->IsDestroyed() || child->Name() != parts[index]) continue;
    if (engine::GameObject* found = FindActiveBelow(child.get(), parts, index + 1)) return found;
  }
  return nullptr;
}

// Reads parts[0], so `parts` must not be empty; FindByPath checks this.
engine::GameObject* FindActiveInScene(const engine::Scene& scene,
                                      const std::vector<std::string>& parts) {
  for (const auto& root : scene.Roots()) {
    if (root->IsDestroyed() || root->Name() != parts[0]) continue;
    if (engine::GameObject* found = FindActiveBelow(root.get(), parts, 1)) return found;
  }
  return nullptr;
}

// The stored form of a captured value: references become path texts, recursively.
Variant ToStored(const Variant& value, const SaveableBehaviour& owner, const std::string& field) {
  switch (value.GetKind()) {
    case Variant::Kind::kObject: {
      engine::Object* object = value.AsObject();
      // An empty reference still gets a pair, so a restore clears the field instead of leaving
      // whatever it holds by then.
      if (object == nullptr) return Variant(std::string(SaveableBehaviour::kNullPath));
      if (auto* go = dynamic_cast<engine::GameObject*>(object))
        return Variant(SaveableBehaviour::GetHierarchyPath(go));
      if (auto* component = dynamic_cast<engine::Component*>(object))
        return Variant(SaveableBehaviour::GetComponentPath(component));
      engine::Log::Warning(engine::Str("The saved field ", field,
                                       " refers to an asset; asset references are not saved"),
                           &owner);
      // The asset reference is stored as missing, so a restore empties this field.
      return Variant(std::string(SaveableBehaviour::kNullPath));
    }
    case Variant::Kind::kList: {
      engine::VariantList list;
      for (const Variant& item : *value.AsList()) list.push_back(ToStored(item, owner, field));
      return Variant(std::move(list));
    }
    case Variant::Kind::kMap: {
      engine::VariantMap map;
      for (const auto& [name, item] : *value.AsMap())
        map.emplace_back(name, ToStored(item, owner, field));
      return Variant(std::move(map));
    }
    default:
      return value;
  }
}

// The value to assign from a stored one: path texts of reference fields are looked up.
bool FromStored(const engine::FieldType& type, const Variant& stored, const engine::Scene* scene,
                Variant& out) {
  // The declared field type decides, not the stored value: a path is plain text in the record, and
  // a string field that holds "/Lamp" must come back as text while a reference field must be
  // looked up.
  switch (type.kind) {
    case engine::FieldKind::kObjectRef: {
      if (stored.IsNull()) {
        out = Variant();
        return true;
      }
      if (stored.GetKind() != Variant::Kind::kString) return false;
      const std::string path = stored.AsString();
      engine::Object* found = nullptr;
      if (!SaveableBehaviour::IsNullPath(path)) {
        if (path.find('#') != std::string::npos)
          found = SaveableBehaviour::FindComponentByPath(path, scene);
        else
          found = SaveableBehaviour::FindByPath(path, scene);
      }
      // A path that finds nothing is not a misfit: the field is set to empty and the call
      // succeeds.
      out = found != nullptr ? Variant(found) : Variant();
      return true;
    }
    case engine::FieldKind::kList: {
      if (stored.IsNull() || type.element == nullptr) {
        out = stored;
        return true;
      }
      const engine::VariantList* list = stored.AsList();
      if (list == nullptr) return false;
      engine::VariantList converted;
      converted.reserve(list->size());
      for (const Variant& item : *list) {
        Variant v;
        // One item that does not fit rejects the whole list, so no shortened or shifted list
        // reaches the field.
        if (!FromStored(*type.element, item, scene, v)) return false;
        converted.push_back(std::move(v));
      }
      out = Variant(std::move(converted));
      return true;
    }
    case engine::FieldKind::kStruct: {
      const engine::VariantMap* map = stored.AsMap();
      if (map == nullptr || type.struct_info == nullptr) return false;
      engine::VariantMap converted;
      for (const auto& [name, item] : *map) {
        const engine::FieldType* member = nullptr;
        for (const auto& f : type.struct_info->fields)
          if (f.name == name) member = &f.type;
        // A member the struct does not know is passed on unconverted under its own name.
        Variant v = item;
        if (member != nullptr && !FromStored(*member, item, scene, v)) return false;
        converted.emplace_back(name, std::move(v));
      }
      out = Variant(std::move(converted));
      return true;
    }
    default:
      out = stored;
      return true;
  }
}

}  // namespace

void SaveableBehaviour::Awake() {
  if (!engine::Application::IsPlaying() || !ShouldSave()) return;
  // The component is only pending here; the manager's flush later hands it to the registration of
  // the scene it is in.
  SaveManager::RegisterPending(this);
  // The pointer stays valid because cached lists are not changed or erased, and an unordered_map
  // keeps its elements in place when it grows.
  marked_fields_ = &MarkedFields(Type());
}

void SaveableBehaviour::OnDestroy() {
  if (!engine::Application::IsPlaying()) return;
  // ShouldSave is not asked here, since its answer may have changed after the component was
  // registered.
  SaveManager::Unregister(this);
}

std::unique_ptr<SavedState> SaveableBehaviour::CreateSavedState() {
  return std::make_unique<SavedState>();
}

std::unique_ptr<SavedState> SaveableBehaviour::CaptureState() {
  std::unique_ptr<SavedState> state = CreateSavedState();
  // A subclass may return no record, and the caller then gets null.
  if (state == nullptr) return nullptr;
  state->object_name = GetGameObject()->Name();
  state->type_name = TypeName();
  SaveState(*state);
  // Drops any pairs SaveState added, so extra data has to live in members of the subclass's own
  // record.
  state->fields.clear();
  // The pointer is null when Awake stopped early, as it does when ShouldSave was false, or has not
  // run.
  const auto& fields = marked_fields_ != nullptr ? *marked_fields_ : MarkedFields(Type());
  state->fields.reserve(fields.size());
  for (const engine::FieldInfo* field : fields)
    state->fields.emplace_back(field->name, ToStored(field->get(*this), *this, field->name));
  return state;
}

void SaveableBehaviour::RestoreMarkedFields(const SavedState& state) {
  const engine::TypeInfo* type = Type();
  if (type == nullptr) return;
  const engine::Scene* scene = GetGameObject()->GetScene();
  // Walks the record and not the class, so a field added after the save was made keeps its current
  // value.
  for (const auto& [name, stored] : state.fields) {
    const engine::FieldInfo* field = type->FindField(name);
    if (field == nullptr) continue;  // removed since the save was made
    Variant value;
    // The setter is reached only after a successful conversion. A refusal skips this one pair and
    // the loop goes on.
    if (!FromStored(field->type, stored, scene, value) || !field->set(*this, value)) {
      engine::Log::Warning(engine::Str("The saved value of ", name, " (", stored.ToString(),
                                       ") does not fit the field; it is skipped"),
                           this);
    }
  }
}

std::string SaveableBehaviour::SaveKey() const { return GetGameObject()->Name() + TypeName(); }

// Must join the same two names in the same order as SaveKey, or records no longer match their
// components.
std::string SaveableBehaviour::KeyOfState(const SavedState& state) {
  return state.object_name + state.type_name;
}

std::string SaveableBehaviour::GetHierarchyPath(const engine::GameObject* object) {
  if (!engine::IsAlive(object)) return kNullPath;
  return object->Path();
}

std::string SaveableBehaviour::GetComponentPath(const engine::Component* component) {
  if (!engine::IsAlive(component) || !engine::IsAlive(component->GetGameObject())) return kNullPath;
  return GetHierarchyPath(component->GetGameObject()) + "#" + component->TypeName();
}

engine::GameObject* SaveableBehaviour::FindByPath(const std::string& path) {
  return FindByPath(path, nullptr);
}

engine::GameObject* SaveableBehaviour::FindByPath(const std::string& path,
                                                  const engine::Scene* first) {
  if (IsNullPath(path)) return nullptr;
  std::vector<std::string> parts = PathParts(path);
  if (parts.empty()) return nullptr;
  // Two loaded scenes may each have a "/Door"; the preferred scene's one wins if it is active.
  if (first != nullptr) {
    if (engine::GameObject* found = FindActiveInScene(*first, parts)) return found;
  }
  engine::World* world = engine::World::Current();
  if (world == nullptr) return nullptr;
  for (engine::Scene* scene : world->Scenes().AllScenes()) {
    if (scene == first) continue;
    if (engine::GameObject* found = FindActiveInScene(*scene, parts)) return found;
  }
  return nullptr;
}

engine::Component* SaveableBehaviour::FindComponentByPath(const std::string& path,
                                                          const engine::Scene* first) {
  if (IsNullPath(path)) return nullptr;
  // The last '#' divides object from type: "/Lamp/Bulb#Counter" gives "/Lamp/Bulb" and "Counter".
  size_t hash = path.rfind('#');
  if (hash == std::string::npos) return nullptr;
  engine::GameObject* object = FindByPath(path.substr(0, hash), first);
  if (object == nullptr) return nullptr;
  return object->GetComponent(std::string_view(path).substr(hash + 1));
}

bool SaveableBehaviour::IsNullPath(const std::string& path) {
  return path.empty() || path == kNullPath;
}

const std::vector<const engine::FieldInfo*>& SaveableBehaviour::MarkedFields(
    const engine::TypeInfo* type) {
  static auto* cache =
      new std::unordered_map<const engine::TypeInfo*, std::vector<const engine::FieldInfo*>>();
  // Held while a missing list is built, so two threads cannot build the same entry. Callers read
  // the returned list without the lock, which relies on entries staying unchanged once added.
  std::lock_guard<std::mutex> lock(CacheMutex());
  auto it = cache->find(type);
  if (it != cache->end()) return it->second;
  std::vector<const engine::FieldInfo*> marked;
  // A null type gets an empty list, cached under the null key.
  if (type != nullptr) {
    for (const engine::FieldInfo* field : type->AllFields())
      if (field->IsSaved()) marked.push_back(field);
  }
  return cache->emplace(type, std::move(marked)).first->second;
}

void SaveableBehaviour::RegisterType(engine::TypeBuilder<SaveableBehaviour>& t) {
  // A plain field, not a save field: capture leaves it out, but RestoreMarkedFields writes it if a
  // record carries a pair of that name.
  t.Base<engine::Behaviour>().Field("loadOrder", &SaveableBehaviour::load_order_);
}

}  // namespace cindral
