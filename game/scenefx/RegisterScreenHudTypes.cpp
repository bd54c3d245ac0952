/*
 * Enters four screen interface types into the caller's type registry and keeps no saved-state
 * records.
 */
#include "game/scenefx/RegisterScreenHudTypes.h"

#include "game/core/MaterialFloatAnimator.h"
#include "game/scenefx/screen/CornerPanel.h"
#include "game/scenefx/screen/InsetAnchors.h"
#include "game/scenefx/screen/ScreenOverlayGui.h"

namespace cindral {

void RegisterScreenHudTypes(engine::TypeRegistry& registry) {
  // MaterialFloatAnimator comes from the core folder, not from the scene effects, but is
  // registered along with the screen pieces.
  registry.Register<MaterialFloatAnimator>("MaterialFloatAnimator");
  registry.Register<ScreenOverlayGui>("ScreenOverlayGui");
  registry.Register<InsetAnchors>("InsetAnchors");
  registry.Register<CornerPanel>("CornerPanel");
}

}  // namespace cindral
