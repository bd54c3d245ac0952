#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Moves its object along a direction by factor x the distance its driver has moved (in the
// driver's parent) from where it stood at start. Only its own contribution is swapped each
// frame, so movement that other code gives the object survives.
class TranslationDrivenTranslation : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetDriverTransform(engine::Transform* driver) { driver_transform_ = driver; }
  void SetDriverObject(engine::GameObject* driver) { driver_object_ = driver; }
  void SetDirection(const engine::Vector3& direction) { direction_ = direction; }
  void SetFactor(float factor) { factor_ = factor; }
  void SetStartOffset(const engine::Vector3& offset) { start_offset_ = offset; }
  float LastDisplacement() const { return last_displacement_; }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenTranslation>& t);

 protected:
  // The driver's local position as this component measures it.
  virtual engine::Vector3 Measure(const engine::Vector3& local_position) const {
    return local_position;
  }

 private:
  engine::Ref<engine::Transform> driver_transform_;
  engine::Ref<engine::GameObject> driver_object_;
  engine::Vector3 direction_ = engine::Vector3::Up();
  float factor_ = 1.0f;
  engine::Vector3 start_offset_;

  engine::Vector3 driver_start_;
  engine::Vector3 parent_direction_;
  float last_displacement_ = 0.0f;
};

}  // namespace cindral
