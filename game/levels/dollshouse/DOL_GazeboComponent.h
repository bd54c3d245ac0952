#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/dollshouse/DOL_Gazebo.h"

namespace cindral::levels {

// Drives the DOL_Gazebo graph; it has no exposed variables.
class DOL_GazeboComponent : public engine::GraphComponent {
 public:
  DOL_GazeboComponent();

  // Null after a version mismatch.
  DOL_Gazebo* Graph() const { return LogicAs<DOL_Gazebo>(); }

  static void RegisterType(engine::TypeBuilder<DOL_GazeboComponent>& t);
};

}  // namespace cindral::levels
