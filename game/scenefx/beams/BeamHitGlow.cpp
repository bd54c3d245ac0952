/*
 * Fades one float property of a renderer's material between 0 and 1. SetLit starts a Fade
 * coroutine when the state changes, and Fade moves the value a frame at a time until it is within
 * kTolerance of its target.
 */
#include "game/scenefx/beams/BeamHitGlow.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

namespace cindral {

void BeamHitGlow::SetLit(bool lit) {
  if (lit == lit_) return;
  lit_ = lit;
  // Without this, the fade already running would pull the value towards the opposite target.
  StopAllCoroutines();
  StartCoroutine(Fade(lit ? 1.0f : 0.0f));
}

engine::Coroutine BeamHitGlow::Fade(float target) {
  engine::Renderer* renderer = renderer_.Get();
  engine::Ref<engine::Material> material(renderer != nullptr ? renderer->Material() : nullptr);
  if (material.Get() == nullptr) {
    engine::Log::Error("BeamHitGlow: no renderer material to fade", this);
    co_return;
  }
  // The fade sets out from the present value, so reversing it midway causes no jump.
  while (std::fabs(material.Get()->GetFloat(property_name_) - target) > kTolerance) {
    co_await engine::NextFrame{};
    // Looked up again after the wait, as the material may have gone meanwhile.
    engine::Material* m = material.Get();
    if (m == nullptr) co_return;
    m->SetFloat(property_name_, engine::Mathf::Lerp(m->GetFloat(property_name_), target,
                                                    speed_ * engine::Time::DeltaTime()));
  }
}

void BeamHitGlow::RegisterType(engine::TypeBuilder<BeamHitGlow>& t) {
  t.Base<engine::Behaviour>()
      .Field("renderer", &BeamHitGlow::renderer_)
      .Field("speed", &BeamHitGlow::speed_)
      .Field("propertyName", &BeamHitGlow::property_name_)
      .Message("SetLit", &BeamHitGlow::SetLit);
}

}  // namespace cindral
