#pragma once

#include "game/rendering/ImageEffectBase.h"

namespace cindral {

// Draws the camera image through its shader with the squared amount.
class AmountScreenEffect : public ImageEffectBase {
 public:
  static constexpr const char* kAmountProperty = "_Amount";

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  float Amount() const { return amount_; }
  void SetAmount(float amount) { amount_ = amount; }

  static void RegisterType(engine::TypeBuilder<AmountScreenEffect>& t);

 private:
  float amount_ = 0.2f;
  bool reported_ = false;
};

}  // namespace cindral
