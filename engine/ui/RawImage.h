#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An interface graphic showing a texture (any texture asset, render textures included), or
// the part of it inside the uv rectangle.
class RawImage : public Graphic {
 public:
  Object* Texture() const { return texture_.Get(); }
  void SetTexture(Object* texture);
  const engine::Rect& UvRect() const { return uv_rect_; }
  void SetUvRect(const engine::Rect& rect);

  static void RegisterType(TypeBuilder<RawImage>& t);

 private:
  Ref<Object> texture_;
  engine::Rect uv_rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
