#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/materials/RandomMaterialFlicker.h"

namespace cindral {

// Passes the scene's flicker calls on to a random flicker elsewhere in the scene.
class FlickerRelay : public engine::Behaviour {
 public:
  void FlickerOn();
  void FlickerOff();
  void FlickerOnAgain();

  void SetFlicker(RandomMaterialFlicker* flicker) { flicker_ = flicker; }

  static void RegisterType(engine::TypeBuilder<FlickerRelay>& t);

 private:
  // The flicker, or null with an error logged.
  RandomMaterialFlicker* Target();

  engine::Ref<RandomMaterialFlicker> flicker_;
};

}  // namespace cindral
