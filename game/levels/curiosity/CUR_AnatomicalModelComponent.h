#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/curiosity/CUR_AnatomicalModel.h"

namespace cindral::levels {

// Drives the anatomical model graph where it stands alone in a scene. Its three flags are
// exposed by name (CUR_AnatomicalModel::kFlags); a state saver beside it keeps them.
class CUR_AnatomicalModelComponent : public engine::GraphComponent {
 public:
  CUR_AnatomicalModelComponent();

  // Null after a runtime version mismatch.
  CUR_AnatomicalModel* Graph() const { return LogicAs<CUR_AnatomicalModel>(); }

  // A flag; false (and a write does nothing) without a logic object.
  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  static void RegisterType(engine::TypeBuilder<CUR_AnatomicalModelComponent>& t) {
    t.Base<engine::GraphComponent>().Description(CUR_AnatomicalModel::kMenuPath);
  }
};

}  // namespace cindral::levels
