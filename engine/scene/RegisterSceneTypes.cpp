/*
 * Enters the core scene types in the given registry under the names by which text, such as a
 * component's "type" in a scene file, refers to them.
 */
#include "engine/scene/RegisterSceneTypes.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& registry) {
  registry.Register<GameObject>("GameObject");
  registry.Register<Component>("Component");
  registry.Register<Transform>("Transform");
  registry.Register<Behaviour>("Behaviour");
}

}  // namespace engine
