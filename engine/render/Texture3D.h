#pragma once

#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A volume texture: its size and format (the pixels are never read headless).
class Texture3D : public Texture {
 public:
  Texture3D();
  // Non-positive sizes become 1 with an error.
  Texture3D(int width, int height, int depth, TextureFormat format = TextureFormat::kRGBA32,
            bool mip_chain = false);

  int Depth() const { return depth_; }
  TextureFormat Format() const { return format_; }

  static void RegisterType(TypeBuilder<Texture3D>& t);

 private:
  int depth_ = 1;
  TextureFormat format_ = TextureFormat::kRGBA32;
  bool mip_chain_ = false;
};

}  // namespace engine
