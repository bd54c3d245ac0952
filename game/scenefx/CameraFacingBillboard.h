#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Turns its object to face the main camera every frame, keeping the up direction the object
// had when it woke.
class CameraFacingBillboard : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  const engine::Vector3& UpVector() const { return up_vector_; }

  static void RegisterType(engine::TypeBuilder<CameraFacingBillboard>& t);

 private:
  engine::Vector3 up_vector_{0, 1, 0};
};

}  // namespace cindral
