#include "game/scenefx/RegisterSceneFxTypes.h"

#include "game/save/SavedStateRegistry.h"
#include "game/scenefx/CameraTextureToggle.h"
#include "game/scenefx/FlashFX.h"
#include "game/scenefx/FogFX.h"
#include "game/scenefx/HeatHazeSource.h"
#include "game/scenefx/RenderQueueSetter.h"
#include "game/scenefx/ScreenSizeEffect.h"
#include "game/scenefx/ScreenTextureEffect.h"

namespace cindral {

void RegisterSceneFxTypes(engine::TypeRegistry& registry) {
  // Post effects and rendering helpers.
  registry.Register<HeatHazeSource>("HeatHazeSource");
  registry.Register<FlashFX>("FlashFX");
  registry.Register<ScreenTextureEffect>("ScreenTextureEffect");
  registry.Register<ScreenSizeEffect>("ScreenSizeEffect");
  registry.Register<CameraTextureToggle>("CameraTextureToggle");
  registry.Register<RenderQueueSetter>("RenderQueueSetter");
  SavedStateRegistry::Global().Register<FogFXState>("FogFXState");
}

}  // namespace cindral
