/*
 * Registers the components of area transitions, and two puzzle items, with the registry the caller
 * passes in. One saved-state type goes to the global saved-state registry instead.
 * RegisterMechanismSceneTypes calls this function as its last step.
 */
#include "game/mechanisms/scene/RegisterAreaTransitionTypes.h"

#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/scene/AreaCompleteOnExit.h"
#include "game/mechanisms/scene/AreaCompleteScreen.h"
#include "game/mechanisms/scene/AreaEntrySpinUp.h"
#include "game/mechanisms/scene/HoldActivatePanel.h"
#include "game/mechanisms/scene/PlanarReflectionCamera.h"
#include "game/mechanisms/scene/PlanarReflectionReceiver.h"
#include "game/mechanisms/scene/PostEffectTransition.h"
#include "game/mechanisms/scene/ShadingRampTexture.h"
#include "game/mechanisms/scene/UiClickSound.h"
#include "game/puzzles/families/PuzzleItemViewFromAngle.h"
#include "game/puzzles/families/PuzzleItemWeatherVane.h"
#include "game/rendering/TransitionBlurFX.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

void RegisterAreaTransitionTypes(engine::TypeRegistry& registry) {
  // The names are literals, so renaming a class does not change the name it is registered under.
  registry.Register<PuzzleItemViewFromAngle>("PuzzleItemViewFromAngle");
  // This goes to the global registry whichever type registry was passed, so a second call with
  // another type registry registers the state again.
  SavedStateRegistry::Global().Register<PuzzleItemWeatherVaneState>("PuzzleItemWeatherVaneState");
  registry.Register<PuzzleItemWeatherVane>("PuzzleItemWeatherVane");
  registry.Register<TransitionBlurFX>("TransitionBlurFX");
  registry.Register<PostEffectTransition>("PostEffectTransition");
  registry.Register<AreaCompleteScreen>("AreaCompleteScreen");
  registry.Register<AreaCompleteOnExit>("AreaCompleteOnExit");
  registry.Register<HoldActivatePanel>("HoldActivatePanel");
  registry.Register<AreaEntrySpinUp>("AreaEntrySpinUp");
  registry.Register<UiClickSound>("UiClickSound");
  registry.Register<PlanarReflectionCamera>("PlanarReflectionCamera");
  registry.Register<PlanarReflectionReceiver>("PlanarReflectionReceiver");
  registry.Register<ShadingRampTexture>("ShadingRampTexture");
}

}  // namespace cindral
