#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A region of a texture drawn as a 2D image: the rectangle in texture pixels, the pivot
// (normalised in the rectangle) and how many pixels make one world unit. An asset: scene files
// name it by resource path, data-asset files give its fields.
class Sprite : public Object {
 public:
  Sprite() = default;
  // A non-positive or non-finite pixels-per-unit falls back to 100, with an error.
  static std::unique_ptr<Sprite> Create(engine::Texture* texture, const engine::Rect& rect,
                                        const Vector2& pivot, float pixels_per_unit = 100.0f);

  engine::Texture* Texture() const { return texture_.Get(); }
  const engine::Rect& Rect() const { return rect_; }
  // The pivot in pixels from the rectangle's corner.
  Vector2 Pivot() const { return Vector2::Scale(pivot_, rect_.Size()); }
  float PixelsPerUnit() const;
  // Size in world units.
  Vector2 WorldSize() const { return rect_.Size() / PixelsPerUnit(); }

  static void RegisterType(TypeBuilder<Sprite>& t);

 private:
  Ref<engine::Texture> texture_;
  engine::Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixels_per_unit_ = 100.0f;
};

}  // namespace engine
