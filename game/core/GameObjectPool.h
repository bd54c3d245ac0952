#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Transform;
}

namespace cindral {

// Spare instances of a template object, kept as the children of a root transform. It never
// activates or deactivates what it hands out or takes back; what it hands out belongs to the
// caller until given back.
class GameObjectPool {
 public:
  GameObjectPool() = default;
  GameObjectPool(engine::GameObject* template_object, engine::Transform* root, std::string name);

  // The root's first child, detached from the root; a new instance when the root has none.
  // Null, with an error, when the root or the template has gone.
  engine::GameObject* Get();
  // Get, then the taken object's T (null when it has none).
  template <class T>
  T* GetComponent() {
    engine::GameObject* object = Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // A new instance of the template under the root, named after the pool.
  engine::GameObject* Create();
  // Names the object after the pool and puts it under the root; nothing for a null or
  // destroyed object.
  void Return(engine::GameObject* object);

  engine::Transform* Root() const { return root_.Get(); }
  engine::GameObject* Template() const { return template_.Get(); }
  const std::string& Name() const { return name_; }

 private:
  engine::Ref<engine::Transform> root_;
  engine::Ref<engine::GameObject> template_;
  std::string name_;
};

}  // namespace cindral
