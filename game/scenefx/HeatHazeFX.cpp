/*
 * Hands the frame on unchanged: Render copies source to destination without the material and
 * leaves the caller's flip flag as it was.
 */
#include "game/scenefx/HeatHazeFX.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

void HeatHazeFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                        bool& /*flip*/) {
  engine::Graphics::Blit(source, destination);
}

void HeatHazeFX::RegisterType(engine::TypeBuilder<HeatHazeFX>& t) {
  t.Base<PostFXEffect>().Field("material", &HeatHazeFX::material_);
}

}  // namespace cindral
