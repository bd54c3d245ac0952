#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/curiosity/CUR_Globe.h"

namespace cindral::levels {

// Drives the globe graph where it stands alone in a scene.
class CUR_GlobeComponent : public engine::GraphComponent {
 public:
  CUR_GlobeComponent();

  // Null after a runtime version mismatch.
  CUR_Globe* Graph() const { return LogicAs<CUR_Globe>(); }

  static void RegisterType(engine::TypeBuilder<CUR_GlobeComponent>& t) {
    t.Base<engine::GraphComponent>().Description(CUR_Globe::kMenuPath);
  }
};

}  // namespace cindral::levels
