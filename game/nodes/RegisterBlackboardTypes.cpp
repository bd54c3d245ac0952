/*
 * Fills two registries in one call: the component and node classes go into the registry the caller
 * passes, the saved record classes into the global SavedStateRegistry. Each class is entered under
 * a string that repeats its C++ name. Three of the classes have a record here, named like the
 * class with State added.
 */
#include "game/nodes/RegisterBlackboardTypes.h"

#include "game/nodes/BlackboardBoolPreset.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CrossSceneEventManagerState.h"
#include "game/nodes/CrossSceneLink.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/ObjectSyncBlackboardState.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityControllerState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterBlackboardTypes(engine::TypeRegistry& registry) {
  registry.Register<CrossSceneReference>("CrossSceneReference");
  registry.Register<VisibilityController>("VisibilityController");
  registry.Register<ToggleVisibilityNode>("ToggleVisibilityNode");
  registry.Register<ObjectSyncBlackboard>("ObjectSyncBlackboard");
  registry.Register<BlackboardBoolPreset>("BlackboardBoolPreset");
  registry.Register<CrossSceneLink>("CrossSceneLink");
  registry.Register<CrossSceneEventManager>("CrossSceneEventManager");
  registry.Register<CheckIncomingEventNode>("CheckIncomingEventNode");

  // Records do not follow the registry argument: a caller that passes a TypeRegistry of its own
  // still changes the global record registry here.
  SavedStateRegistry& records = SavedStateRegistry::Global();
  records.Register<VisibilityControllerState>("VisibilityControllerState");
  records.Register<ObjectSyncBlackboardState>("ObjectSyncBlackboardState");
  records.Register<CrossSceneEventManagerState>("CrossSceneEventManagerState");
}

}  // namespace cindral
