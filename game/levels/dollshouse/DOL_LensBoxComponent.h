#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/dollshouse/DOL_LensBox.h"

namespace cindral::levels {

// Drives the DOL_LensBox graph; it has no exposed variables.
class DOL_LensBoxComponent : public engine::GraphComponent {
 public:
  DOL_LensBoxComponent();

  // Null after a version mismatch.
  DOL_LensBox* Graph() const { return LogicAs<DOL_LensBox>(); }

  static void RegisterType(engine::TypeBuilder<DOL_LensBoxComponent>& t);
};

}  // namespace cindral::levels
