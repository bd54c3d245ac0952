/*
 * Ties the bell's graph to a component that owns it and shows the graph's menu path as
 * description.
 */
#include "game/levels/dollshouse/DOL_BellComponent.h"

#include <memory>

namespace cindral::levels {

DOL_BellComponent::DOL_BellComponent() : engine::GraphComponent(std::make_unique<DOL_Bell>()) {}

void DOL_BellComponent::RegisterType(engine::TypeBuilder<DOL_BellComponent>& t) {
  t.Base<engine::GraphComponent>().Description(DOL_Bell::kMenuPath);
}

}  // namespace cindral::levels
