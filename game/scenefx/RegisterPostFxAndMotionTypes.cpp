#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/AnimationStateStepper.h"
#include "game/scenefx/CameraTextureToggle.h"
#include "game/scenefx/FlashFX.h"
#include "game/scenefx/FogFX.h"
#include "game/scenefx/HeatHazeSource.h"
#include "game/scenefx/RenderQueueSetter.h"
#include "game/scenefx/RotatableAnimationSync.h"
#include "game/scenefx/ScreenSizeEffect.h"
#include "game/scenefx/ScreenTextureEffect.h"
#include "game/scenefx/SlowdownCueAnimation.h"
#include "game/scenefx/SplinePlacer.h"
#include "game/scenefx/StartLoopAudioPlayer.h"
#include "game/scenefx/SteppedTextureOffset.h"
#include "game/scenefx/TransformFollower.h"

namespace cindral {

void RegisterPostFxAndMotionTypes(engine::TypeRegistry& registry) {
  // Post effects and rendering helpers.
  registry.Register<HeatHazeSource>("HeatHazeSource");
  registry.Register<FlashFX>("FlashFX");
  registry.Register<ScreenTextureEffect>("ScreenTextureEffect");
  registry.Register<ScreenSizeEffect>("ScreenSizeEffect");
  registry.Register<CameraTextureToggle>("CameraTextureToggle");
  registry.Register<RenderQueueSetter>("RenderQueueSetter");
  SavedStateRegistry::Global().Register<FogFXState>("FogFXState");

  // Animation-side and placement components.
  registry.Register<StartLoopAudioPlayer>("StartLoopAudioPlayer");
  registry.Register<SteppedTextureOffset>("SteppedTextureOffset");
  registry.Register<RotatableAnimationSync>("RotatableAnimationSync");
  registry.Register<AnimationStateStepper>("AnimationStateStepper");
  registry.Register<SlowdownCueAnimation>("SlowdownCueAnimation");
  registry.Register<TransformFollower>("TransformFollower");
  registry.Register<SplinePlacer>("SplinePlacer");
}

}  // namespace cindral
