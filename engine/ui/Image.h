#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// An interface graphic showing a sprite (a plain coloured rectangle without one).
class Image : public Graphic {
 public:
  engine::Sprite* Sprite() const { return sprite_.Get(); }
  void SetSprite(engine::Sprite* sprite);
  // Portion shown by filled images, clamped to 0..1.
  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount);

  static void RegisterType(TypeBuilder<Image>& t);

 private:
  Ref<engine::Sprite> sprite_;
  float fill_amount_ = 1.0f;
};

}  // namespace engine
