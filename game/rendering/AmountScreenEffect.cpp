/*
 * Draws the camera image through the material from GetMaterial(), handing it the squared amount,
 * or copies the image plainly when there is no material.
 */
#include "game/rendering/AmountScreenEffect.h"

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"

namespace cindral {

void AmountScreenEffect::OnRenderImage(engine::RenderTexture* source,
                                       engine::RenderTexture* destination) {
  engine::Material* material = GetMaterial();
  if (material == nullptr) {
    // The flag belongs to the instance, so a missing material is logged once per effect and not
    // once per frame.
    if (!reported_) engine::Log::Error("AmountScreenEffect: no shader; the image is copied", this);
    reported_ = true;
    engine::Graphics::Blit(source, destination);
    return;
  }
  static const int kAmount = engine::Shader::PropertyToID(kAmountProperty);
  // Squaring gives finer steps near zero: 0.2 is sent as 0.04 and 1 stays 1. The sign is lost, so
  // -0.5 acts like 0.5.
  material->SetFloat(kAmount, amount_ * amount_);
  engine::Graphics::Blit(source, destination, material);
}

void AmountScreenEffect::RegisterType(engine::TypeBuilder<AmountScreenEffect>& t) {
  t.Base<ImageEffectBase>().Field("Amount", &AmountScreenEffect::amount_);
}

}  // namespace cindral
