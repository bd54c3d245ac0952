/*
 * After its camera has rendered, draws the screen overlay if one exists, then raises the
 * post-render event for its listeners.
 */
#include "game/scenefx/OverlayCameraHook.h"

#include "game/scenefx/GLScreenOverlay.h"
#include "game/scenefx/PostRenderService.h"

namespace cindral {

void OverlayCameraHook::OnPostRender() {
  if (GLScreenOverlay* overlay = GLScreenOverlay::Instance()) overlay->Render();
  PostRenderService::Instance().RaisePostRender();
}

void OverlayCameraHook::RegisterType(engine::TypeBuilder<OverlayCameraHook>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
