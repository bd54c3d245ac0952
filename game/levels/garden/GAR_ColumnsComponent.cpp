/*
 * Gives each component its own newly made columns graph, owned through the base class from
 * construction on.
 */
#include "game/levels/garden/GAR_ColumnsComponent.h"

#include <memory>

namespace cindral::levels {

GAR_ColumnsComponent::GAR_ColumnsComponent()
    : engine::GraphComponent(std::make_unique<GAR_Columns>()) {}

void GAR_ColumnsComponent::RegisterType(engine::TypeBuilder<GAR_ColumnsComponent>& t) {
  // The graph's menu path doubles as this type's description.
  t.Base<engine::GraphComponent>().Description(GAR_Columns::kMenuPath);
}

}  // namespace cindral::levels
