#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/garden/GAR_Columns.h"

namespace cindral::levels {

// Drives the GAR_Columns graph when a scene places it alone; in the garden the area graph
// nests it instead. It has no exposed variables.
class GAR_ColumnsComponent : public engine::GraphComponent {
 public:
  GAR_ColumnsComponent();

  // Null after a version mismatch.
  GAR_Columns* Graph() const { return LogicAs<GAR_Columns>(); }

  static void RegisterType(engine::TypeBuilder<GAR_ColumnsComponent>& t);
};

}  // namespace cindral::levels
