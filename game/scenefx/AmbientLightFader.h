#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Dims the active scene's ambient light towards black and back, for zooms and flashes.
class AmbientLightFader : public engine::Behaviour {
 public:
  // The fader of the loaded scenes, or null.
  static AmbientLightFader* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Remembers the current ambient colour as the one to fade from and return to.
  void CaptureAmbient();
  // Ambient = the captured colour blended towards opaque black by the fraction.
  void FadeTo(float fraction);
  // Black while on, the captured colour otherwise.
  void SetFlash(bool on);
  const engine::Color& CapturedAmbient() const { return captured_; }

  static void RegisterType(engine::TypeBuilder<AmbientLightFader>& t);

 private:
  engine::Color captured_;
};

}  // namespace cindral
