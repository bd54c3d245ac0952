/*
 * Drives a stored intensity relative to a captured one; captured_ stays as it is until the next
 * capture.
 */
#include "game/scenefx/LightIntensityFader.h"

#include "engine/math/Mathf.h"

namespace cindral {

void LightIntensityFader::CaptureIntensity() { captured_ = intensity_; }

void LightIntensityFader::FadeOff(float fraction) {
  // With 2 captured, a fraction of 0.25 gives 1.5, whatever the current intensity is.
  intensity_ = engine::Mathf::Lerp(captured_, 0.0f, fraction);
  SetEnabled(false);
}

void LightIntensityFader::SetIntensity(bool off) {
  intensity_ = off ? 0.0f : captured_;
  SetEnabled(false);
}

void LightIntensityFader::RegisterType(engine::TypeBuilder<LightIntensityFader>& t) {
  t.Base<engine::Behaviour>().Field("Intensity", &LightIntensityFader::intensity_);
}

}  // namespace cindral
