/*
 * Registers the mechanism graph nodes with the type registry passed in.
 */
#include "game/mechanisms/nodes/RegisterMechanismNodeTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/nodes/ReassignTouchNode.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/mechanisms/nodes/ReceiveInventoryTouchedEvent.h"
#include "game/mechanisms/nodes/RemoveInventoryItemsNode.h"
#include "game/mechanisms/nodes/RotateToAngleNode.h"

namespace cindral {

// Each string repeats its class name by hand, and the compiler does not compare the two, so
// renaming a class leaves its registered name unchanged. A new node needs its include and a line
// here.
void RegisterMechanismNodeTypes(engine::TypeRegistry& registry) {
  registry.Register<ReassignTouchNode>("ReassignTouchNode");
  registry.Register<RemoveInventoryItemsNode>("RemoveInventoryItemsNode");
  registry.Register<RotateToAngleNode>("RotateToAngleNode");
  registry.Register<ReceiveCrossSceneEventNode>("ReceiveCrossSceneEventNode");
  registry.Register<ReceiveInventoryTouchedEvent>("ReceiveInventoryTouchedEvent");
}

}  // namespace cindral
