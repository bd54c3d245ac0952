#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Marks an object that a parent's LayerSetter leaves on its own layer. No behaviour.
class MarkerComponentA : public engine::Behaviour {
 public:
  void Start() override {}

  static void RegisterType(engine::TypeBuilder<MarkerComponentA>& t) {
    t.Base<engine::Behaviour>();
  }
};

}  // namespace cindral
