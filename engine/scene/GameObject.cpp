/*
 * Builds scene objects, keeps their components and children, and delivers messages and name
 * lookups over the resulting tree. A new object gets its Transform in the constructor, then its
 * scene and owner, and only then is it handed to the current World for activation, so its links
 * are in place by that time. Parents own children and objects own components through unique_ptr;
 * the raw parent, scene and transform pointers only refer. Activation, component start-up and
 * burial of replaced parts go through World, and many paths still work in reduced form when there
 * is none. Searches and broadcasts walk depth first with explicit stacks or recursion and skip
 * destroyed objects.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSearch.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
  auto transform = std::make_unique<Transform>();
  transform_ = transform.get();
  transform->game_object_ = this;
  // Marked by hand, so AttachComponent would return early for this transform and its OnAttached is
  // not called from here.
  transform->attached_ = true;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components, so nothing outlives what it is attached to.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name) { return Create(std::move(name), nullptr); }

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // A destroyed parent counts as no parent: the object then becomes a root of the world's default
  // scene.
  if (parent != nullptr && !parent->IsDestroyed()) {
    GameObject* parent_object = parent->GetGameObject();
    // The constructor is private, which std::make_unique cannot reach, hence the plain new.
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->parent_ = parent_object;
    raw->SetSceneRecursive(parent_object->scene_);
    parent_object->children_.push_back(std::move(object));
    // Under an inactive parent the child keeps active_self_ true but stays inactive in the
    // hierarchy.
    if (parent_object->active_in_hierarchy_) {
      if (World* world = World::Current()) world->ActivateHierarchy(raw);
    }
    return raw;
  }
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("GameObject::Create needs a World");
    return nullptr;
  }
  return CreateIn(world->DefaultScene(), std::move(name));
}

GameObject* GameObject::CreateIn(Scene* scene, std::string name) {
  if (scene == nullptr) {
    Log::Error("GameObject::CreateIn was given no scene");
    return nullptr;
  }
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = scene;
  scene->AddRoot(std::move(object));
  // In a scene that is not loaded yet the object is only stored, with active_in_hierarchy_ still
  // false.
  if (scene->IsLoaded()) {
    if (World* world = World::Current()) world->ActivateHierarchy(raw);
  }
  return raw;
}

// Separates the object's own flag from its effective state. The own flag changes even when an
// ancestor is inactive or there is no World; the hierarchy is only walked when the effective state
// has to flip. Switching on a child of an inactive parent therefore just records the wish.
void GameObject::SetActive(bool active) {
  if (IsDestroyed() || active_self_ == active) return;
  active_self_ = active;
  // A root has no parent to ask, so its scene being loaded takes that role.
  bool parent_active = parent_ != nullptr ? parent_->active_in_hierarchy_
                                          : (scene_ != nullptr && scene_->IsLoaded());
  World* world = World::Current();
  if (world == nullptr) return;
  if (active && parent_active && !active_in_hierarchy_) {
    world->ActivateHierarchy(this);
  } else if (!active && active_in_hierarchy_) {
    world->DeactivateHierarchy(this);
  }
}

void GameObject::SetLayer(int layer) {
  // Both ends are valid: 0 and 31 are stored, while -1 or 32 is logged and the old layer stays.
  if (layer < 0 || layer > 31) {
    Log::Error(Str("A game object can only be in one layer. The layer needs to be in the range "
                   "[0...31], not ",
                   layer),
               this);
    return;
  }
  layer_ = layer;
}

std::string GameObject::Path() const {
  // Gathered leaf first and joined once: a deep object's path costs its length, not its square.
  std::vector<const GameObject*> chain;
  size_t length = 0;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    chain.push_back(o);
    // One extra character per name for its slash: Root and Child give 1 + 4 + 1 + 5 = 11, the
    // length of "/Root/Child".
    length += 1 + o->Name().size();
  }
  std::string path;
  path.reserve(length);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    path += '/';
    path += (*it)->Name();
  }
  return path;
}

Component* GameObject::GetComponent(std::string_view type_name) const {
  for (const auto& c : components_) {
    if (c->IsDestroyed()) continue;
    // A component without type information cannot be matched by name and is passed over.
    const TypeInfo* type = c->Type();
    if (type != nullptr && type->IsA(type_name)) return c.get();
  }
  return nullptr;
}

Component* GameObject::AddComponent(std::string_view type_name) {
  const TypeInfo* type = TypeRegistry::Global().Find(type_name);
  if (type == nullptr) {
    Log::Error(Str("AddComponent: unknown type '", type_name, "'"), this);
    return nullptr;
  }
  std::unique_ptr<Object> made = type->Create();
  // A null result from Create also casts to null, so both failures share one error. Ownership
  // stays with `made` until the cast succeeds, so an object of the wrong kind is freed on return.
  auto* component = dynamic_cast<Component*>(made.get());
  if (component == nullptr) {
    Log::Error(Str("AddComponent: '", type_name, "' is not a component type that can be made"),
               this);
    return nullptr;
  }
  made.release();
  return AddComponent(std::unique_ptr<Component>(component));
}

// Takes ownership in every case: a refused component is deleted when the parameter goes out of
// scope. For an accepted one the order matters: it is linked to its object and stored first, then
// told it is attached, and the World hears of it last.
Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  if (component == nullptr) return nullptr;
  if (IsDestroyed()) {
    Log::Error("AddComponent on a destroyed object", this);
    return nullptr;
  }
  if (auto* transform = dynamic_cast<Transform*>(component.get())) {
    // Only a class derived from Transform may come in, and only while the current one is still the
    // plain class. A second derived transform is refused, so the swap happens at most once per
    // object.
    if (typeid(*transform) == typeid(Transform) || typeid(*transform_) != typeid(Transform)) {
      Log::Error("A game object has exactly one Transform; AddComponent<Transform> is refused",
                 this);
      return nullptr;
    }
    component.release();
    Transform* raw = ReplaceTransform(std::unique_ptr<Transform>(transform));
    AttachComponent(raw);
    if (World* world = World::Current()) world->OnComponentAdded(raw);
    return raw;
  }
  Component* raw = component.get();
  raw->game_object_ = this;
  // Refreshed before OnAttached runs, so that the behaviour's cached state already reflects this
  // object there.
  if (auto* b = dynamic_cast<Behaviour*>(raw)) b->RefreshActiveAndEnabled();
  components_.push_back(std::move(component));
  AttachComponent(raw);
  if (World* world = World::Current()) world->OnComponentAdded(raw);
  return raw;
}

// Puts the replacement into the old transform's slot, so component order and the transform's
// position in the list do not change. Relies on transform_ pointing at an element of components_,
// since the search result is used directly.
Transform* GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
  Transform* old = transform_;
  Transform* raw = replacement.get();
  raw->game_object_ = this;
  raw->SetLocalRotation(old->LocalRotation());
  raw->SetLocalScale(old->LocalScale());
  raw->SetLocalPosition(old->LocalPosition());
  auto it = std::find_if(components_.begin(), components_.end(),
                         [old](const std::unique_ptr<Component>& c) { return c.get() == old; });
  std::unique_ptr<Component> owned_old = std::move(*it);
  *it = std::move(replacement);
  transform_ = raw;
  owned_old->attached_ = false;
  owned_old->MarkDestroyed();
  // The World takes over the old transform; without one it is deleted when this function returns.
  if (World* world = World::Current()) world->Bury(std::move(owned_old));
  return raw;
}

// The flag is set before the call, so OnAttached runs once even if it leads back here.
void GameObject::AttachComponent(Component* component) {
  if (component->attached_) return;
  component->attached_ = true;
  component->OnAttached();
}

// Covers this object alone; children have their own flag and are not touched.
void GameObject::SetActiveInHierarchy(bool active) {
  active_in_hierarchy_ = active;
  for (const auto& c : components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->RefreshActiveAndEnabled();
  }
}

// Returns whether some live component has the method. The size is read again on each pass, so a
// component added by a receiver is reached too, and `c` stays valid when the vector grows because
// only the owning pointers move.
bool GameObject::DeliverMessage(std::string_view method, const Variant& argument,
                                bool has_argument) const {
  bool received = false;
  World* world = World::Current();
  // By index: a receiver may add components.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroyed()) continue;
    const TypeInfo* type = c->Type();
    if (type == nullptr) continue;
    const MessageInfo* message = type->FindMessage(method);
    if (message == nullptr) continue;
    received = true;
    auto call = [&] { message->invoke(*c, argument, has_argument); };
    if (world != nullptr) {
      world->Invoke(c, message->name.c_str(), call);
    } else {
      call();
    }
  }
  return received;
}

void GameObject::SendMessage(std::string_view method, const Variant& argument,
                             SendMessageOptions options) const {
  if (IsDestroyed() || !active_in_hierarchy_) return;
  // A null Variant means no argument, so passing one explicitly is the same as leaving it out.
  bool received = DeliverMessage(method, argument, !argument.IsNull());
  if (!received && options == SendMessageOptions::kRequireReceiver) {
    Log::Error(Str("SendMessage ", method, " has no receiver!"), this);
  }
}

void GameObject::SendMessageWithoutArgument(std::string_view method,
                                            SendMessageOptions options) const {
  SendMessage(method, Variant(), options);
}

// Collects the targets before calling anyone, because a receiver may change the child lists being
// walked. Children are pushed in reverse so that they pop in order: for A, B the stack gets B,
// then A, and A is handled first.
void GameObject::BroadcastMessage(std::string_view method, const Variant& argument,
                                  SendMessageOptions options) const {
  if (IsDestroyed() || !active_in_hierarchy_) return;
  std::vector<const GameObject*> targets;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsDestroyed() || !o->active_in_hierarchy_) continue;
    targets.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
      stack.push_back(it->get());
  }
  bool received = false;
  for (const GameObject* o : targets) {
    // Checked again here, since an earlier receiver may have destroyed or deactivated this target.
    if (!o->IsDestroyed() && o->active_in_hierarchy_)
      received |= o->DeliverMessage(method, argument, !argument.IsNull());
  }
  if (!received && options == SendMessageOptions::kRequireReceiver) {
    Log::Error(Str("BroadcastMessage ", method, " has no receiver!"), this);
  }
}

namespace {
// Matches parts[index] and onward below `root`, going back to try same-named siblings: for A/B, if
// the first A has no B, the next A is searched. Active state is not tested here; the caller tests
// the object it gets.
GameObject* FindInChildrenByPath(GameObject* root, const std::vector<std::string>& parts,
                                 size_t index) {
  if (index == parts.size()) return root;
  for (const auto& child : root->Children()) {
    if (child->IsDestroyed() || child->Name() != parts[index]) continue;
    if (GameObject* found = FindInChildrenByPath(child.get(), parts, index + 1)) return found;
  }
  return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name_or_path) {
  World* world = World::Current();
  if (world == nullptr || name_or_path.empty()) return nullptr;
  for (Scene* scene : world->Scenes().AllScenes())
    if (GameObject* found = FindInScene(scene, name_or_path)) return found;
  return nullptr;
}

GameObject* FindInScene(const Scene* scene, std::string_view name_or_path) {
  if (scene == nullptr || name_or_path.empty()) return nullptr;
  // A slash selects path lookup; without one the whole text is compared with single names.
  if (name_or_path.find('/') != std::string_view::npos) {
    bool rooted = name_or_path.front() == '/';
    // "/Root/Child" becomes parts Root and Child. The first part is compared with the starting
    // object itself, so the descent begins at index 1.
    std::string_view rest = rooted ? name_or_path.substr(1) : name_or_path;
    std::vector<std::string> parts = Split(rest, '/');
    for (const auto& root : scene->Roots()) {
      if (root->IsDestroyed()) continue;
      if (rooted) {
        if (root->Name() != parts[0]) continue;
        GameObject* found = FindInChildrenByPath(root.get(), parts, 1);
        if (found != nullptr && found->ActiveInHierarchy()) return found;
      } else {
        // A relative path may start at any depth.
        GameObject* hit = nullptr;
        std::vector<GameObject*> stack{root.get()};
        while (!stack.empty() && hit == nullptr) {
          GameObject* o = stack.back();
          stack.pop_back();
          if (o->Name() == parts[0]) {
            GameObject* found = FindInChildrenByPath(o, parts, 1);
            if (found != nullptr && found->ActiveInHierarchy()) hit = found;
          }
          for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
            if (!(*it)->IsDestroyed()) stack.push_back(it->get());
        }
        if (hit != nullptr) return hit;
      }
    }
    return nullptr;
  }
  // Depth first in hierarchy order, as the world's walk goes.
  std::vector<GameObject*> stack;
  for (auto it = scene->Roots().rbegin(); it != scene->Roots().rend(); ++it)
    stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->IsDestroyed()) continue;
    // Inactive objects never match, though their children are still pushed.
    if (o->ActiveInHierarchy() && o->Name() == name_or_path) return o;
    for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it)
      stack.push_back(it->get());
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* result = nullptr;
  ForEachGameObject([&](GameObject* o) {
    // The walk goes on after a hit, so the null test is what keeps the first match.
    if (result == nullptr && o->ActiveInHierarchy() && o->tag_ == tag) result = o;
  });
  return result;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  ForEachGameObject([&](GameObject* o) {
    if (o->ActiveInHierarchy() && o->tag_ == tag) out.push_back(o);
  });
  return out;
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// Registers the method on GameObject's own type. DeliverMessage looks only at component types, so
// SendMessage does not reach this entry.
void GameObject::RegisterType(TypeBuilder<GameObject>& t) {
  // Interface events in scene files switch objects on and off by name.
  t.Message("SetActive", &GameObject::SetActive);
}

}  // namespace engine
