#include "game/core/RegisterCoreTypes.h"

#include "game/audio/RegisterAudioGameTypes.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/SceneLoader.h"
#include "game/core/TouchInterface.h"
#include "game/frontend/PauseManager.h"
#include "game/nodes/RegisterBlackboardTypes.h"
#include "game/nodes/RegisterNodeTypes.h"
#include "game/puzzles/RegisterPuzzleTypes.h"
#include "game/puzzles/families/RegisterFamilyTypes.h"
#include "game/save/RegisterSaveTypes.h"
#include "game/scenefx/AreaSceneMarker.h"

namespace cindral {

void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.Register<TouchInterface>("TouchInterface");
  registry.Register<ControlManagerBase>("ControlManagerBase");
  registry.Register<ControlManagerIOS>("ControlManagerIOS");
  registry.Register<ControlManagerPC>("ControlManagerPC");
  registry.Register<CindralController>("CindralController");
  registry.Register<SceneLoader>("SceneLoader");
}

void RegisterGameTypes(engine::TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterSaveTypes(registry);
  RegisterAudioGameTypes(registry);
  RegisterNodeTypes(registry);
  RegisterPuzzleTypes(registry);
  RegisterFamilyTypes(registry);
  RegisterBlackboardTypes(registry);
  // Folders that have only a few types so far register them here until they get their own
  // registration function.
  registry.Register<Face>("Face");
  registry.Register<PauseManager>("PauseManager");
  registry.Register<AreaSceneMarker>("AreaSceneMarker");
}

}  // namespace cindral
