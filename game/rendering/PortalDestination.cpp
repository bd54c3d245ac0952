/*
 * Prepares a portal's far side: the view camera is switched off first, for every kind of
 * destination, and only then is the scale matched for a quad surface.
 */
#include "game/rendering/PortalDestination.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/rendering/PortalSurface.h"

namespace cindral {

void PortalDestination::Awake() {
  if (auto* camera = GetComponentInChildren<engine::Camera>(true)) camera->SetEnabled(false);
  PortalSurface* surface = surface_.Get();
  if (!quad_surface_ || surface == nullptr) return;
  engine::Renderer* renderer = surface->SurfaceRenderer();
  // Falls back to a renderer on the surface's own object; if there is none either, the scale stays
  // as it was.
  if (renderer == nullptr) renderer = surface->GetComponent<engine::Renderer>();
  if (renderer != nullptr) GetTransform()->SetLocalScale(renderer->GetTransform()->LocalScale());
}

void PortalDestination::RegisterType(engine::TypeBuilder<PortalDestination>& t) {
  t.Base<engine::Behaviour>()
      .Field("surface", &PortalDestination::surface_)
      .Field("quadSurface", &PortalDestination::quad_surface_);
}

}  // namespace cindral
