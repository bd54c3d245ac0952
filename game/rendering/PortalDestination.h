#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PortalSurface;

// The place a portal looks into; the first camera below it renders the view, and stays off
// until the portal is seen.
class PortalDestination : public engine::Behaviour {
 public:
  // Switches the camera off and, for a destination built for a unit quad, takes the surface
  // renderer's local scale.
  void Awake() override;

  PortalSurface* Surface() const { return surface_.Get(); }
  void SetSurface(PortalSurface* surface) { surface_ = surface; }
  void SetQuadSurface(bool quad) { quad_surface_ = quad; }

  static void RegisterType(engine::TypeBuilder<PortalDestination>& t);

 private:
  engine::Ref<PortalSurface> surface_;
  bool quad_surface_ = false;
};

}  // namespace cindral
