#include "engine/RegisterEngineTypes.h"

#include "engine/io/RegisterIoTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/scene/RegisterSceneTypes.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
  RegisterSceneTypes(registry);
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  RegisterIoTypes(registry);
}

}  // namespace engine
