/*
 * Gives the component a DOL_LensBox graph of its own to drive, and registers it with the graph's
 * menu path.
 */
#include "game/levels/dollshouse/DOL_LensBoxComponent.h"

#include <memory>

namespace cindral::levels {

DOL_LensBoxComponent::DOL_LensBoxComponent()
    : engine::GraphComponent(std::make_unique<DOL_LensBox>()) {}

void DOL_LensBoxComponent::RegisterType(engine::TypeBuilder<DOL_LensBoxComponent>& t) {
  t.Base<engine::GraphComponent>().Description(DOL_LensBox::kMenuPath);
}

}  // namespace cindral::levels
