#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Light.h"
#include "game/scenefx/materials/MaterialAnimatorBase.h"

namespace cindral {

// A light's intensity as a float target, so float animators can drive a light.
class LightIntensityProperty : public MaterialAnimatorBase {
 public:
  // 0 (logged once) without a light.
  float GetValue() override;
  // Skipped (logged once) without a light.
  void SetValue(float value) override;

  void SetLight(engine::Light* light) { light_ = light; }

  static void RegisterType(engine::TypeBuilder<LightIntensityProperty>& t);

 private:
  engine::Light* RequireLight();

  engine::Ref<engine::Light> light_;
  bool reported_ = false;
};

}  // namespace cindral
