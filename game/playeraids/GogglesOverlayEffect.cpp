/*
 * Dims a set of lights while the effect is enabled and hands image rendering to the eyepiece
 * controller. OnEnable records each light it dims together with the factor used, and OnDisable
 * restores from that record. Changing the light list or the factor in between therefore does not
 * upset the restore.
 */
#include "game/playeraids/GogglesOverlayEffect.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void GogglesOverlayEffect::OnEnable() {
  PostFXEffect::OnEnable();
  float factor = dim_factor_;
  if (factor == 0.0f || !std::isfinite(factor)) {
    // The lights are brought back by dividing: a 0 could never be undone.
    engine::Log::Error(engine::Str("The eyepiece light dim factor ", factor, " is unusable; 1 is used"),
                       this);
    factor = 1.0f;
  }
  dimmed_.clear();
  for (const auto& entry : lights_) {
    engine::Light* light = entry.Get();
    if (light == nullptr) {
      engine::Log::Warning(engine::Str("Missing eyepiece light on ", GetGameObject()->Name()), this);
      continue;
    }
    // A light at 2.0 with the factor 0.2 drops to 0.4, and dividing by the recorded 0.2 on disable
    // brings it back to 2.0.
    light->SetIntensity(light->Intensity() * factor);
    dimmed_.emplace_back(light, factor);
  }
}

void GogglesOverlayEffect::OnDisable() {
  PostFXEffect::OnDisable();
  for (const auto& [entry, factor] : dimmed_) {
    engine::Light* light = entry.Get();
    // A light that went away while dimmed has nothing to restore; the others still get their
    // intensity back.
    if (light == nullptr) {
      engine::Log::Warning(engine::Str("Missing eyepiece light on ", GetGameObject()->Name()), this);
      continue;
    }
    light->SetIntensity(light->Intensity() / factor);
  }
  dimmed_.clear();
}

void GogglesOverlayEffect::OnRenderImage(engine::RenderTexture* source,
                                         engine::RenderTexture* destination) {
  if (GogglesController* controller = controller_.Get()) controller->RenderOverlay(source, destination);
}

void GogglesOverlayEffect::SetController(GogglesController* controller) { controller_ = controller; }

void GogglesOverlayEffect::RegisterType(engine::TypeBuilder<GogglesOverlayEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("controller", &GogglesOverlayEffect::controller_)
      .Field("lights", &GogglesOverlayEffect::lights_)
      .Field("dimFactor", &GogglesOverlayEffect::dim_factor_);
}

}  // namespace cindral
