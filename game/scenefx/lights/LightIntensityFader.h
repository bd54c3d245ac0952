#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Eases the intensity of the Light on its object between its captured on-intensity and 0, or
// sets it at once. Runs only while easing. Without a Light on the object it does nothing.
class LightIntensityFader : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // The light's intensity now; 0 without a light.
  float Intensity() const;
  float OnIntensity() const { return on_intensity_; }
  float CapturedIntensity() const { return on_intensity_; }
  bool IsOff() const { return off_; }
  // For the ease under way; the default speed comes back when it completes.
  void SetSpeed(float speed) { speed_ = speed; }

  // Remembers the light's current intensity as the on-intensity.
  void CaptureIntensity();
  // A change eases the light there; the same value changes nothing.
  void SetOff(bool off);
  // Off or back to the on-intensity at once; the fader then rests.
  void SetOffImmediate(bool off);
  // Between the on-intensity (0) and off (1); the fader then rests.
  void SetDimFraction(float fraction);
  // The zoom view's names for the same.
  void FadeOff(float fraction) { SetDimFraction(fraction); }
  void SetIntensity(bool off) { SetOffImmediate(off); }

  static void RegisterType(engine::TypeBuilder<LightIntensityFader>& t);

 private:
  engine::Light* FoundLight() const { return light_.Get(); }

  engine::Ref<engine::Light> light_;
  float on_intensity_ = 0.0f;
  float speed_ = 16.0f;
  bool off_ = false;
  float default_speed_ = 16.0f;
};

}  // namespace cindral
