#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "game/scenefx/materials/MaterialValueBehaviour.h"

namespace cindral {

// One animated value written to every own material copy of its renderer when it changes; it
// starts from the first copy's value.
class MaterialPropertyDriver : public MaterialValueBehaviour {
 public:
  void Start() override;
  void Update() override;

  static void RegisterType(engine::TypeBuilder<MaterialPropertyDriver>& t);

 private:
  int property_id_ = -1;
};

}  // namespace cindral
