/*
 * Checks the shader level once, at start, and below the minimum either destroys the object or
 * leaves it in place with a light that reaches no layer.
 */
#include "game/scenefx/quality/LightQualityGate.h"

#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/scene/World.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {

void LightQualityGate::Start() {
  // The minimum itself passes: with the default of 600, level 600 keeps the light and 599 does
  // not.
  if (GraphicsQualitySettings::Current().shader_lod >= minimum_shader_level_) return;
  if (remove_object_) {
    engine::Destroy(GetGameObject());
    return;
  }
  if (auto* light = GetComponent<engine::Light>()) {
    // An empty mask matches no layer, so the light component stays on the object but lights
    // nothing.
    light->SetCullingMask(0);
  } else {
    engine::Log::Warning("LightQualityGate: there is no light on the object to switch off", this);
  }
  SetEnabled(false);
}

void LightQualityGate::RegisterType(engine::TypeBuilder<LightQualityGate>& t) {
  t.Base<engine::Behaviour>()
      .Field("minimumShaderLevel", &LightQualityGate::minimum_shader_level_)
      .Field("removeObject", &LightQualityGate::remove_object_);
}

}  // namespace cindral
