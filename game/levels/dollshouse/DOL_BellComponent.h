#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/dollshouse/DOL_Bell.h"

namespace cindral::levels {

// Drives the DOL_Bell graph; it has no exposed variables.
class DOL_BellComponent : public engine::GraphComponent {
 public:
  DOL_BellComponent();

  // Null after a version mismatch.
  DOL_Bell* Graph() const { return LogicAs<DOL_Bell>(); }

  static void RegisterType(engine::TypeBuilder<DOL_BellComponent>& t);
};

}  // namespace cindral::levels
