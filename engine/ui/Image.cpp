/*
 * Setters mark the vertices dirty only on a real change, so repeating a value costs no rebuild.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"

namespace engine {

void Image::SetSprite(engine::Sprite* sprite) {
  if (sprite_.Get() == sprite) return;
  sprite_ = sprite;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison: 1.5 on a full image changes nothing.
  amount = Mathf::Clamp01(amount);
  if (fill_amount_ == amount) return;
  fill_amount_ = amount;
  SetVerticesDirty();
}

void Image::RegisterType(TypeBuilder<Image>& t) {
  t.Base<Graphic>().Field("sprite", &Image::sprite_).Field("fillAmount", &Image::fill_amount_);
}

}  // namespace engine
