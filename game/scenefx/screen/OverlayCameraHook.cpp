/*
 * Draws the screen overlay, if there is one, before raising the shared post-render event, so the
 * event's handlers run after the overlay is drawn.
 */
#include "game/scenefx/screen/OverlayCameraHook.h"

#include "game/scenefx/screen/GLScreenOverlay.h"
#include "game/scenefx/screen/PostRenderService.h"

namespace cindral {

void OverlayCameraHook::OnPostRender() {
  if (GLScreenOverlay* overlay = GLScreenOverlay::Instance()) overlay->Render();
  PostRenderService::Instance().RaisePostRender();
}

void OverlayCameraHook::RegisterType(engine::TypeBuilder<OverlayCameraHook>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
