/*
 * Each frame samples one Perlin value and maps it into both the intensity range and the range
 * factor, so the light grows brighter and wider in step. Start must have found the light and
 * stored its authored range before Update can scale it. The intensity scale is applied to the
 * brightness alone, and a fade moves it in a coroutine of its own, which Update picks up the next
 * time it runs.
 */
#include "game/scenefx/lights/NoiseLight.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
constexpr float kCloseEnough = 0.01f;
constexpr float kFadeRate = 3.0f;
}  // namespace

void NoiseLight::Start() {
  light_ = GetComponent<engine::Light>();
  if (engine::Light* light = light_.Get()) {
    // Kept because Update overwrites the light's range: scaling the live value instead would
    // compound the factor frame after frame.
    base_range_ = light->Range();
  } else {
    engine::Log::Error("NoiseLight: there is no light on the object", this);
  }
}

void NoiseLight::Update() {
  engine::Light* light = light_.Get();
  if (light == nullptr) return;
  noise_time_ += engine::Time::DeltaTime();
  float n = engine::Mathf::PerlinNoise(noise_time_ * noise_speed_, 0.0f);
  // With the default range of 0.5 to 1.5 and a scale of 1, a noise value of 0.25 gives 0.5 + 0.25
  // * 1.0 = 0.75.
  light->SetIntensity(intensity_scale_ *
                      (intensity_range_.x + n * (intensity_range_.y - intensity_range_.x)));
  light->SetRange((range_factor_.x + n * (range_factor_.y - range_factor_.x)) * base_range_);
}

void NoiseLight::FadeIntensityScale(float target) {
  // Without this the old fade would go on pulling the scale towards its own target against the new
  // one.
  StopAllCoroutines();
  StartCoroutine(Fade(target));
}

bool NoiseLight::StepIntensityScale(float target) {
  if (std::fabs(intensity_scale_ - target) <= kCloseEnough) return true;
  // Closes a share of the remaining gap, so the fade slows as it nears the target: from 1 towards
  // 0 with a 1/60 s frame the share is 0.05 and the scale becomes 0.95. On a stopped clock the
  // share is 0 and the fade waits.
  intensity_scale_ =
      engine::Mathf::Lerp(intensity_scale_, target, kFadeRate * engine::Time::DeltaTime());
  return false;
}

engine::Coroutine NoiseLight::Fade(float target) {
  // Not snapped at the end: the scale stays within 0.01 of the target.
  while (std::fabs(intensity_scale_ - target) > kCloseEnough) {
    StepIntensityScale(target);
    co_await engine::NextFrame{};
  }
}

void NoiseLight::RegisterType(engine::TypeBuilder<NoiseLight>& t) {
  t.Base<engine::Behaviour>()
      .Field("intensityRange", &NoiseLight::intensity_range_)
      .Field("rangeFactor", &NoiseLight::range_factor_)
      .Field("noiseSpeed", &NoiseLight::noise_speed_)
      .Field("intensityScale", &NoiseLight::intensity_scale_)
      .Message("SetIntensityScale", &NoiseLight::SetIntensityScale)
      .Message("FadeIntensityScale", &NoiseLight::FadeIntensityScale);
}

}  // namespace cindral
