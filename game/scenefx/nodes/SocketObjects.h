#pragma once

#include "engine/base/Variant.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// What a component socket of a game node holds: the component itself, or an object carrying
// one (graphs link either).
class SocketObjects {
 public:
  template <class T>
  static T* ComponentIn(const engine::Variant& value) {
    engine::Object* object = value.AsObject();
    if (object == nullptr || object->IsDestroyed()) return nullptr;
    if (auto* component = dynamic_cast<T*>(object)) return component;
    if (auto* game_object = dynamic_cast<engine::GameObject*>(object))
      return game_object->GetComponent<T>();
    return nullptr;
  }
  template <class T>
  static T* AssetIn(const engine::Variant& value) {
    engine::Object* object = value.AsObject();
    return object != nullptr && !object->IsDestroyed() ? dynamic_cast<T*>(object) : nullptr;
  }
};

}  // namespace cindral
