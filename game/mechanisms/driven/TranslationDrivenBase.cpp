/*
 * Start records where the driver stands, and NormalisedDistance measures from there or from a
 * reference, scaled into the range 0 to 1. Derived classes that override Start have to call this
 * one, or the distance is measured from the default position.
 */
#include "game/mechanisms/driven/TranslationDrivenBase.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace cindral {

void TranslationDrivenBase::Start() {
  if (engine::Transform* driver = driver_.Get()) start_position_ = driver->Position();
}

std::optional<float> TranslationDrivenBase::Normalise(const engine::Vector3& driver,
                                                      const engine::Vector3& reference,
                                                      float max_distance) {
  // A negative maximum passes this check and ends up clamped to 0 below.
  if (max_distance == 0.0f || !std::isfinite(max_distance)) return std::nullopt;
  float n = (driver - reference).Magnitude() / max_distance;
  // Infinite positions on both sides subtract to NaN, which the clamp could pass on to the output.
  if (std::isnan(n)) return std::nullopt;
  return engine::Mathf::Clamp01(n);
}

std::optional<float> TranslationDrivenBase::NormalisedDistance() const {
  engine::Transform* driver = driver_.Get();
  if (driver == nullptr) return std::nullopt;
  engine::Transform* reference = reference_.Get();
  return Normalise(driver->Position(),
                   reference != nullptr ? reference->Position() : start_position_, max_distance_);
}

void TranslationDrivenBase::RegisterType(engine::TypeBuilder<TranslationDrivenBase>& t) {
  using C = TranslationDrivenBase;
  t.Base<engine::Behaviour>()
      .Field("Driver", &C::driver_)
      .Field("Reference", &C::reference_)
      .Field("MaxDistance", &C::max_distance_);
}

}  // namespace cindral
