#include "game/nodes/RegisterNodeTypes.h"

#include "game/nodes/WaitNode.h"

namespace cindral {

void RegisterNodeTypes(engine::TypeRegistry& registry) { registry.Register<WaitNode>("WaitNode"); }

}  // namespace cindral
