#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Darkens the scene's ambient light to black and brings back the colour it was authored with:
// an eased fade, an immediate switch, or a direct blend. It runs only while a fade is under
// way.
class AmbientLightFader : public engine::Behaviour {
 public:
  // The fader that woke last, or null.
  static AmbientLightFader* Instance();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Remembers the current ambient colour as the one to return to.
  void Capture();
  void SetFadeSpeed(float speed) { fade_speed_ = speed; }
  // Starts an eased fade towards black (true) or the captured colour, unless already headed
  // there.
  void FadeToBlack(bool to_black);
  // At once; stops a running fade.
  void SetBlack(bool black);
  // Ambient = the captured colour blended towards black by t (clamped to 0..1); stops a
  // running fade.
  void SetBlend(float t);

  const engine::Color& CapturedColour() const { return captured_; }
  float FadeSpeed() const { return fade_speed_; }
  bool ToBlack() const { return to_black_; }

  static void RegisterType(engine::TypeBuilder<AmbientLightFader>& t);

 private:
  engine::Color captured_;
  float fade_speed_ = 16.0f;
  bool to_black_ = false;
};

}  // namespace cindral
