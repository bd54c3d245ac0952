/*
 * Puts the zoom effect graph on a scene object; the base class owns the logic, and Graph() lends
 * it out as its concrete type.
 */
#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/camera/ShowSuperZoomEffect.h"

namespace cindral {

// Runs ShowSuperZoomEffect on its own object.
class ShowSuperZoomEffectComponent : public engine::GraphComponent {
 public:
  ShowSuperZoomEffectComponent();
  ShowSuperZoomEffect* Graph() const { return LogicAs<ShowSuperZoomEffect>(); }

  static void RegisterType(engine::TypeBuilder<ShowSuperZoomEffectComponent>& t);
};

}  // namespace cindral
