#pragma once

#include "game/rendering/ShaderMaxLodSetter.h"

namespace cindral {

// Caps the shader level only on devices whose graphics record asks for it: always when not
// conditional, otherwise when any chosen condition holds.
class QualityShaderMaxLodSetter : public ShaderMaxLodSetter {
 public:
  void Start() override;

  // Whether this device's record meets the chosen conditions.
  bool ShouldApply() const;

  void SetConditional(bool value) { conditional_ = value; }
  void SetWhenEyepieceEffectOff(bool value) { when_eyepiece_effect_off_ = value; }
  void SetWhenLowEnd(bool value) { when_low_end_ = value; }
  void SetWhenNoDepthOfField(bool value) { when_no_depth_of_field_ = value; }

  static void RegisterType(engine::TypeBuilder<QualityShaderMaxLodSetter>& t);

 private:
  bool conditional_ = false;
  bool when_eyepiece_effect_off_ = false;
  bool when_low_end_ = false;
  bool when_no_depth_of_field_ = false;
};

}  // namespace cindral
