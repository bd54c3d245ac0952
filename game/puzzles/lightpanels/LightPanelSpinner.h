#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A part of a light panel's rig that turns about its local axis at the speed the panel writes.
class LightPanelSpinner : public engine::Behaviour {
 public:
  void Update() override;

  // Degrees per second.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }

  static void RegisterType(engine::TypeBuilder<LightPanelSpinner>& t);

 private:
  float speed_ = 0.0f;
  engine::Vector3 axis_{0.0f, 0.0f, 1.0f};
};

}  // namespace cindral
