#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Marks an object whose presence in a RotatableAngleLock's trigger blocks the lock's dial.
// No behaviour.
class MarkerComponentB : public engine::Behaviour {
 public:
  void Awake() override {}
  void Start() override {}

  static void RegisterType(engine::TypeBuilder<MarkerComponentB>& t) {
    t.Base<engine::Behaviour>();
  }
};

}  // namespace cindral
