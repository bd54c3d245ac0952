#include "engine/render/Texture.h"

namespace engine {

Texture::Texture() = default;

Texture::Texture(std::string name) : Object(std::move(name)) {}

Vector2 Texture::TexelSize() const {
  return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f,
          height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

void Texture::RegisterType(TypeBuilder<Texture>& t) {
  t.Field("filterMode", &Texture::filter_mode_)
      .Field("wrapModeU", &Texture::wrap_mode_u_)
      .Field("wrapModeV", &Texture::wrap_mode_v_)
      .Field("anisoLevel", &Texture::aniso_level_);
}

}  // namespace engine
