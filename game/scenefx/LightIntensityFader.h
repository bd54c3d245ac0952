#pragma once

#include "engine/scene/Behaviour.h"

namespace cindral {

// Fades a light's intensity off and back. The engine has no light component yet, so the fader
// keeps the intensity it drives; the light that reads it comes with the render library.
class LightIntensityFader : public engine::Behaviour {
 public:
  float Intensity() const { return intensity_; }
  void SetIntensityValue(float intensity) { intensity_ = intensity; }
  float CapturedIntensity() const { return captured_; }

  // Remembers the current intensity.
  void CaptureIntensity();
  // Between the captured intensity (0) and off (1) by the fraction; the fader then rests.
  void FadeOff(float fraction);
  // Off, or back to the captured intensity; the fader then rests.
  void SetIntensity(bool off);

  static void RegisterType(engine::TypeBuilder<LightIntensityFader>& t);

 private:
  float intensity_ = 1.0f;
  float captured_ = 1.0f;
};

}  // namespace cindral
