#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// Pixel formats of run-time textures; values as the engine numbers them.
enum class TextureFormat { kAlpha8 = 1, kRGB24 = 3, kRGBA32 = 4 };

// A texture whose pixels live in memory, 8 bits a channel. Rows run bottom to top (y = 0 is the
// bottom row), as in the engine. Writes change the memory copy; Apply is what a renderer would
// upload (and where mip levels are rebuilt). Formats without a channel read it as 1 (RGB24's
// alpha, Alpha8's colour).
class Texture2D : public Texture {
 public:
  Texture2D();
  // Non-positive sizes become 1 with an error.
  Texture2D(int width, int height, TextureFormat format = TextureFormat::kRGBA32,
            bool mip_chain = true, bool linear = false);
  ~Texture2D() override;

  TextureFormat Format() const { return format_; }
  int MipmapCount() const override;
  bool IsReadable() const { return readable_; }

  // Texels outside the texture wrap or clamp by the wrap mode.
  Color GetPixel(int x, int y, int mip = 0) const;
  // Bilinear at a uv (0..1 across the texture), wrapped by the wrap mode.
  Color GetPixelBilinear(float u, float v) const;
  // A block, row by row from the bottom; a block not wholly inside logs an error and gives an
  // empty list.
  std::vector<Color> GetPixels(int x, int y, int block_width, int block_height, int mip = 0) const;
  std::vector<Color> GetPixels(int mip = 0) const;
  std::vector<Color32> GetPixels32(int mip = 0) const;

  // Texels outside are ignored, as the engine does.
  void SetPixel(int x, int y, const Color& color, int mip = 0);
  // A block not wholly inside, or a colour list of another length, logs an error and changes
  // nothing.
  void SetPixels(int x, int y, int block_width, int block_height, const std::vector<Color>& colors,
                 int mip = 0);
  void SetPixels(const std::vector<Color>& colors, int mip = 0);
  void SetPixels32(const std::vector<Color32>& colors, int mip = 0);

  // Uploads: counts the call, rebuilds the mip levels from level 0 when asked, and with
  // make_no_longer_readable drops the memory copy (reads and writes then log errors).
  void Apply(bool update_mipmaps = true, bool make_no_longer_readable = false);
  int ApplyCount() const { return apply_count_; }

  // New size (and format); the pixels become black. Refused for non-positive sizes.
  bool Resize(int width, int height);
  bool Resize(int width, int height, TextureFormat format, bool mip_chain);

  // Copies a rectangle of the active render target (RenderTexture::Active(), or the screen)
  // into this texture at (dest_x, dest_y). The part outside either is skipped with an error.
  void ReadPixels(const Rect& source, int dest_x, int dest_y, bool recalculate_mipmaps = true);

  // PNG of level 0 (RGB for RGB24, RGBA otherwise); empty with an error when unreadable.
  std::vector<uint8_t> EncodeToPNG() const;
  // Decodes PNG bytes into this texture, taking their size (RGB24 stays RGB24 for images
  // without alpha; otherwise RGBA32). False, with the texture kept as it was, when the bytes do
  // not decode.
  bool LoadImage(const std::vector<uint8_t>& bytes, bool mark_non_readable = false);
  bool LoadImage(const std::string& bytes, bool mark_non_readable = false);

  // A texture asset made from a PNG file's bytes; null (logged) when they do not decode.
  static std::unique_ptr<Object> DecodeAsset(const std::string& bytes, const std::string& name);

  // A texture's full block as colours, or null for no texture; used by copies between textures.
  static bool ReadAll(const Texture* texture, std::vector<Color>& out);

  static void RegisterType(TypeBuilder<Texture2D>& t);

 private:
  void Allocate(int width, int height, TextureFormat format, bool mip_chain);
  bool CheckReadable(const char* what) const;
  bool CheckMip(int mip, const char* what) const;
  bool CheckBlock(int x, int y, int w, int h, int mip, const char* what) const;
  int MipWidth(int mip) const { return std::max(1, width_ >> mip); }
  int MipHeight(int mip) const { return std::max(1, height_ >> mip); }
  Color32 Quantise(const Color& color) const;
  Color Expand(const Color32& texel) const;
  int WrapCoordinate(int value, int size, bool u) const;
  void RebuildMips();

  TextureFormat format_ = TextureFormat::kRGBA32;
  bool mip_chain_ = true;
  bool linear_ = false;
  bool readable_ = true;
  int apply_count_ = 0;
  std::vector<std::vector<Color32>> levels_;  // one a mip level
};

}  // namespace engine
