/*
 * Draws fog by blitting the frame through a private copy of the default material. Awake makes that
 * copy; without it Render passes the frame on unchanged and WantsEnabled answers false.
 */
#include "game/scenefx/FogFX.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {

void FogFX::Awake() {
  PostFXEffect::Awake();
  // Copied so that changes made at run time do not reach the shared material.
  if (engine::Material* fog = default_fog_.Get()) working_ = engine::Material::Copy(*fog);
}

void FogFX::SetQualityEnabled(bool enabled) {
  SetEnabled(enabled);
  quality_enabled_ = enabled;
}

bool FogFX::WantsEnabled() {
  GogglesController* goggles = GogglesController::Instance();
  bool eyepiece_on = goggles != nullptr && goggles->IsActive();
  return working_ != nullptr && quality_enabled_ && !eyepiece_on && !reset_pending_;
}

void FogFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                   bool& flip) {
  if (working_ == nullptr) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // The flag is used up here: true selects pass 1 and is then cleared for the caller.
  int pass = flip ? 1 : 0;
  flip = false;
  engine::Graphics::Blit(source, destination, working_.get(), pass);
}

void FogFX::RegisterType(engine::TypeBuilder<FogFX>& t) {
  t.Base<PostFXEffect>()
      .Field("defaultFog", &FogFX::default_fog_)
      .Field("blendRate", &FogFX::blend_rate_)
      .Field("presets", &FogFX::presets_);
}

}  // namespace cindral
