/*
 * Drives lights and material properties from a single noise value. Init gathers the materials,
 * captures the starting values and applies a first frame; after that Tick, called from either
 * Update or LateUpdate, advances the noise and writes the captured values, scaled, to every
 * target. The captured lists are matched to their targets by position, so their order and length
 * matter throughout.
 */
#include "game/scenefx/lights/LightFlicker.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Log;

// Without this early call, the first Tick initializes instead, so the capture is only delayed.
void LightFlicker::Start() {
  if (init_on_start_) Init();
}

void LightFlicker::Update() {
  if (tick_in_first_callback_) Tick();
}

void LightFlicker::LateUpdate() {
  if (!tick_in_first_callback_) Tick();
}

// Rebuilds the material list and the property ids but leaves the captured values alone, which lets
// RefreshMaterials use it without capturing values that already flicker.
void LightFlicker::CollectMaterials() {
  materials_.clear();
  for (const engine::Ref<engine::GameObject>& ref : renderer_objects_) {
    engine::GameObject* object = ref.Get();
    engine::Renderer* renderer =
        object != nullptr ? object->GetComponent<engine::Renderer>() : nullptr;
    if (renderer == nullptr) {
      Log::Warning("LightFlicker: a renderer object is missing or has no renderer; skipped", this);
      continue;
    }
    // The renderer's own copies, so the shared assets are not flickered.
    for (engine::Material* material : renderer->Materials())
      if (material != nullptr) materials_.emplace_back(material);
  }
  color_ids_.clear();
  for (const std::string& name : color_properties_)
    color_ids_.push_back(engine::Shader::PropertyToID(name));
  float_ids_.clear();
  for (const std::string& name : float_properties_)
    float_ids_.push_back(engine::Shader::PropertyToID(name));
}

void LightFlicker::Init() {
  CollectMaterials();
  // One entry per light, also for a missing one, keeps both lists in step; a skipped entry stays
  // marked as not present.
  captured_lights_.assign(lights_.size(), CapturedLight{});
  for (size_t i = 0; i < lights_.size(); ++i) {
    engine::Light* light = lights_[i].Get();
    if (light == nullptr) {
      Log::Warning(engine::Str("LightFlicker: light ", i, " is missing; it does not flicker"),
                   this);
      continue;
    }
    captured_lights_[i] = {true, light->Intensity(), light->Range()};
  }
  base_colors_.clear();
  base_floats_.clear();
  for (const engine::Ref<engine::Material>& ref : materials_) {
    engine::Material* material = ref.Get();
    // A missing material or property still adds a placeholder, white here and 0 for floats,
    // because the index in ApplyToMaterials counts on a full row for each material.
    for (int id : color_ids_)
      base_colors_.push_back(material != nullptr && material->HasProperty(id)
                                 ? material->GetColor(id)
                                 : engine::Color(1, 1, 1, 1));
    for (int id : float_ids_)
      base_floats_.push_back(
          material != nullptr && material->HasProperty(id) ? material->GetFloat(id) : 0.0f);
  }
  Advance();
  ApplyToMaterials();
  ApplyToLights();
  initialized_ = true;
}

void LightFlicker::RefreshMaterials() {
  CollectMaterials();
  Advance();
  // The captured values are indexed by material: only as many as were captured are applied.
  if (!base_colors_.empty()) ApplyToMaterials();
  ApplyToLights();
}

void LightFlicker::Advance() {
  // The speed scales the step through the noise, not its height; at speed 0 the value stays at one
  // point of the noise.
  noise_time_ += engine::Time::DeltaTime() * noise_speed_;
  flicker_value_ = base_value_ + engine::Mathf::PerlinNoise(noise_time_, 0.0f) * amplitude_;
}

void LightFlicker::ApplyToMaterials() {
  // d is how far the value lies below 1. With a value of 0.8 and a colour strength of 0.5, d is
  // 0.2 and the colour factor 0.9. A value of 1.2 would give 1.1, which is clamped to 1, so
  // colours dim but never exceed their captured level.
  float d = 1.0f - flicker_value_;
  float color_factor = engine::Mathf::Clamp01(1.0f - d * color_strength_);
  float float_factor =
      engine::Mathf::Clamp01(invert_floats_ ? d * float_strength_ : 1.0f - d * float_strength_);
  size_t colors = color_ids_.size();
  size_t floats = float_ids_.size();
  for (size_t i = 0; i < materials_.size(); ++i) {
    engine::Material* material = materials_[i].Get();
    if (material == nullptr) continue;
    // Values lie in rows, one per material: with two colours, the second colour of material 1 is
    // at 1 * 2 + 1 = 3. The bound leaves materials beyond the captured rows unchanged.
    for (size_t j = 0; j < colors && i * colors + j < base_colors_.size(); ++j)
      material->SetColor(color_ids_[j], base_colors_[i * colors + j] * color_factor);
    // The offset is added after the scaling, so it stays constant while the rest flickers and can
    // lift the result above the captured value.
    for (size_t j = 0; j < floats && i * floats + j < base_floats_.size(); ++j)
      material->SetFloat(float_ids_[j],
                         float_factor * base_floats_[i * floats + j] + float_offset_);
  }
  // Tick compares against this to notice a new base value, so it is stored even when there are no
  // materials.
  last_base_value_ = base_value_;
}

void LightFlicker::ApplyToLights() {
  for (size_t i = 0; i < lights_.size() && i < captured_lights_.size(); ++i) {
    engine::Light* light = lights_[i].Get();
    const CapturedLight& captured = captured_lights_[i];
    if (light == nullptr || !captured.present) continue;
    // Unlike the material factors, the value is not clamped here, so a light can rise above its
    // captured intensity.
    if (affect_intensity_) light->SetIntensity(captured.intensity * flicker_value_);
    // The range gets a further 0.75: captured 8 and value 1.2 give 7.2, and a value of 1 gives 6.
    if (affect_range_) light->SetRange(captured.range * flicker_value_ * 0.75f);
  }
}

void LightFlicker::Tick() {
  if (!initialized_) Init();
  // A still flicker applies a changed base value once and then rests.
  if (base_value_ == last_base_value_ && amplitude_ == 0.0f) return;
  Advance();
  ApplyToMaterials();
  ApplyToLights();
}

void LightFlicker::RegisterType(engine::TypeBuilder<LightFlicker>& t) {
  t.Base<engine::Behaviour>()
      .Field("rendererObjects", &LightFlicker::renderer_objects_)
      .Field("colorProperties", &LightFlicker::color_properties_)
      .Field("floatProperties", &LightFlicker::float_properties_)
      .Field("baseValue", &LightFlicker::base_value_)
      .Field("amplitude", &LightFlicker::amplitude_)
      .Field("noiseSpeed", &LightFlicker::noise_speed_)
      .Field("colorStrength", &LightFlicker::color_strength_)
      .Field("floatOffset", &LightFlicker::float_offset_)
      .Field("floatStrength", &LightFlicker::float_strength_)
      .Field("invertFloats", &LightFlicker::invert_floats_)
      .Field("tickInFirstCallback", &LightFlicker::tick_in_first_callback_)
      .Field("lights", &LightFlicker::lights_)
      .Field("affectIntensity", &LightFlicker::affect_intensity_)
      .Field("affectRange", &LightFlicker::affect_range_)
      .Field("initOnStart", &LightFlicker::init_on_start_)
      .Message("Init", &LightFlicker::Init)
      .Message("RefreshMaterials", &LightFlicker::RefreshMaterials);
}

}  // namespace cindral
