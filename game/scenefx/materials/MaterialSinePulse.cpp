/*
 * Update evaluates the wave at the current game time and writes the result to one material slot.
 * The value depends on the time alone and not on earlier frames, so nothing adds up or drifts.
 */
#include "game/scenefx/materials/MaterialSinePulse.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"

namespace cindral {

void MaterialSinePulse::Configure(std::string property_name, float base_value, float amplitude,
                                  float period, float phase) {
  property_name_ = std::move(property_name);
  base_value_ = base_value;
  amplitude_ = amplitude;
  period_ = period;
  phase_ = phase;
}

// The phase counts in whole cycles, so 0.25 starts at the crest when the amplitude is positive.
// With base 0.5, amplitude 0.5, period 3 and phase 0, time 0.75 is a quarter cycle and gives 1,
// and time 2.25 gives 0.
float MaterialSinePulse::ValueAt(float time) const {
  // A period of 0 or less (a scene file may hold one) would divide by zero.
  float period = period_ > kMinimumPeriod ? period_ : kMinimumPeriod;
  return base_value_ +
         engine::Mathf::Sin((time / period + phase_) * 2.0f * engine::Mathf::PI) * amplitude_;
}

void MaterialSinePulse::Update() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  // An index outside the renderer's materials writes nothing.
  if (renderer == nullptr || material_index_ < 0 || material_index_ >= renderer->MaterialCount())
    return;
  if (engine::Material* material = renderer->Materials()[static_cast<size_t>(material_index_)])
    material->SetFloat(property_name_, ValueAt(engine::Time::CurrentTime()));
}

void MaterialSinePulse::RegisterType(engine::TypeBuilder<MaterialSinePulse>& t) {
  t.Base<engine::Behaviour>()
      .Field("propertyName", &MaterialSinePulse::property_name_)
      .Field("materialIndex", &MaterialSinePulse::material_index_)
      .Field("baseValue", &MaterialSinePulse::base_value_)
      .Field("amplitude", &MaterialSinePulse::amplitude_)
      .Field("period", &MaterialSinePulse::period_)
      .Field("phase", &MaterialSinePulse::phase_);
}

}  // namespace cindral
