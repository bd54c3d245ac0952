#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Transform;
}

namespace cindral {

// Spare copies of a template object, kept as children of a root; the audio manager pools its
// event sources and the players' audio sources with it. It never activates or deactivates
// what it hands out or takes back.
class AudioObjectPool {
 public:
  AudioObjectPool() = default;
  AudioObjectPool(engine::GameObject* template_object, engine::Transform* root, std::string name);

  // A free object, detached from the root (no parent); a new copy of the template, named
  // after the pool, when none is free. Null (with an error) when the template is gone.
  engine::GameObject* Get();
  template <class T>
  T* GetComponent() {
    engine::GameObject* object = Get();
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // Renames the object after the pool and puts it under the root; nothing for a null or
  // destroyed object.
  void Return(engine::GameObject* object);

  // Objects waiting under the root.
  int FreeCount() const;
  engine::Transform* Root() const { return root_.Get(); }
  const std::string& ObjectName() const { return name_; }

 private:
  engine::Ref<engine::GameObject> template_;
  engine::Ref<engine::Transform> root_;
  std::string name_;
};

}  // namespace cindral
