/*
 * Draws an overlay over the frame through a material that Show builds and Render uses. Start
 * leaves the effect off; Hide only switches it off, so the material lives on until the next Show
 * or OnDestroy. The crop is worked out in Show, so a later change of resolution counts only from
 * the next Show.
 */
#include "game/scenefx/posteffects/ScreenSizeEffect.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "game/rendering/EffectMaterial.h"

namespace cindral {

void ScreenSizeEffect::Start() { SetEnabled(false); }

void ScreenSizeEffect::OnDestroy() {
  PostFXEffect::OnDestroy();
  material_.reset();
}

engine::Vector4 ScreenSizeEffect::CropRect(int screen_width, int screen_height) {
  // For 1024x768, x is 0.5 * 1.3333 / 1.7778 = 0.375, so the rect runs from 0.125 to 0.875. A
  // height of zero takes the design aspect, which gives 0 to 1.
  float aspect = screen_height > 0 ? static_cast<float>(screen_width) / screen_height
                                   : kDesignAspect;
  float x = 0.5f * aspect / kDesignAspect;
  return engine::Vector4(0.5f - x, 0.0f, 0.5f + x, 1.0f);
}

void ScreenSizeEffect::Show() {
  material_ = EffectMaterial::FromShader(shader_);
  // The previous material is already gone here and the enabled state is untouched, so an effect
  // that was on falls back to the plain copy in Render.
  if (!material_) {
    engine::Log::Error("Screen overlay: there is no shader to show it with", this);
    return;
  }
  material_->SetVector(kCropProperty, CropRect(engine::Screen::Width(), engine::Screen::Height()));
  SetEnabled(true);
  material_->SetTexture(kOverlayProperty, overlay_.Get());
  material_->SetFloat(kFadeProperty, 0.0f);
}

void ScreenSizeEffect::Render(engine::RenderTexture* source, engine::RenderTexture* destination,
                              bool& /*flip*/) {
  if (!material_) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  material_->SetFloat(kValueAProperty, value_a_);
  material_->SetFloat(kValueBProperty, value_b_);
  material_->SetVector(kRectProperty, engine::Vector4(0.0f, 0.0f, 1.0f, 1.0f));
  engine::Graphics::Blit(source, destination, material_.get());
}

void ScreenSizeEffect::RegisterType(engine::TypeBuilder<ScreenSizeEffect>& t) {
  t.Base<PostFXEffect>()
      .Field("valueA", &ScreenSizeEffect::value_a_)
      .Field("valueB", &ScreenSizeEffect::value_b_)
      .Field("shader", &ScreenSizeEffect::shader_)
      .Field("overlay", &ScreenSizeEffect::overlay_)
      .Message("Show", &ScreenSizeEffect::Show)
      .Message("Hide", &ScreenSizeEffect::Hide);
}

}  // namespace cindral
