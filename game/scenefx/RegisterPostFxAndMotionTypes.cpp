/*
 * Enters thirteen components into the caller's type registry, six for post effects and rendering
 * and seven for animation and placement, plus one saved-state record into the global registry. The
 * function is declared in the header of RegisterSceneFxTypes, which is why that header is included
 * here.
 */
#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/animation/AnimationStateStepper.h"
#include "game/scenefx/animation/RotatableAnimationSync.h"
#include "game/scenefx/animation/SlowdownCueAnimation.h"
#include "game/scenefx/audio/StartLoopAudioPlayer.h"
#include "game/scenefx/materials/RenderQueueSetter.h"
#include "game/scenefx/motion/SplinePlacer.h"
#include "game/scenefx/motion/TransformFollower.h"
#include "game/scenefx/posteffects/FlashFX.h"
#include "game/scenefx/posteffects/FogFX.h"
#include "game/scenefx/posteffects/HeatHazeSource.h"
#include "game/scenefx/posteffects/ScreenSizeEffect.h"
#include "game/scenefx/posteffects/ScreenTextureEffect.h"
#include "game/scenefx/textures/SteppedTextureOffset.h"
#include "game/scenefx/views/CameraTextureToggle.h"

namespace cindral {

void RegisterPostFxAndMotionTypes(engine::TypeRegistry& registry) {
  // Post effects and rendering helpers.
  registry.Register<HeatHazeSource>("HeatHazeSource");
  registry.Register<FlashFX>("FlashFX");
  registry.Register<ScreenTextureEffect>("ScreenTextureEffect");
  registry.Register<ScreenSizeEffect>("ScreenSizeEffect");
  registry.Register<CameraTextureToggle>("CameraTextureToggle");
  registry.Register<RenderQueueSetter>("RenderQueueSetter");
  // FogFX is entered as a state record, with no component entry beside it in this function. The
  // record lands in the global registry even when the caller passes a type registry of its own.
  SavedStateRegistry::Global().Register<FogFXState>("FogFXState");

  // Animation-side and placement components.
  registry.Register<StartLoopAudioPlayer>("StartLoopAudioPlayer");
  registry.Register<SteppedTextureOffset>("SteppedTextureOffset");
  registry.Register<RotatableAnimationSync>("RotatableAnimationSync");
  registry.Register<AnimationStateStepper>("AnimationStateStepper");
  registry.Register<SlowdownCueAnimation>("SlowdownCueAnimation");
  registry.Register<TransformFollower>("TransformFollower");
  // TransformFollower and SplinePlacer come from the motion folder; a new placement component
  // belongs in this second group.
  registry.Register<SplinePlacer>("SplinePlacer");
}

}  // namespace cindral
