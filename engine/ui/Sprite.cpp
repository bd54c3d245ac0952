/*
 * Builds sprites from a texture region and guards the pixels-per-unit divisor twice: once on
 * creation and again on reading, because a registered field can be filled without going through
 * creation.
 */
#include "engine/ui/Sprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

std::unique_ptr<Sprite> Sprite::Create(engine::Texture* texture, const engine::Rect& rect,
                                       const Vector2& pivot, float pixels_per_unit) {
  auto sprite = std::make_unique<Sprite>();
  sprite->texture_ = texture;
  sprite->rect_ = rect;
  sprite->pivot_ = pivot;
  // The finite test is needed for NaN, which compares false with everything and would pass the
  // second test.
  if (!std::isfinite(pixels_per_unit) || pixels_per_unit <= 0.0f) {
    Log::Error(Str("Sprite pixels per unit ", pixels_per_unit, " must be above 0; using 100"));
    pixels_per_unit = 100.0f;
  }
  sprite->pixels_per_unit_ = pixels_per_unit;
  // Without a texture the sprite keeps the name it had.
  if (texture != nullptr) sprite->SetName(texture->Name());
  return sprite;
}

// A bad value from a file reads as the default rather than dividing by it.
float Sprite::PixelsPerUnit() const {
  return std::isfinite(pixels_per_unit_) && pixels_per_unit_ > 0.0f ? pixels_per_unit_ : 100.0f;
}

void Sprite::RegisterType(TypeBuilder<Sprite>& t) {
  t.Field("texture", &Sprite::texture_)
      .Field("rect", &Sprite::rect_)
      .Field("pivot", &Sprite::pivot_)
      .Field("pixelsPerUnit", &Sprite::pixels_per_unit_);
}

}  // namespace engine
