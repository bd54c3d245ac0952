/*
 * Drives one float of the renderer's material from a countdown. Start takes the material and
 * writes the first value, StartFlicker and StopFlicker turn active_ on and off, and Update draws a
 * new value and a new wait when timer_ runs out. Values reach the material through Write, which
 * also keeps current_value_ in step, even when there is no material.
 */
#include "game/scenefx/materials/RandomMaterialFlicker.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void RandomMaterialFlicker::Start() {
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  material_ = renderer != nullptr ? renderer->Material() : nullptr;
  if (material_.Get() == nullptr)
    engine::Log::Warning(engine::Str("The random flicker on ", GetGameObject()->Name(),
                                     " has no renderer material to flicker"),
                         this);
  Write(active_ ? current_value_ : off_value_);
}

void RandomMaterialFlicker::Write(float value) {
  current_value_ = value;
  if (engine::Material* material = material_.Get()) material->SetFloat(property_, value);
}

// Leaves timer_ alone: Update does not count while off, so a wait cut short by StopFlicker resumes
// where it stood.
void RandomMaterialFlicker::StartFlicker() { active_ = true; }

void RandomMaterialFlicker::StartFlickerAgain() {
  active_ = true;
  timer_ = 0.0f;
}

void RandomMaterialFlicker::StopFlicker() {
  active_ = false;
  Write(off_value_);
}

void RandomMaterialFlicker::Update() {
  if (!active_) return;
  timer_ -= engine::Time::DeltaTime();
  if (timer_ > 0.0f) return;
  // The limits may come in either order: 0.6 and 0.3 still draw from 0.3 to 0.6.
  float low = std::min(min_value_, max_value_);
  float high = std::max(min_value_, max_value_);
  Write(engine::Random::Range(low, high));
  // Negative limits count as zero, so -0.1 and 0.2 give a wait from 0 to 0.2 seconds.
  timer_ = engine::Random::Range(std::max(0.0f, std::min(min_interval_, max_interval_)),
                                 std::max(0.0f, std::max(min_interval_, max_interval_)));
}

void RandomMaterialFlicker::RegisterType(engine::TypeBuilder<RandomMaterialFlicker>& t) {
  using C = RandomMaterialFlicker;
  t.Base<engine::Behaviour>()
      .Field("property", &C::property_)
      .Field("minValue", &C::min_value_)
      .Field("maxValue", &C::max_value_)
      .Field("offValue", &C::off_value_)
      .Field("minInterval", &C::min_interval_)
      .Field("maxInterval", &C::max_interval_)
      .Field("active", &C::active_)
      .Message("StartFlicker", &C::StartFlicker)
      .Message("StartFlickerAgain", &C::StartFlickerAgain)
      .Message("StopFlicker", &C::StopFlicker);
}

}  // namespace cindral
