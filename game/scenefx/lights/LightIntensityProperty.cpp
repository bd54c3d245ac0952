/*
 * Reads and writes a light's intensity through the value interface of its base class, with both
 * directions going through one lookup that reports a missing light.
 */
#include "game/scenefx/lights/LightIntensityProperty.h"

#include "engine/base/Log.h"

namespace cindral {

engine::Light* LightIntensityProperty::RequireLight() {
  engine::Light* light = light_.Get();
  // Reads and writes share the flag, so an animator calling every frame logs one error per
  // component, not one per call.
  if (light == nullptr && !reported_) {
    reported_ = true;
    engine::Log::Error("LightIntensityProperty: no light to drive", this);
  }
  return light;
}

float LightIntensityProperty::GetValue() {
  engine::Light* light = RequireLight();
  return light != nullptr ? light->Intensity() : 0.0f;
}

void LightIntensityProperty::SetValue(float value) {
  if (engine::Light* light = RequireLight()) light->SetIntensity(value);
}

void LightIntensityProperty::RegisterType(engine::TypeBuilder<LightIntensityProperty>& t) {
  t.Base<MaterialAnimatorBase>().Field("light", &LightIntensityProperty::light_);
}

}  // namespace cindral
