/*
 * Drives one float property from 0 to 1 on the materials used by the renderers below an object.
 * Awake collects the renderers, resolves the property id and switches the component off. Play
 * switches it on, resets the clock and rebuilds the material list, and Update then writes the
 * value each frame until the duration has passed. A property name set after Awake doesn't change
 * which property is written.
 */
#include "game/scenefx/materials/ChildMaterialRamp.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void ChildMaterialRamp::Awake() {
  SetEnabled(false);
  renderers_.clear();
  for (engine::Renderer* renderer :
       GetGameObject()->GetComponentsInChildren<engine::Renderer>(true))
    renderers_.emplace_back(renderer);
  property_id_ = engine::Shader::PropertyToID(property_name_);
}

void ChildMaterialRamp::Play() {
  SetEnabled(true);
  elapsed_ = 0.0f;
  materials_.clear();
  for (const engine::Ref<engine::Renderer>& renderer : renderers_) {
    if (renderer.Get() == nullptr) continue;
    for (engine::Material* material : renderer->SharedMaterials()) {
      if (material == nullptr) continue;
      // Several renderers can share one material; listing it once means one write per frame
      // however many use it.
      bool listed = std::any_of(materials_.begin(), materials_.end(),
                                [&](const auto& m) { return m.Get() == material; });
      if (!listed) materials_.emplace_back(material);
    }
  }
}

void ChildMaterialRamp::Update() {
  // A zero duration has no ramp: the end value at once.
  float value = duration_ > 0.0f ? engine::Mathf::Lerp(0.0f, 1.0f, elapsed_ / duration_) : 1.0f;
  for (const engine::Ref<engine::Material>& material : materials_)
    if (material.Get() != nullptr) material->SetFloat(property_id_, value);
  // The test is strict and comes before the frame time is added, so the ramp stops only on a frame
  // that has already written the value for the full duration.
  if (elapsed_ > duration_ || duration_ <= 0.0f) {
    SetEnabled(false);
  } else {
    elapsed_ += engine::Time::DeltaTime();
  }
}

void ChildMaterialRamp::RegisterType(engine::TypeBuilder<ChildMaterialRamp>& t) {
  t.Base<engine::Behaviour>()
      .Field("duration", &ChildMaterialRamp::duration_)
      .Field("propertyName", &ChildMaterialRamp::property_name_)
      .Message("Play", &ChildMaterialRamp::Play);
}

}  // namespace cindral
