/*
 * Declares the component that hosts the effect graph; Graph() gives the base class's logic object
 * as the concrete graph type, so callers can reach its entries directly.
 */
#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/camera/SuperZoomEffectTransition.h"

namespace cindral {

// Runs SuperZoomEffectTransition on its own object.
class SuperZoomEffectTransitionComponent : public engine::GraphComponent {
 public:
  SuperZoomEffectTransitionComponent();
  SuperZoomEffectTransition* Graph() const { return LogicAs<SuperZoomEffectTransition>(); }

  static void RegisterType(engine::TypeBuilder<SuperZoomEffectTransitionComponent>& t);
};

}  // namespace cindral
