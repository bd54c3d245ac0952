/*
 * Pulses a float on up to two renderers with one shared cosine. StartFading resets the clock and
 * enables the component; each Update turns the elapsed time into a weight from 0 to 1 and blends
 * both renderers' values by it. RequestStop only sets a flag, which Update acts on near the low by
 * calling Restore; that writes the rest values and disables the component, which ends the updates.
 */
#include "game/scenefx/materials/RendererMaterialFader.h"

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace cindral {

void RendererMaterialFader::Settings::RegisterStruct(engine::StructBuilder<Settings>& b) {
  b.Field("frequency", &Settings::frequency)
      .Field("rendererA", &Settings::renderer_a)
      .Field("propertyA", &Settings::property_a)
      .Field("valueA1", &Settings::value_a1)
      .Field("valueA0", &Settings::value_a0)
      .Field("restA", &Settings::rest_a)
      .Field("materialIndexA", &Settings::material_index_a)
      .Field("rendererB", &Settings::renderer_b)
      .Field("propertyB", &Settings::property_b)
      .Field("valueB1", &Settings::value_b1)
      .Field("valueB0", &Settings::value_b0)
      .Field("restB", &Settings::rest_b)
      .Field("materialIndexB", &Settings::material_index_b);
}

void RendererMaterialFader::Write(engine::Renderer* renderer, int index,
                                  const std::string& property, float value) {
  // An unset second renderer returns here, which is what makes it optional.
  if (renderer == nullptr || index < 0 || index >= renderer->MaterialCount()) return;
  if (engine::Material* material = renderer->Materials()[static_cast<size_t>(index)])
    material->SetFloat(property, value);
}

void RendererMaterialFader::Restore() {
  Write(settings_.renderer_a.Get(), settings_.material_index_a, settings_.property_a,
        settings_.rest_a);
  Write(settings_.renderer_b.Get(), settings_.material_index_b, settings_.property_b,
        settings_.rest_b);
  SetEnabled(false);
}

void RendererMaterialFader::StartFading() {
  elapsed_ = 0.0f;
  // Drops a stop left over from before, which would otherwise end the new fade at its first low.
  stop_requested_ = false;
  SetEnabled(true);
}

void RendererMaterialFader::Update() {
  elapsed_ += engine::Time::DeltaTime();
  // Starts near 1, the top; with the default frequency of 2 it reaches 0 after pi / 2, about 1.57
  // seconds.
  float v = (engine::Mathf::Cos(elapsed_ * settings_.frequency) + 1.0f) * 0.5f;
  // Below 0.1 the default first value is under 0.46, so the step to its rest value of 0.4 is
  // small. A stop asked for at the top waits about 1.25 seconds at the default frequency.
  if (stop_requested_ && v < 0.1f) {
    stop_requested_ = false;
    Restore();
    return;
  }
  Write(settings_.renderer_a.Get(), settings_.material_index_a, settings_.property_a,
        engine::Mathf::Lerp(settings_.value_a0, settings_.value_a1, v));
  Write(settings_.renderer_b.Get(), settings_.material_index_b, settings_.property_b,
        engine::Mathf::Lerp(settings_.value_b0, settings_.value_b1, v));
}

void RendererMaterialFader::RegisterType(engine::TypeBuilder<RendererMaterialFader>& t) {
  t.Base<engine::Behaviour>()
      .Field("settings", &RendererMaterialFader::settings_)
      .Message("Restore", &RendererMaterialFader::Restore)
      .Message("RestoreMaterials", &RendererMaterialFader::Restore)
      .Message("StartFading", &RendererMaterialFader::StartFading)
      .Message("Fade", &RendererMaterialFader::StartFading)
      .Message("RequestStop", &RendererMaterialFader::RequestStop);
}

}  // namespace cindral
