/*
 * Builds a volume texture from checked sizes and registers its size and format fields with the
 * type system; a default-made one is a single 1x1x1 voxel.
 */
#include "engine/render/Texture3D.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

Texture3D::Texture3D() : Texture3D(1, 1, 1) {}

Texture3D::Texture3D(int width, int height, int depth, TextureFormat format, bool mip_chain)
    : depth_(ValidSize(depth, "Texture3D", "depth")), format_(format), mip_chain_(mip_chain) {
  // Members of the base class can't go in the initializer list, so these are assigned here.
  width_ = ValidSize(width, "Texture3D", "width");
  height_ = ValidSize(height, "Texture3D", "height");
}

void Texture3D::RegisterType(TypeBuilder<Texture3D>& t) {
  t.Base<Texture>()
      .Field("width", &Texture3D::width_)
      .Field("height", &Texture3D::height_)
      .Field("depth", &Texture3D::depth_)
      .Field("format", &Texture3D::format_);
}

}  // namespace engine
