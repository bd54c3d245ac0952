/*
 * Creates the zoom effect graph for the component, which takes ownership of it, and uses the
 * graph's menu path as the type's description.
 */
#include "game/camera/ShowSuperZoomEffectComponent.h"

#include <memory>

namespace cindral {

ShowSuperZoomEffectComponent::ShowSuperZoomEffectComponent()
    : engine::GraphComponent(std::make_unique<ShowSuperZoomEffect>()) {}

void ShowSuperZoomEffectComponent::RegisterType(
    engine::TypeBuilder<ShowSuperZoomEffectComponent>& t) {
  t.Base<engine::GraphComponent>().Description(ShowSuperZoomEffect::kMenuPath);
}

}  // namespace cindral
