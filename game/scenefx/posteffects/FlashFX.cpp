/*
 * Draws the frame through a material made from the shader on first need, with an offset that
 * widens with the image. Start and Render both go through EnsureMaterial, so a shader assigned
 * after Start is still picked up by the next Render. While no material exists, Render copies the
 * frame unchanged.
 */
#include "game/scenefx/posteffects/FlashFX.h"

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

void FlashFX::Start() { EnsureMaterial(); }

void FlashFX::OnDestroy() {
  PostFXEffect::OnDestroy();
  material_.reset();
}

bool FlashFX::EnsureMaterial() {
  // A failed attempt leaves the pointer null, so the next call tries again.
  if (!material_) material_ = EffectMaterial::FromShader(shader_);
  return material_ != nullptr;
}

void FlashFX::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                     bool& flip) {
  // Cleared before the early return, so the plain copy consumes the flag too.
  flip = false;
  if (!EnsureMaterial()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  // Without a source texture the image is the screen.
  float width = source != nullptr ? source->Width() : engine::Screen::Width();
  float height = source != nullptr ? source->Height() : engine::Screen::Height();
  float aspect = height > 0.0f ? width / height : 1.0f;
  // Only the horizontal part takes the aspect: at the default 0.05 a 1200 by 600 source gives s =
  // 0.05 * 2 * 0.15625 = 0.015625 and t = 0.0078125.
  float s = offset_x_ * aspect * kOffsetScale;
  float t = offset_y_ * kOffsetScale;
  material_->SetVector(kOffsetProperty, engine::Vector4(s, t, s, t));
  engine::Graphics::Blit(source, destination, material_.get());
}

void FlashFX::RegisterType(engine::TypeBuilder<FlashFX>& t) {
  t.Base<PostFXEffect>()
      .Field("offsetX", &FlashFX::offset_x_)
      .Field("offsetY", &FlashFX::offset_y_)
      .Field("shader", &FlashFX::shader_);
}

}  // namespace cindral
