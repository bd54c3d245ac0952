#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

// Delivers an event to the handlers of one object, or of the nearest object up the hierarchy
// that has one. Handlers are gathered first and each is checked again before its call, so a
// handler may destroy its own object, a sibling or the whole canvas.
class ExecuteEvents {
 public:
  ExecuteEvents() = delete;

  // Calls (handler.*method)(data) on every live handler of the object; true when any ran.
  template <class H, class D>
  static bool Execute(GameObject* object, D& data, void (H::*method)(D&)) {
    if (object == nullptr || object->IsDestroyed()) return false;
    std::vector<Component*> handlers;
    CollectHandlers<H>(object, handlers);
    bool ran = false;
    for (Component* c : handlers) {
      if (c->IsDestroyed() || !ShouldSend(c)) continue;
      auto* handler = dynamic_cast<H*>(c);
      if (handler == nullptr) continue;
      ran = true;
      if (World* world = World::Current()) {
        world->Invoke(c, "an interface event", [&] { (handler->*method)(data); });
      } else {
        (handler->*method)(data);
      }
    }
    return ran;
  }

  // Executes on the object or its nearest ancestor with a handler; returns that object.
  template <class H, class D>
  static GameObject* ExecuteHierarchy(GameObject* root, D& data, void (H::*method)(D&)) {
    for (GameObject* o = root; o != nullptr; o = o->Parent()) {
      if (o->IsDestroyed()) return nullptr;
      if (Execute<H>(o, data, method)) return o;
    }
    return nullptr;
  }

  // The object or nearest ancestor with a live handler of the kind, or null.
  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* o = root; o != nullptr; o = o->Parent()) {
      if (o->IsDestroyed()) return nullptr;
      if (CanHandle<H>(o)) return o;
    }
    return nullptr;
  }

  template <class H>
  static bool CanHandle(const GameObject* object) {
    if (object == nullptr || object->IsDestroyed()) return false;
    for (const auto& c : object->Components()) {
      if (!c->IsDestroyed() && dynamic_cast<H*>(c.get()) != nullptr && ShouldSend(c.get()))
        return true;
    }
    return false;
  }

 private:
  template <class H>
  static void CollectHandlers(const GameObject* object, std::vector<Component*>& out) {
    for (const auto& c : object->Components()) {
      if (!c->IsDestroyed() && dynamic_cast<H*>(c.get()) != nullptr) out.push_back(c.get());
    }
  }
  static bool ShouldSend(const Component* c) {
    if (const auto* b = dynamic_cast<const Behaviour*>(c)) return b->IsActiveAndEnabled();
    return c->GetGameObject() != nullptr && c->GetGameObject()->ActiveInHierarchy();
  }
};

}  // namespace engine
