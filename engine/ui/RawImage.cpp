/*
 * Changing the texture or uv rectangle marks the vertices dirty; setting an equal value does
 * nothing. Both are registered as fields under Graphic's.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::SetTexture(engine::Texture* texture) {
  if (texture_.Get() == texture) return;
  texture_ = texture;
  SetVerticesDirty();
}

void RawImage::SetUvRect(const engine::Rect& rect) {
  if (uv_rect_ == rect) return;
  uv_rect_ = rect;
  SetVerticesDirty();
}

void RawImage::RegisterType(TypeBuilder<RawImage>& t) {
  t.Base<Graphic>().Field("texture", &RawImage::texture_).Field("uvRect", &RawImage::uv_rect_);
}

}  // namespace engine
