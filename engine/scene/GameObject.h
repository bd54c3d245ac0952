#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;
class Transform;

// A scene object: a name, an active flag, a layer and a tag, its components (the Transform
// first) and its children, which it owns.
class GameObject : public Object {
 public:
  ~GameObject() override;

  // Creates a root object in the active scene and returns it (owned by the scene).
  static GameObject* Create(std::string name = "New Game Object");
  // Creates a child of parent (or a root when parent is null).
  static GameObject* Create(std::string name, Transform* parent);
  // Creates a root object in the given scene.
  static GameObject* CreateIn(Scene* scene, std::string name);

  Transform* GetTransform() const { return transform_; }
  Scene* GetScene() const { return scene_; }

  bool ActiveSelf() const { return active_self_; }
  bool ActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  // Hierarchy (Transform offers the same with transforms).
  GameObject* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  // "/Root/Child/Leaf": names from the root, each preceded by a slash.
  std::string Path() const;

  // Components, exact type or derived from it.
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // In this object and its descendants, depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const;
  // In this object and its ancestors.
  template <class T>
  T* GetComponentInParent(bool include_inactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInParent(bool include_inactive = false) const;

  // By registered type name (the type or any type derived from it).
  Component* GetComponent(std::string_view type_name) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* AddComponent();
  // By registered type name; null (with an error logged) for an unknown or abstract type.
  Component* AddComponent(std::string_view type_name);
  // Takes a component made elsewhere (the scene loader and Instantiate use it).
  Component* AddComponent(std::unique_ptr<Component> component);

  // Calls the method on every component of this object that has it, disabled ones included;
  // nothing happens on an inactive object. A missing receiver is an error only when required.
  void SendMessage(std::string_view method, const Variant& argument = Variant(),
                   SendMessageOptions options = SendMessageOptions::kRequireReceiver) const;
  void SendMessageWithoutArgument(std::string_view method, SendMessageOptions options) const;
  // The same on this object and every active descendant.
  void BroadcastMessage(std::string_view method, const Variant& argument = Variant(),
                        SendMessageOptions options = SendMessageOptions::kRequireReceiver) const;

  // The first active object with that name in any loaded scene, or the object at a path
  // ("/Root/Child" or "Root/Child"); null when none.
  static GameObject* Find(std::string_view name_or_path);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  static void RegisterType(TypeBuilder<GameObject>& t);

 private:
  friend class Transform;
  friend class Scene;
  friend class World;
  friend class SceneSystem;
  friend class ObjectFactory;

  explicit GameObject(std::string name);

  void AttachComponent(Component* component);
  // Sets the flag and refreshes what its behaviours cache of it.
  void SetActiveInHierarchy(bool active);
  // A kind of Transform (the interface's rect transform) takes the plain one's place with its
  // local pose; the plain one is destroyed. Returns the new transform.
  Transform* ReplaceTransform(std::unique_ptr<Transform> replacement);
  bool DeliverMessage(std::string_view method, const Variant& argument, bool has_argument) const;
  void SetSceneRecursive(Scene* scene);

  template <class T, class F>
  void VisitChildrenComponents(bool include_inactive, F&& f) const;

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;  // true once placed in a loaded scene and active
  bool destroy_requested_ = false;
};

// ---- template definitions ----

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T, class F>
void GameObject::VisitChildrenComponents(bool include_inactive, F&& f) const {
  if (!include_inactive && !active_in_hierarchy_) return;
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (!f(t)) return;
    }
  }
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    child->VisitChildrenComponents<T>(include_inactive, f);
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool include_inactive) const {
  // Depth first; stop at the first hit.
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (child->IsDestroyed()) continue;
    if (T* found = child->GetComponentInChildren<T>(include_inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<T*> out;
  VisitChildrenComponents<T>(include_inactive, [&out](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool include_inactive) const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!include_inactive && !o->active_in_hierarchy_) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool include_inactive) const {
  std::vector<T*> out;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!include_inactive && !o->active_in_hierarchy_) continue;
    for (T* t : o->GetComponents<T>()) out.push_back(t);
  }
  return out;
}

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AddComponent(std::unique_ptr<Component>(MakeObject<T>())));
}

template <class T>
T* Component::GetComponent() const {
  return game_object_ ? game_object_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
  return game_object_ ? game_object_->GetComponents<T>() : std::vector<T*>();
}
template <class T>
T* Component::GetComponentInChildren(bool include_inactive) const {
  return game_object_ ? game_object_->GetComponentInChildren<T>(include_inactive) : nullptr;
}
template <class T>
T* Component::GetComponentInParent(bool include_inactive) const {
  return game_object_ ? game_object_->GetComponentInParent<T>(include_inactive) : nullptr;
}

}  // namespace engine
