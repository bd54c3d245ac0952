/*
 * Fills a type registry with the game's types under fixed string names. RegisterGameTypes is the
 * entry point for the whole library: it runs RegisterCoreTypes first, then the other folders'
 * functions, and finally adds a few types by hand. The same registry is passed down to all of
 * them, and one saved-state type goes to a separate global registry instead.
 */
#include "game/core/RegisterCoreTypes.h"

#include "game/audio/RegisterAudioGameTypes.h"
#include "game/camera/RegisterCameraTypes.h"
#include "game/core/CindralController.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/FadeManager.h"
#include "game/core/FrameRateSampler.h"
#include "game/core/FrontEndGameController.h"
#include "game/core/GameCompletePanel.h"
#include "game/core/GameCompleteShareTexts.h"
#include "game/core/PickLink.h"
#include "game/core/SceneLoader.h"
#include "game/core/SceneObjectRegistry.h"
#include "game/core/SpriteSheetAnimator.h"
#include "game/core/SubLevelManager.h"
#include "game/core/SubLevelManagerState.h"
#include "game/core/SwipeSpinner.h"
#include "game/core/TouchInterface.h"
#include "game/frontend/PauseManager.h"
#include "game/frontend/RegisterFrontendTypes.h"
#include "game/mechanisms/driven/RegisterDrivenTypes.h"
#include "game/mechanisms/path/RegisterPathTypes.h"
#include "game/nodes/RegisterBlackboardTypes.h"
#include "game/nodes/RegisterNodeTypes.h"
#include "game/platform/RegisterPlatformTypes.h"
#include "game/playeraids/RegisterPlayerAidsTypes.h"
#include "game/puzzles/RegisterPuzzleTypes.h"
#include "game/puzzles/families/RegisterFamilyTypes.h"
#include "game/puzzles/machines/RegisterMachineItemTypes.h"
#include "game/rendering/RegisterRenderingTypes.h"
#include "game/save/RegisterSaveTypes.h"
#include "game/scenefx/RegisterLevelPropTypes.h"
#include "game/scenefx/RegisterSceneFxTypes.h"
#include "game/scenefx/levelprops/HintDefinition.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {

// The string is given separately from the C++ type, so renaming a class does not change its
// registered name. A change to the string does, and it must then match whatever refers to the type
// by name.
void RegisterCoreTypes(engine::TypeRegistry& registry) {
  registry.Register<TouchInterface>("TouchInterface");
  registry.Register<ControlManagerBase>("ControlManagerBase");
  // Both platform variants are registered without a platform condition, so either name is known in
  // each build.
  registry.Register<ControlManagerIOS>("ControlManagerIOS");
  registry.Register<ControlManagerPC>("ControlManagerPC");
  registry.Register<CindralController>("CindralController");
  registry.Register<FrontEndGameController>("FrontEndGameController");
  registry.Register<SwipeSpinner>("SwipeSpinner");
  registry.Register<SceneLoader>("SceneLoader");
  registry.Register<GameCompletePanel>("GameCompletePanel");
  registry.Register<GameCompleteShareTexts>("GameCompleteShareTexts");
  registry.Register<SpriteSheetAnimator>("SpriteSheetAnimator");
  registry.Register<SubLevelManager>("SubLevelManager");
  // This goes to the global registry of saved states and not to the one passed in. Calling the
  // function with a second registry therefore repeats this registration in the same global place.
  SavedStateRegistry::Global().Register<SubLevelManagerState>("SubLevelManagerState");
  registry.Register<FadeManager>("FadeManager");
  registry.Register<FrameRateSampler>("FrameRateSampler");
  registry.Register<SceneObjectRegistry>("SceneObjectRegistry");
  registry.Register<PickLink>("PickLink");
}

// A folder's new registration function has to be called from here, or its types stay unknown to a
// registry filled through this function.
void RegisterGameTypes(engine::TypeRegistry& registry) {
  RegisterCoreTypes(registry);
  RegisterSaveTypes(registry);
  RegisterAudioGameTypes(registry);
  RegisterNodeTypes(registry);
  RegisterPuzzleTypes(registry);
  RegisterPlayerAidsTypes(registry);
  RegisterFamilyTypes(registry);
  RegisterDrivenTypes(registry);
  RegisterMachineItemTypes(registry);
  RegisterBlackboardTypes(registry);
  RegisterPlatformTypes(registry);
  RegisterCameraTypes(registry);
  RegisterPathTypes(registry);
  RegisterRenderingTypes(registry);
  RegisterSceneFxTypes(registry);
  RegisterFrontendTypes(registry);
  // Folders that have only a few types so far register them here until they get their own
  // registration function.
  registry.Register<PauseManager>("PauseManager");
  registry.Register<LevelSceneInfo>("LevelSceneInfo");
  RegisterLevelPropTypes(registry);
  // Like LevelSceneInfo, this type lives in the levelprops folder but is listed by hand beside
  // that folder's function. When moving it there, take the line out here so that it is not
  // registered twice.
  registry.Register<HintDefinition>("HintDefinition");
  registry.Register<LoadingScreen>("LoadingScreen");
}

}  // namespace cindral
