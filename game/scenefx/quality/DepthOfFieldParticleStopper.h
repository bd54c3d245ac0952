#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Stops the particle system on its object (it stops emitting, with its children) at start on
// devices without depth of field.
class DepthOfFieldParticleStopper : public engine::Behaviour {
 public:
  void Start() override;

  static void RegisterType(engine::TypeBuilder<DepthOfFieldParticleStopper>& t) {
    t.Base<engine::Behaviour>();
  }
};

}  // namespace cindral
