/*
 * Holds the size check, texel size and field registration that texture classes share.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

int Texture::ValidSize(int size, const char* kind, const char* what) {
  if (size > 0) return size;
  Log::Error(Str(kind, ": ", what, " ", size, " must be positive; using 1"));
  return 1;
}

Texture::Texture() = default;

Texture::Texture(std::string name) : Object(std::move(name)) {}

// A width of 4 gives 0.25; each side is tested by itself.
Vector2 Texture::TexelSize() const {
  return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f,
          height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

// The size and the hide flags are not registered, only the sampler state.
void Texture::RegisterType(TypeBuilder<Texture>& t) {
  t.Field("filterMode", &Texture::filter_mode_)
      .Field("wrapModeU", &Texture::wrap_mode_u_)
      .Field("wrapModeV", &Texture::wrap_mode_v_)
      .Field("anisoLevel", &Texture::aniso_level_);
}

}  // namespace engine
