/*
 * Holds the sprite reference, tint and mirror flags that describe one drawn image; the setters
 * only store, so a change is seen when the values are next read.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Draws a sprite in the world, tinted and optionally mirrored.
class SpriteRenderer : public Renderer {
 public:
  // The type is qualified because this method's name hides the class name inside the class.
  engine::Sprite* Sprite() const { return sprite_.Get(); }
  void SetSprite(engine::Sprite* sprite) { sprite_ = sprite; }
  const engine::Color& Color() const { return color_; }
  void SetColor(const engine::Color& color) { color_ = color; }
  bool FlipX() const { return flip_x_; }
  void SetFlipX(bool flip) { flip_x_ = flip; }
  bool FlipY() const { return flip_y_; }
  void SetFlipY(bool flip) { flip_y_ = flip; }

  static void RegisterType(TypeBuilder<SpriteRenderer>& t);

 private:
  Ref<engine::Sprite> sprite_;
  engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine
