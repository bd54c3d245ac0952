/*
 * Gives the component a DOL_Gazebo graph of its own to drive, and registers it with the graph's
 * menu path.
 */
#include "game/levels/dollshouse/DOL_GazeboComponent.h"

#include <memory>

namespace cindral::levels {

DOL_GazeboComponent::DOL_GazeboComponent()
    : engine::GraphComponent(std::make_unique<DOL_Gazebo>()) {}

void DOL_GazeboComponent::RegisterType(engine::TypeBuilder<DOL_GazeboComponent>& t) {
  t.Base<engine::GraphComponent>().Description(DOL_Gazebo::kMenuPath);
}

}  // namespace cindral::levels
