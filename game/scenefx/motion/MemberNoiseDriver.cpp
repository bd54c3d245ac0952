/*
 * Finds a float member of a sibling component by name and overwrites it each frame with a base
 * value plus a sum of noise layers. Awake caches the renderer, Start resolves the component and
 * the member, and Update relies on both. A missing component disables the driver, while a missing
 * or non-float member leaves it enabled but writing nothing.
 */
#include "game/scenefx/motion/MemberNoiseDriver.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

using engine::Mathf;

void MemberNoiseDriver::Awake() { renderer_ = GetComponent<engine::Renderer>(); }

void MemberNoiseDriver::Start() {
  engine::Component* target = GetGameObject()->GetComponent(component_type_);
  if (target == nullptr) {
    engine::Log::Error(
        engine::Str("MemberNoiseDriver on '", GetGameObject()->Name(), "': no component of type '",
                    component_type_, "' on the object; the driver is switched off"),
        this);
    SetEnabled(false);
    return;
  }
  target_ = target;
  // Only float members are driven; any other kind is silently left alone.
  const engine::TypeInfo* type = target->Type();
  const engine::FieldInfo* field = type != nullptr ? type->FindField(member_name_) : nullptr;
  member_ = field != nullptr && field->type.kind == engine::FieldKind::kFloat ? field : nullptr;
}

void MemberNoiseDriver::Update() {
  engine::Renderer* renderer = renderer_.Get();
  // Having no renderer counts as visible. With the renderer off the phases stand still too, so the
  // noise resumes where it paused.
  if (renderer != nullptr && !renderer->Enabled()) return;
  float sum = 0.0f;
  float dt = engine::Time::DeltaTime();
  for (NoiseLayer& layer : layers_) {
    layer.phase += dt * layer.speed;
    // Maps noise from 0..1 to -1..1 so that a layer swings both ways: noise 0.75 becomes 0.5, and
    // an amplitude of 0.5 makes that 0.25.
    sum += Mathf::Lerp(-1.0f, 1.0f, Mathf::PerlinNoise(layer.phase, 0.0f)) * layer.amplitude;
  }
  engine::Component* target = target_.Get();
  // The target is fetched through its reference every frame, as it may be gone since Start.
  if (member_ == nullptr || target == nullptr) return;
  member_->set(*target, engine::Variant(base_value_ + sum));
}

void MemberNoiseDriver::RegisterType(engine::TypeBuilder<MemberNoiseDriver>& t) {
  using C = MemberNoiseDriver;
  t.Base<engine::Behaviour>()
      .Field("ComponentType", &C::component_type_)
      .Field("MemberName", &C::member_name_)
      .Field("BaseValue", &C::base_value_)
      .Field("Layers", &C::layers_);
}

}  // namespace cindral
