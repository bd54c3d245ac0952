#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// Keeps a unit backdrop quad near the main camera's far plane in the direction of a reference
// object, facing the camera and sized to cover the same vertical angle as the reference.
class MatchedBackdrop : public engine::Behaviour {
 public:
  void Update() override;

  void SetFarFraction(float fraction) { far_fraction_ = fraction; }
  void SetReference(engine::GameObject* reference) { reference_ = reference; }

  static void RegisterType(engine::TypeBuilder<MatchedBackdrop>& t);

 private:
  float far_fraction_ = 0.1f;
  engine::Ref<engine::GameObject> reference_;
  bool reported_ = false;
};

}  // namespace cindral
