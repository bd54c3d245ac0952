#pragma once

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/render/HideFlags.h"

namespace engine {

// How texels are sampled between texel centres.
enum class FilterMode { kPoint = 0, kBilinear = 1, kTrilinear = 2 };
// How coordinates outside 0..1 are folded back.
enum class TextureWrapMode { kRepeat = 0, kClamp = 1, kMirror = 2, kMirrorOnce = 3 };

// Base of every texture: its size and the sampler state a renderer would use.
class Texture : public Object {
 public:
  Texture();
  explicit Texture(std::string name);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // 1 / size; zero for an empty texture (no division by zero).
  Vector2 TexelSize() const;

  engine::FilterMode FilterMode() const { return filter_mode_; }
  void SetFilterMode(engine::FilterMode mode) { filter_mode_ = mode; }
  TextureWrapMode WrapMode() const { return wrap_mode_u_; }
  // Sets both directions.
  void SetWrapMode(TextureWrapMode mode) { wrap_mode_u_ = wrap_mode_v_ = mode; }
  TextureWrapMode WrapModeU() const { return wrap_mode_u_; }
  void SetWrapModeU(TextureWrapMode mode) { wrap_mode_u_ = mode; }
  TextureWrapMode WrapModeV() const { return wrap_mode_v_; }
  void SetWrapModeV(TextureWrapMode mode) { wrap_mode_v_ = mode; }
  int AnisoLevel() const { return aniso_level_; }
  void SetAnisoLevel(int level) { aniso_level_ = level; }

  virtual int MipmapCount() const { return 1; }

  int GetHideFlags() const { return hide_flags_; }
  void SetHideFlags(int flags) { hide_flags_ = flags; }

  static void RegisterType(TypeBuilder<Texture>& t);

 protected:
  // A positive size as given; anything else logs an error naming the texture kind and gives 1.
  static int ValidSize(int size, const char* kind, const char* what);

  int width_ = 0;
  int height_ = 0;

 private:
  engine::FilterMode filter_mode_ = engine::FilterMode::kBilinear;
  TextureWrapMode wrap_mode_u_ = TextureWrapMode::kRepeat;
  TextureWrapMode wrap_mode_v_ = TextureWrapMode::kRepeat;
  int aniso_level_ = 1;
  int hide_flags_ = kHideNone;
};

}  // namespace engine
