#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"

namespace engine {

class GameObject;
class Transform;
class World;

enum class SendMessageOptions { kRequireReceiver, kDontRequireReceiver };

// Something attached to a GameObject. The object owns it; everyone else holds a Ref.
class Component : public Object {
 public:
  Component();
  ~Component() override;

  // The object it is attached to; never null while the component is alive.
  GameObject* GetGameObject() const { return game_object_; }
  Transform* GetTransform() const;

  const std::string& Tag() const;
  bool CompareTag(std::string_view tag) const;

  // Components of the same object and around it (see GameObject).
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  T* GetComponentInParent(bool include_inactive = false) const;

  void SendMessage(std::string_view method, const Variant& argument = Variant(),
                   SendMessageOptions options = SendMessageOptions::kRequireReceiver) const;

  // Whether the component has woken (Awake ran).
  bool HasAwoken() const { return awoken_; }

  // Lifecycle hooks. Awake runs once when the object is first active in the hierarchy (even
  // if a behaviour is disabled); OnDestroy runs on destruction of anything that woke.
  virtual void Awake() {}
  virtual void OnDestroy() {}

  static void RegisterType(TypeBuilder<Component>& t);

 protected:
  // Hooks of engine components that keep world-wide lists (colliders, cameras): called right
  // after the component is attached to its object and when its destruction takes effect.
  virtual void OnAttached() {}
  virtual void OnDetached() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Behaviour;
  friend class ObjectFactory;

  GameObject* game_object_ = nullptr;
  bool awoken_ = false;
  bool destroy_requested_ = false;
  bool attached_ = false;
};

}  // namespace engine

// The component look-ups above are defined with GameObject; including it here means every user
// of Component gets them.
#include "engine/scene/GameObject.h"
