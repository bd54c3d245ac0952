#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

// An interface graphic showing a texture (render textures included), or the part of it inside
// the uv rectangle.
class RawImage : public Graphic {
 public:
  engine::Texture* Texture() const { return texture_.Get(); }
  void SetTexture(engine::Texture* texture);
  const engine::Rect& UvRect() const { return uv_rect_; }
  void SetUvRect(const engine::Rect& rect);

  static void RegisterType(TypeBuilder<RawImage>& t);

 private:
  Ref<engine::Texture> texture_;
  engine::Rect uv_rect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
