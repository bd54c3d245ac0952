#pragma once

#include <optional>

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// Base of the components driven by how far a driver object has moved from a reference point:
// the reference transform's position now, or the driver's world position at start. Only the
// distance counts, never its direction.
class TranslationDrivenBase : public engine::Behaviour {
 public:
  void Start() override;

  // clamp(distance / max distance, 0, 1); nothing without a driver, for a max distance of 0 or
  // one that is not finite (the output keeps its value).
  std::optional<float> NormalisedDistance() const;
  // The same rule on plain positions.
  static std::optional<float> Normalise(const engine::Vector3& driver,
                                        const engine::Vector3& reference, float max_distance);

  void SetDriver(engine::Transform* driver) { driver_ = driver; }
  void SetReference(engine::Transform* reference) { reference_ = reference; }
  void SetMaxDistance(float distance) { max_distance_ = distance; }

  static void RegisterType(engine::TypeBuilder<TranslationDrivenBase>& t);

 protected:
  engine::Transform* Driver() const { return driver_.Get(); }

 private:
  engine::Ref<engine::Transform> driver_;
  engine::Ref<engine::Transform> reference_;
  float max_distance_ = 1.0f;

  engine::Vector3 start_position_;
};

}  // namespace cindral
