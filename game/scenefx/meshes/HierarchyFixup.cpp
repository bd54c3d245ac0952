#include "game/scenefx/meshes/HierarchyFixup.h"

#include <cxxabi.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace cindral {
namespace {

using engine::Component;
using engine::GameObject;
using engine::Log;
using engine::Str;
using engine::Transform;

// What the prefab brings of these is what the replacement is for (its pose, its look): the
// prefab's own stand for the old ones and nothing is copied onto them.
constexpr const char* kPrefabOwnedTypes[] = {"Transform", "MeshFilter", "Renderer"};

// The n-th component of exactly that type on the object, or null.
Component* NthOfType(GameObject* object, const engine::TypeInfo* type, int nth) {
  for (const auto& c : object->Components())
    if (!c->IsDestroyed() && c->Type() == type && nth-- == 0) return c.get();
  return nullptr;
}

template <size_t N>
bool IsAny(const engine::TypeInfo* type, const char* const (&names)[N]) {
  for (const char* name : names)
    if (type->IsA(name)) return true;
  return false;
}

bool IsEngineComponent(const Component& c) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name != nullptr && std::string_view(name.get()).starts_with("engine::");
}

// The only child of that name; two or more are an error and count as none.
GameObject* FindUniqueChild(GameObject* parent, const std::string& name) {
  GameObject* found = nullptr;
  int count = 0;
  for (const auto& child : parent->Children()) {
    if (child->IsDestroyed() || child->Name() != name) continue;
    found = child.get();
    ++count;
  }
  if (count > 1) {
    Log::Error(Str("Replacing: '", parent->Path(), "' has ", count, " children named '", name,
                   "'; none of them is matched"),
               parent);
    return nullptr;
  }
  return found;
}

GameObject* MakeEmptyLike(const GameObject* like, GameObject* parent) {
  GameObject* made = GameObject::Create(like->Name(), parent->GetTransform());
  if (made == nullptr) return nullptr;
  made->SetTag(like->Tag());
  const Transform* from = like->GetTransform();
  Transform* to = made->GetTransform();
  to->SetLocalPosition(from->LocalPosition());
  to->SetLocalRotation(from->LocalRotation());
  to->SetLocalScale(from->LocalScale());
  return made;
}

void CopyFields(const Component& from, Component& to, bool with_properties) {
  const engine::TypeInfo* type = from.Type();
  if (type == nullptr) return;
  for (const engine::FieldInfo* field : type->AllFields()) {
    if (!field->set || !field->get) continue;
    if (!field->IsSerialized() && !with_properties) continue;
    field->set(to, field->get(from));
  }
}

}  // namespace

void HierarchyFixup::ReplaceAll() {
  replaced_ = 0;
  failed_ = 0;
  dropped_.clear();
  lost_.clear();
  if (prefab_.Get() == nullptr) {
    Log::Error("HierarchyFixup: no prefab to replace with", GetGameObject());
    return;
  }
  target_ = Replace(target_.Get());
  for (auto& t : targets_) t = Replace(t.Get());
}

GameObject* HierarchyFixup::Replace(GameObject* o) {
  GameObject* prefab = prefab_.Get();
  if (prefab == nullptr) {
    Log::Error("HierarchyFixup: no prefab to replace with", GetGameObject());
    return o;
  }
  if (o == nullptr) {
    GameObject* n = engine::Instantiate(prefab, GetTransform());
    if (n != nullptr) {
      n->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
      n->GetTransform()->SetLocalRotation(engine::Quaternion::Identity());
    }
    return n;
  }
  map_.clear();
  visited_.clear();
  Transform* place = o->GetTransform();
  // Made under the original first, so it lands in the same (possibly never-woken) scene, then
  // moved beside it.
  GameObject* n = engine::Instantiate(prefab, place->Position(), place->Rotation(), place);
  if (n == nullptr) {
    ++failed_;
    return o;
  }
  // Scene files name objects by path, so the replacement keeps the old name: references
  // written as paths stay unambiguous when several siblings are replaced by one prefab.
  n->SetName(o->Name());
  n->GetTransform()->SetParent(place->Parent(), true);
  n->GetTransform()->SetSiblingIndex(place->GetSiblingIndex() + 1);
  // The old local pose exactly: the world pose passed through two parents drifts in the last
  // digits.
  n->GetTransform()->SetLocalPosition(place->LocalPosition());
  n->GetTransform()->SetLocalRotation(place->LocalRotation());
  try {
    MakeTaggedChildren(o, n);
    CopyHierarchy(o, n);
    if (fix_references_) RepairAll(n);
    RecordLosses(o);
  } catch (const FixupError& e) {
    Log::Error(Str("Replacing failed: '", o->Path(), "' is kept: ", e.what()), o);
    engine::DestroyImmediate(n);
    map_.clear();
    visited_.clear();
    ++failed_;
    return o;
  }
  engine::DestroyImmediate(o);
  map_.clear();
  visited_.clear();
  ++replaced_;
  return n;
}

void HierarchyFixup::MakeTaggedChildren(GameObject* from, GameObject* to) {
  for (const auto& child : from->Children()) {
    if (child->IsDestroyed()) continue;
    GameObject* counterpart = nullptr;
    for (const auto& c : to->Children())
      if (!c->IsDestroyed() && c->Name() == child->Name()) counterpart = c.get();
    if (counterpart == nullptr) {
      if (child->CompareTag(kKeepTag)) MakeEmptyLike(child.get(), to);
      continue;
    }
    MakeTaggedChildren(child.get(), counterpart);
  }
}

void HierarchyFixup::CopyHierarchy(GameObject* from, GameObject* to) {
  to->SetLayer(from->Layer());
  map_[from] = to;
  // The n-th old component of a type goes onto the n-th of the copy: references name a
  // component by its type, so a second one of a type beside the prefab's could never be named.
  std::unordered_map<const engine::TypeInfo*, int> seen;
  for (const auto& c : from->Components())
    if (!c->IsDestroyed()) CopyComponent(c.get(), to, seen[c->Type()]++);
  for (const auto& child : from->Children()) {
    if (child->IsDestroyed()) continue;
    GameObject* counterpart = FindUniqueChild(to, child->Name());
    if (counterpart == nullptr && child->CompareTag(kKeepTag)) {
      Log::Error(Str("Replacing: the kept child '", child->Path(), "' had no place; it is made"),
                 child.get());
      counterpart = MakeEmptyLike(child.get(), to);
    }
    if (counterpart == nullptr) continue;
    // A child matched by name keeps its own place, as the replaced object does.
    counterpart->GetTransform()->SetLocalPosition(child->GetTransform()->LocalPosition());
    counterpart->GetTransform()->SetLocalRotation(child->GetTransform()->LocalRotation());
    CopyHierarchy(child.get(), counterpart);
  }
}

void HierarchyFixup::CopyComponent(Component* c, GameObject* to, int nth) {
  const engine::TypeInfo* type = c->Type();
  if (type == nullptr)
    throw FixupError("one of its components has a type no file can name, so it cannot be copied");
  if (to == nullptr) {
    Log::Error(Str("Replacing: no object to copy the component '", c->TypeName(), "' onto"));
    return;
  }
  if (type->IsA("Transform")) {
    map_[c] = to->GetTransform();
    return;
  }
  if (IsAny(type, kPrefabOwnedTypes)) {
    Component* own = NthOfType(to, type, nth);
    if (own == nullptr) own = NthOfType(to, type, 0);
    if (own != nullptr) {
      map_[c] = own;
      return;
    }
  }
  Component* copy = NthOfType(to, type, nth);
  if (copy == nullptr) copy = to->AddComponent(type->Name());
  if (copy == nullptr)
    throw FixupError(
        Str("the component '", type->Name(), "' cannot be added to '", to->Path(), "'"));
  map_[c] = copy;
  // The engine's own components keep their settings in properties too.
  CopyFields(*c, *copy, IsEngineComponent(*c));
}

void HierarchyFixup::RepairAll(GameObject* replaced) {
  if (GameObject* root = reference_root_.Get()) {
    Repair(root);
    return;
  }
  engine::Scene* scene = replaced->GetScene();
  if (scene == nullptr) return;
  for (GameObject* root : scene->GetRootGameObjects()) Repair(root);
  // This tool's own list of targets is moved on by ReplaceAll itself.
}

void HierarchyFixup::Repair(GameObject* object) {
  if (object == nullptr || object->IsDestroyed() || !visited_.insert(object).second) return;
  for (const auto& c : object->Components()) {
    if (c->IsDestroyed() || c.get() == this) continue;
    const engine::TypeInfo* type = c->Type();
    if (type == nullptr) continue;
    for (const engine::FieldInfo* field : type->AllFields()) {
      if (!field->IsSerialized() || !field->get || !field->set) continue;
      if (field->type.kind != engine::FieldKind::kObjectRef &&
          field->type.kind != engine::FieldKind::kList &&
          field->type.kind != engine::FieldKind::kStruct)
        continue;
      engine::Variant value = field->get(*c);
      engine::Variant mapped = engine::RemapReferences(value, map_);
      if (!(mapped == value)) field->set(*c, mapped);
    }
  }
  for (const auto& child : object->Children()) Repair(child.get());
}

namespace {

std::string Describe(const engine::Object* o) {
  if (const auto* go = dynamic_cast<const GameObject*>(o)) return go->Path();
  if (const auto* c = dynamic_cast<const Component*>(o)) {
    if (c->GetGameObject() == nullptr) return c->TypeName();
    // An object's transform stands for the object.
    if (c == c->GetGameObject()->GetTransform()) return c->GetGameObject()->Path();
    return Str(c->GetGameObject()->Path(), "#", c->TypeName());
  }
  return o->Name();
}

// Every reference in the value to an object of `gone`, with where in the value it sits.
void FindGone(const engine::Variant& v, const std::unordered_set<const engine::Object*>& gone,
              const std::string& where,
              std::vector<std::pair<std::string, const engine::Object*>>& out) {
  if (v.GetKind() == engine::Variant::Kind::kObject) {
    const engine::Object* o = v.AsObject();
    if (o != nullptr && gone.count(o) != 0) out.emplace_back(where, o);
  } else if (const engine::VariantList* list = v.AsList()) {
    for (size_t i = 0; i < list->size(); ++i)
      FindGone((*list)[i], gone, Str(where, "[", i, "]"), out);
  } else if (const engine::VariantMap* map = v.AsMap()) {
    for (const auto& [key, item] : *map) FindGone(item, gone, Str(where, ".", key), out);
  }
}

}  // namespace

// What is about to go with the old object: its objects that nothing of the replacement stands
// for, and every reference still naming one of its objects or components, which destroying it
// leaves empty.
void HierarchyFixup::RecordLosses(GameObject* old) {
  std::unordered_set<const engine::Object*> gone;
  std::vector<GameObject*> open{old};
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    gone.insert(o);
    if (o != old && map_.count(o) == 0) dropped_.push_back(o->Path());
    for (const auto& c : o->Components()) gone.insert(c.get());
    // Reversed onto the stack, so the objects are named in the order of the hierarchy.
    const auto& children = o->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      if (!(*child)->IsDestroyed()) open.push_back(child->get());
  }
  engine::Scene* scene = old->GetScene();
  if (scene == nullptr) return;
  open.clear();
  for (GameObject* root : scene->GetRootGameObjects()) open.push_back(root);
  std::vector<std::pair<std::string, const engine::Object*>> found;
  while (!open.empty()) {
    GameObject* o = open.back();
    open.pop_back();
    if (o == nullptr || o->IsDestroyed() || gone.count(o) != 0) continue;
    for (const auto& c : o->Components()) {
      if (c->IsDestroyed() || c.get() == this || c->Type() == nullptr) continue;
      for (const engine::FieldInfo* field : c->Type()->AllFields()) {
        if (!field->IsSerialized() || !field->get) continue;
        found.clear();
        FindGone(field->get(*c), gone, field->name, found);
        for (const auto& [where, target] : found)
          lost_.push_back({Str(Describe(c.get()), " field '", where, "'"), Describe(target),
                           map_.count(target) == 0});
      }
    }
    for (const auto& child : o->Children()) open.push_back(child.get());
  }
}

void HierarchyFixup::RegisterType(engine::TypeBuilder<HierarchyFixup>& t) {
  t.Base<engine::Behaviour>()
      .Field("Prefab", &HierarchyFixup::prefab_)
      .Field("Target", &HierarchyFixup::target_)
      .Field("Targets", &HierarchyFixup::targets_)
      .Field("FixReferences", &HierarchyFixup::fix_references_)
      .Field("ReferenceRoot", &HierarchyFixup::reference_root_);
}

}  // namespace cindral
