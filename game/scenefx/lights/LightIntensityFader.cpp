/*
 * Eases a light towards 0 or its captured on-intensity, or sets it there at once. Awake finds the
 * light and captures its intensity, SetOff picks the target and enables the component, and Update
 * moves the light each frame until it is close, then snaps it to the target and disables the
 * component. The immediate setters write the light themselves and disable the component, which
 * ends an ease under way.
 */
#include "game/scenefx/lights/LightIntensityFader.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
// Closer than this, Update sets the exact target; without the snap the ease would only creep
// towards it.
constexpr float kArrived = 0.01f;
}

// The light has to be found before its intensity is captured. The speed held at this point becomes
// the default that each completed ease restores.
void LightIntensityFader::Awake() {
  light_ = GetComponent<engine::Light>();
  if (light_.Get() == nullptr)
    engine::Log::Warning("LightIntensityFader: there is no light on the object", this);
  CaptureIntensity();
  default_speed_ = speed_;
  SetEnabled(false);
}

float LightIntensityFader::Intensity() const {
  engine::Light* light = FoundLight();
  return light != nullptr ? light->Intensity() : 0.0f;
}

// Takes whatever the light shows now, so a call while it is dimmed makes the dimmed value the new
// on-intensity.
void LightIntensityFader::CaptureIntensity() {
  if (engine::Light* light = FoundLight()) on_intensity_ = light->Intensity();
}

void LightIntensityFader::SetOff(bool off) {
  if (off == off_) return;
  off_ = off;
  SetEnabled(true);
}

void LightIntensityFader::SetOffImmediate(bool off) {
  off_ = off;
  if (engine::Light* light = FoundLight()) light->SetIntensity(off ? 0.0f : on_intensity_);
  SetEnabled(false);
}

// Scales the on-intensity, not the current one, so repeated calls do not add up: 0.25 of an
// on-intensity of 2 gives 1.5 each time. off_ keeps its value.
void LightIntensityFader::SetDimFraction(float fraction) {
  if (engine::Light* light = FoundLight())
    light->SetIntensity(on_intensity_ * (1.0f - engine::Mathf::Clamp01(fraction)));
  SetEnabled(false);
}

void LightIntensityFader::Update() {
  engine::Light* light = FoundLight();
  if (light == nullptr) return;
  float target = off_ ? 0.0f : on_intensity_;
  // Starts from the current intensity each frame, so the light covers a share of what is left. At
  // speed 16 and 60 frames a second that is about 17.5% a frame.
  float intensity =
      engine::Mathf::SmoothStep(light->Intensity(), target, speed_ * engine::Time::DeltaTime());
  light->SetIntensity(intensity);
  if (std::fabs(intensity - target) < kArrived) {
    speed_ = default_speed_;
    light->SetIntensity(target);
    SetEnabled(false);
  }
}

void LightIntensityFader::RegisterType(engine::TypeBuilder<LightIntensityFader>& t) {
  t.Base<engine::Behaviour>()
      .Field("speed", &LightIntensityFader::speed_)
      .Field("off", &LightIntensityFader::off_)
      .Message("SetOff", &LightIntensityFader::SetOff)
      .Message("SetOffImmediate", &LightIntensityFader::SetOffImmediate)
      .Message("SetDimFraction", &LightIntensityFader::SetDimFraction)
      .Message("CaptureIntensity", &LightIntensityFader::CaptureIntensity);
}

}  // namespace cindral
