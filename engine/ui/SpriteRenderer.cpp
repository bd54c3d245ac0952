/*
 * Registers the sprite, tint and mirror flags as named fields, on top of those of the base
 * renderer.
 */
#include "engine/ui/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::RegisterType(TypeBuilder<SpriteRenderer>& t) {
  t.Base<Renderer>()
      .Field("sprite", &SpriteRenderer::sprite_)
      .Field("color", &SpriteRenderer::color_)
      .Field("flipX", &SpriteRenderer::flip_x_)
      .Field("flipY", &SpriteRenderer::flip_y_);
}

}  // namespace engine
