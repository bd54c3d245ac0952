#pragma once

#include "engine/base/Event.h"
#include "engine/scene/World.h"

namespace engine {

class GameObject;
class Scene;

// Arguments of GameObjectMoves::Moved.
struct GameObjectMovedEventArgs {
  GameObject* object = nullptr;
  Scene* from = nullptr;
  Scene* to = nullptr;
};

// Kept per World: MoveGameObjectToScene raises Moved once a root object has changed scenes (its
// hierarchy woken or put to sleep as its new scene asks), so that what keeps lists per scene
// can follow the object.
struct GameObjectMoves : WorldModule {
  Event<GameObjectMovedEventArgs> Moved;

  // The current World's, or null when no World exists.
  static GameObjectMoves* Current() {
    World* world = World::Current();
    return world != nullptr ? &world->Module<GameObjectMoves>() : nullptr;
  }
};

}  // namespace engine
