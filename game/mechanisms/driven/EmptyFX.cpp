/*
 * Copies source to destination without a material and leaves the caller's flip flag as it is.
 */
#include "game/mechanisms/driven/EmptyFX.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

void EmptyFX::Awake() {
  PostFXEffect::Awake();
  // Comes after the base class's Awake, so the effect ends up off whatever that call does.
  SetEnabled(false);
}

void EmptyFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                     bool& /*flip*/) {
  engine::Graphics::Blit(source, destination);
}

void EmptyFX::RegisterType(engine::TypeBuilder<EmptyFX>& t) { t.Base<PostFXEffect>(); }

}  // namespace cindral
