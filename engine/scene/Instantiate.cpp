/*
 * Copies a live object with its components and children into the current World. The steps must
 * keep their order: Clone builds a detached tree and records each source and its copy, the
 * serialized fields are then written with inner references moved to the copies, Place hangs the
 * tree under its parent or in the default scene, and Attach goes over the components. Activation
 * comes last, so that code it runs finds fields and parents in place.
 */
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ReferenceRemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

using CloneMap = ReferenceMap;

class ObjectFactory {
 public:
  // Recurses depth first, with map and pairs shared by the whole tree so that references between
  // any two copied objects can be resolved afterwards. Destroyed components and children are left
  // out.
  static std::unique_ptr<GameObject> Clone(
      const GameObject& source, CloneMap& map,
      std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto copy = std::unique_ptr<GameObject>(new GameObject(source.Name()));
    map[&source] = copy.get();
    copy->active_self_ = source.active_self_;
    copy->layer_ = source.layer_;
    copy->tag_ = source.tag_;
    // A source whose transform is of a derived type gets the same type; when that cannot be made,
    // the copy keeps the transform it has. This precedes the map entry, which must name the final
    // transform.
    if (typeid(*source.transform_) != typeid(Transform)) {
      const TypeInfo* type = source.transform_->Type();
      std::unique_ptr<Object> made = type != nullptr ? type->Create() : nullptr;
      if (dynamic_cast<Transform*>(made.get()) != nullptr) {
        copy->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(made.release())));
      }
    }
    map[source.transform_] = copy->transform_;
    pairs.emplace_back(source.transform_, copy->transform_);
    for (const auto& c : source.components_) {
      if (c->IsDestroyed() || c.get() == source.transform_) continue;
      const TypeInfo* type = c->Type();
      std::unique_ptr<Object> made = type != nullptr ? type->Create() : nullptr;
      auto* component = dynamic_cast<Component*>(made.get());
      if (component == nullptr) {
        Log::Error(Str("Instantiate: the component ", c->TypeName(), " of '", source.Name(),
                       "' cannot be copied (its type is not registered or cannot be made)"),
                   &source);
        continue;
      }
      // Ownership passes from made to components_ through the cast pointer; without the release
      // both would delete it.
      made.release();
      component->game_object_ = copy.get();
      copy->components_.push_back(std::unique_ptr<Component>(component));
      map[c.get()] = component;
      pairs.emplace_back(c.get(), component);
    }
    for (const auto& child : source.children_) {
      if (child->IsDestroyed()) continue;
      std::unique_ptr<GameObject> child_copy = Clone(*child, map, pairs);
      child_copy->parent_ = copy.get();
      copy->children_.push_back(std::move(child_copy));
    }
    return copy;
  }

  static GameObject* Place(std::unique_ptr<GameObject> copy, Transform* parent, World* world) {
    GameObject* raw = copy.get();
    Scene* scene = parent != nullptr ? parent->GetGameObject()->GetScene() : world->DefaultScene();
    if (parent != nullptr) {
      raw->parent_ = parent->GetGameObject();
      raw->SetSceneRecursive(scene);
      parent->GetGameObject()->children_.push_back(std::move(copy));
    } else {
      scene->AddRoot(std::move(copy));
    }
    raw->GetTransform()->MarkChanged();  // its world pose now follows the new parent
    return raw;
  }

  // A root counts as having an active parent while its scene is loaded.
  static bool ParentActive(const GameObject* object) {
    return object->parent_ != nullptr ? object->parent_->ActiveInHierarchy()
                                      : (object->scene_ != nullptr && object->scene_->IsLoaded());
  }

  static void Attach(GameObject* object) {
    for (auto& c : object->components_) object->AttachComponent(c.get());
    for (auto& child : object->children_) Attach(child.get());
  }
};

GameObject* Instantiate(const GameObject* original, Transform* parent, bool world_position_stays) {
  World* world = World::Current();
  if (original == nullptr || original->IsDestroyed() || world == nullptr) {
    Log::Error("The object you want to instantiate is null.");
    return nullptr;
  }
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  std::unique_ptr<GameObject> copy = ObjectFactory::Clone(*original, map, pairs);
  copy->SetName(original->Name() + "(Clone)");
  // Serialized fields, with references into the copied tree moved to the copies.
  for (const auto& [from, to] : pairs) {
    const TypeInfo* type = from->Type();
    if (type == nullptr) continue;
    // A second pass, because a field may refer to an object cloned later: a component on the root
    // that points at a child finds the child's copy in map only once the whole tree exists.
    for (const FieldInfo* field : type->AllFields()) {
      if (!field->IsSerialized()) continue;
      field->set(*to, RemapReferences(field->get(*from), map));
    }
  }
  const Transform* source_t = original->GetTransform();
  Vector3 world_position = source_t->Position();
  Quaternion world_rotation = source_t->Rotation();
  // Under the parent, or as a root of the default scene.
  if (parent != nullptr && parent->IsDestroyed()) parent = nullptr;
  GameObject* raw = ObjectFactory::Place(std::move(copy), parent, world);
  // Only position and rotation are put back; scale is not adjusted for the new parent.
  if (world_position_stays) {
    raw->GetTransform()->SetPosition(world_position);
    raw->GetTransform()->SetRotation(world_rotation);
  }
  ObjectFactory::Attach(raw);
  // An inactive copy, an inactive ancestor or an unloaded scene leaves the tree unactivated.
  if (ObjectFactory::ParentActive(raw) && raw->ActiveSelf()) world->ActivateHierarchy(raw);
  return raw;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
  GameObject* copy = Instantiate(original, parent, false);
  // Set once the other overload has returned, so after its activation step. It was told not to
  // keep the source's world pose, since these values replace it.
  if (copy != nullptr) copy->GetTransform()->SetPositionAndRotation(position, rotation);
  return copy;
}

}  // namespace engine
