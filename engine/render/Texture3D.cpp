#include "engine/render/Texture3D.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

namespace {
int ValidSize(int size, const char* what) {
  if (size > 0) return size;
  Log::Error(Str("Texture3D: ", what, " ", size, " must be positive; using 1"));
  return 1;
}
}  // namespace

Texture3D::Texture3D() : Texture3D(1, 1, 1) {}

Texture3D::Texture3D(int width, int height, int depth, TextureFormat format, bool mip_chain)
    : depth_(ValidSize(depth, "depth")), format_(format), mip_chain_(mip_chain) {
  width_ = ValidSize(width, "width");
  height_ = ValidSize(height, "height");
}

void Texture3D::RegisterType(TypeBuilder<Texture3D>& t) {
  t.Base<Texture>()
      .Field("width", &Texture3D::width_)
      .Field("height", &Texture3D::height_)
      .Field("depth", &Texture3D::depth_)
      .Field("format", &Texture3D::format_);
}

}  // namespace engine
