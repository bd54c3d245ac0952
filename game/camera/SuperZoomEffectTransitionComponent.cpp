/*
 * Builds the component around a graph that it creates and hands over to the base class, and
 * registers the graph's menu path as the type's description.
 */
#include "game/camera/SuperZoomEffectTransitionComponent.h"

#include <memory>

namespace cindral {

SuperZoomEffectTransitionComponent::SuperZoomEffectTransitionComponent()
    : engine::GraphComponent(std::make_unique<SuperZoomEffectTransition>()) {}

void SuperZoomEffectTransitionComponent::RegisterType(
    engine::TypeBuilder<SuperZoomEffectTransitionComponent>& t) {
  t.Base<engine::GraphComponent>().Description(SuperZoomEffectTransition::kMenuPath);
}

}  // namespace cindral
