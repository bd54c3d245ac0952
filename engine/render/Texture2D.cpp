/*
 * Keeps a texture's pixels as 8-bit texels, one array a mip level, rows from the bottom up.
 * Construction, Resize and LoadImage all go through Allocate, which sets size, format and levels
 * together. Setters pass colours through Quantise, which forces the channels the format lacks.
 * They touch only the level they are given, so smaller levels stay stale until RebuildMips runs
 * from Apply or ReadPixels. Once Apply drops the memory copy, levels_ is empty and pixel access is
 * refused until Resize or LoadImage allocates again.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"

namespace engine {

namespace {

// Halves the longer side until it reaches 1: 4x2 goes 4, 2, 1 and gives 3 levels, and 5 goes 5, 2,
// 1 and also gives 3.
int LevelCount(int width, int height) {
  int levels = 1;
  for (int size = std::max(width, height); size > 1; size >>= 1) ++levels;
  return levels;
}

// Rounds to the nearest step, halves upwards: 0.5 * 255 = 127.5 becomes 128. NaN and both
// infinities give 0, so positive infinity does not saturate to 255.
uint8_t ToByte(float channel) {
  if (!std::isfinite(channel)) return 0;
  return static_cast<uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

Texture2D::Texture2D() : Texture2D(2, 2) {}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mip_chain, bool linear)
    : linear_(linear) {
  Allocate(ValidSize(width, "Texture2D", "width"), ValidSize(height, "Texture2D", "height"), format,
           mip_chain);
}

Texture2D::~Texture2D() = default;

// Discards the old pixels and makes the texture readable again. Callers must pass positive sizes,
// as nothing is checked here. The size and format fields are set first because MipWidth, MipHeight
// and Quantise below read them.
void Texture2D::Allocate(int width, int height, TextureFormat format, bool mip_chain) {
  width_ = width;
  height_ = height;
  format_ = format;
  mip_chain_ = mip_chain;
  readable_ = true;
  int levels = mip_chain ? LevelCount(width, height) : 1;
  levels_.assign(static_cast<size_t>(levels), {});
  // The clear colour also goes through Quantise, so an RGB24 texture starts opaque black and an
  // Alpha8 one white with alpha 0.
  for (int mip = 0; mip < levels; ++mip) {
    levels_[mip].assign(static_cast<size_t>(MipWidth(mip)) * MipHeight(mip),
                        Quantise(Color(0, 0, 0, 0)));
  }
}

// Worked out from the size, not from levels_, so the count stays right after Apply has emptied the
// list.
int Texture2D::MipmapCount() const { return mip_chain_ ? LevelCount(width_, height_) : 1; }

bool Texture2D::CheckReadable(const char* what) const {
  if (readable_) return true;
  Log::Error(Str("Texture2D '", Name(), "': ", what, " needs a readable texture"), this);
  return false;
}

// Must pass before MipWidth or MipHeight is called with a caller's level, as they shift by it and
// a negative shift is undefined. With the memory copy dropped there are no levels, so every index
// fails.
bool Texture2D::CheckMip(int mip, const char* what) const {
  if (mip >= 0 && mip < static_cast<int>(levels_.size())) return true;
  Log::Error(Str("Texture2D '", Name(), "': ", what, " of mip level ", mip, " of ", levels_.size()),
             this);
  return false;
}

bool Texture2D::CheckBlock(int x, int y, int w, int h, int mip, const char* what) const {
  // Readability comes first, so a dropped copy is reported as such and not as a bad mip level.
  if (!CheckReadable(what) || !CheckMip(mip, what)) return false;
  // Widened, so huge blocks cannot overflow the test.
  long long right = static_cast<long long>(x) + w;
  long long top = static_cast<long long>(y) + h;
  // Empty blocks are refused too. For x = 2147483647 and w = 2 the widened right edge is
  // 2147483649, which fails the test instead of wrapping to a negative number.
  if (x >= 0 && y >= 0 && w > 0 && h > 0 && right <= MipWidth(mip) && top <= MipHeight(mip))
    return true;
  Log::Error(Str("Texture2D '", Name(), "': ", what, " of the block (", x, ", ", y, ") ", w, "x", h,
                 " outside the ", MipWidth(mip), "x", MipHeight(mip), " texture"),
             this);
  return false;
}

// Channels the format lacks are stored as 255, so readers need not look at the format: (0.2, 0.4,
// 0.6, 0.5) becomes (51, 102, 153, 255) in RGB24 and (255, 255, 255, 128) in Alpha8.
Color32 Texture2D::Quantise(const Color& c) const {
  switch (format_) {
    case TextureFormat::kAlpha8:
      return Color32(255, 255, 255, ToByte(c.a));
    case TextureFormat::kRGB24:
      return Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), 255);
    case TextureFormat::kRGBA32:
      break;
  }
  return Color32(ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

Color Texture2D::Expand(const Color32& texel) const { return static_cast<Color>(texel); }

// Maps any texel coordinate into 0..size - 1; size must be at least 1, since it is used as a
// divisor.
int Texture2D::WrapCoordinate(int value, int size, bool u) const {
  TextureWrapMode mode = u ? WrapModeU() : WrapModeV();
  switch (mode) {
    case TextureWrapMode::kClamp:
      return std::clamp(value, 0, size - 1);
    case TextureWrapMode::kMirror: {
      int period = 2 * size;
      // The second remainder lifts negative values into 0..period - 1. With size 4 the period is
      // 8: 4 folds to 8 - 1 - 4 = 3, and -1 becomes 7 and then 0, so edge texels are repeated at
      // the fold.
      int m = ((value % period) + period) % period;
      return m < size ? m : period - 1 - m;
    }
    case TextureWrapMode::kMirrorOnce: {
      // Mirrors once about the left edge, then clamps: with size 4, -1 gives 0, -2 gives 1 and -9
      // gives 3.
      int m = value < 0 ? -value - 1 : value;
      return std::clamp(m, 0, size - 1);
    }
    case TextureWrapMode::kRepeat:
      break;
  }
  // C++ remainders keep the sign of the dividend, hence the added size: -1 with size 4 gives 3.
  return ((value % size) + size) % size;
}

Color Texture2D::GetPixel(int x, int y, int mip) const {
  if (!CheckReadable("GetPixel") || !CheckMip(mip, "GetPixel")) return Color();
  int w = MipWidth(mip), h = MipHeight(mip);
  return Expand(levels_[mip][static_cast<size_t>(WrapCoordinate(y, h, false)) * w +
                             WrapCoordinate(x, w, true)]);
}

// Samples level 0 only. The four neighbours are fetched through GetPixel, so each is wrapped by
// itself and blending works across the edges.
Color Texture2D::GetPixelBilinear(float u, float v) const {
  if (!CheckReadable("GetPixelBilinear")) return Color();
  if (!std::isfinite(u) || !std::isfinite(v)) {
    Log::Error(Str("Texture2D '", Name(), "': GetPixelBilinear at a non-number"), this);
    return Color();
  }
  // Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives 1.5, an even blend
  // of texels 1 and 2; u = 0 gives -0.5, which blends texel -1, wrapped, with texel 0.
  float fx = u * static_cast<float>(width_) - 0.5f;
  float fy = v * static_cast<float>(height_) - 0.5f;
  // floor, not a plain cast, as a cast rounds -0.5 to 0 and would make the blend factor negative.
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x0 + 1, y0), tx);
  Color top = Color::Lerp(GetPixel(x0, y0 + 1), GetPixel(x0 + 1, y0 + 1), tx);
  return Color::Lerp(bottom, top, ty);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int block_width, int block_height,
                                        int mip) const {
  std::vector<Color> out;
  if (!CheckBlock(x, y, block_width, block_height, mip, "GetPixels")) return out;
  out.reserve(static_cast<size_t>(block_width) * block_height);
  const std::vector<Color32>& level = levels_[mip];
  for (int row = y; row < y + block_height; ++row) {
    for (int col = x; col < x + block_width; ++col)
      out.push_back(Expand(level[static_cast<size_t>(row) * MipWidth(mip) + col]));
  }
  return out;
}

std::vector<Color> Texture2D::GetPixels(int mip) const {
  if (!CheckMip(mip, "GetPixels")) return {};
  return GetPixels(0, 0, MipWidth(mip), MipHeight(mip), mip);
}

std::vector<Color32> Texture2D::GetPixels32(int mip) const {
  if (!CheckReadable("GetPixels32") || !CheckMip(mip, "GetPixels32")) return {};
  return levels_[mip];
}

void Texture2D::SetPixel(int x, int y, const Color& color, int mip) {
  if (!CheckReadable("SetPixel") || !CheckMip(mip, "SetPixel")) return;
  int w = MipWidth(mip), h = MipHeight(mip);
  // Unlike a bad mip level, a texel outside is dropped without a log entry.
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  levels_[mip][static_cast<size_t>(y) * w + x] = Quantise(color);
}

void Texture2D::SetPixels(int x, int y, int block_width, int block_height,
                          const std::vector<Color>& colors, int mip) {
  if (!CheckBlock(x, y, block_width, block_height, mip, "SetPixels")) return;
  size_t expected = static_cast<size_t>(block_width) * block_height;
  // Checked before the first write, so a list of the wrong length leaves no half-written block and
  // the index below stays inside the list.
  if (colors.size() != expected) {
    Log::Error(Str("Texture2D '", Name(), "': SetPixels was given ", colors.size(),
                   " colours for a block of ", expected),
               this);
    return;
  }
  std::vector<Color32>& level = levels_[mip];
  size_t i = 0;
  for (int row = y; row < y + block_height; ++row) {
    for (int col = x; col < x + block_width; ++col)
      level[static_cast<size_t>(row) * MipWidth(mip) + col] = Quantise(colors[i++]);
  }
}

void Texture2D::SetPixels(const std::vector<Color>& colors, int mip) {
  if (!CheckMip(mip, "SetPixels")) return;
  SetPixels(0, 0, MipWidth(mip), MipHeight(mip), colors, mip);
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors, int mip) {
  if (!CheckReadable("SetPixels32") || !CheckMip(mip, "SetPixels32")) return;
  if (colors.size() != levels_[mip].size()) {
    Log::Error(Str("Texture2D '", Name(), "': SetPixels32 was given ", colors.size(),
                   " colours for ", levels_[mip].size(), " texels"),
               this);
    return;
  }
  // Goes through Quantise rather than a plain copy, so an RGB24 texture still stores alpha 255
  // whatever the caller passes.
  for (size_t i = 0; i < colors.size(); ++i)
    levels_[mip][i] = Quantise(static_cast<Color>(colors[i]));
}

// Each level is made from the one just above it, so the order must run from large to small.
// Anything written by hand to levels 1 and up is overwritten; without a mip chain the loop does
// nothing.
void Texture2D::RebuildMips() {
  for (size_t mip = 1; mip < levels_.size(); ++mip) {
    const std::vector<Color32>& above = levels_[mip - 1];
    int aw = MipWidth(static_cast<int>(mip) - 1), ah = MipHeight(static_cast<int>(mip) - 1);
    int w = MipWidth(static_cast<int>(mip)), h = MipHeight(static_cast<int>(mip));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The mean of the (up to) four texels above.
        int sum[4] = {0, 0, 0, 0}, n = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            // Clamping repeats the only row or column when a side is already 1, so n always ends
            // at 4. With an odd side above 1 the last row or column is not sampled: width 5 halves
            // to 2, which reads columns 0 to 3.
            int sx = std::min(2 * x + dx, aw - 1), sy = std::min(2 * y + dy, ah - 1);
            const Color32& t = above[static_cast<size_t>(sy) * aw + sx];
            sum[0] += t.r, sum[1] += t.g, sum[2] += t.b, sum[3] += t.a;
            ++n;
          }
        }
        // Adding n / 2 rounds to nearest: a sum of 766 gives 768 / 4 = 192, where plain division
        // gives 191.
        levels_[mip][static_cast<size_t>(y) * w + x] = Color32(
            static_cast<uint8_t>((sum[0] + n / 2) / n), static_cast<uint8_t>((sum[1] + n / 2) / n),
            static_cast<uint8_t>((sum[2] + n / 2) / n), static_cast<uint8_t>((sum[3] + n / 2) / n));
      }
    }
  }
}

void Texture2D::Apply(bool update_mipmaps, bool make_no_longer_readable) {
  if (!readable_) {
    Log::Error(Str("Texture2D '", Name(), "': Apply of a texture that is no longer readable"),
               this);
    return;
  }
  // The mips are rebuilt before the copy may be dropped, as they are computed from level 0 in
  // memory. A refused call is not counted.
  if (update_mipmaps) RebuildMips();
  ++apply_count_;
  if (make_no_longer_readable) {
    readable_ = false;
    levels_.clear();
  }
}

bool Texture2D::Resize(int width, int height) { return Resize(width, height, format_, mip_chain_); }

bool Texture2D::Resize(int width, int height, TextureFormat format, bool mip_chain) {
  if (width <= 0 || height <= 0) {
    Log::Error(Str("Texture2D '", Name(), "': cannot resize to ", width, "x", height), this);
    return false;
  }
  Allocate(width, height, format, mip_chain);
  return true;
}

void Texture2D::ReadPixels(const Rect& source, int dest_x, int dest_y, bool recalculate_mipmaps) {
  if (!CheckReadable("ReadPixels")) return;
  std::vector<Color> pixels;
  int tw = 0, th = 0;
  RenderTexture::ReadActiveTarget(pixels, tw, th);
  // Edges are rounded to whole texels. Source and destination both count rows from the bottom, so
  // no flip is needed.
  int sx = static_cast<int>(std::lround(source.x)), sy = static_cast<int>(std::lround(source.y));
  int sw = static_cast<int>(std::lround(source.width));
  int sh = static_cast<int>(std::lround(source.height));
  bool clipped = false;
  for (int row = 0; row < sh; ++row) {
    for (int col = 0; col < sw; ++col) {
      int x = sx + col, y = sy + row, dx = dest_x + col, dy = dest_y + row;
      // Tested texel by texel, so the part that overlaps both target and texture is still copied.
      if (x < 0 || y < 0 || x >= tw || y >= th || dx < 0 || dy < 0 || dx >= width_ ||
          dy >= height_) {
        clipped = true;
        continue;
      }
      levels_[0][static_cast<size_t>(dy) * width_ + dx] =
          Quantise(pixels[static_cast<size_t>(y) * tw + x]);
    }
  }
  // An empty or negative rectangle never enters the loops, so it is tested here to be logged as
  // well.
  if (clipped || sw <= 0 || sh <= 0) {
    Log::Error(
        Str("Texture2D '", Name(), "': ReadPixels of ", source.ToString(), " reaches outside the ",
            tw, "x", th, " target or the ", width_, "x", height_, " texture; that part is skipped"),
        this);
  }
  if (recalculate_mipmaps) RebuildMips();
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<uint8_t> out;
  if (!CheckReadable("EncodeToPNG")) return out;
  bool rgb = format_ == TextureFormat::kRGB24;
  int channels = rgb ? 3 : 4;
  // PNG rows run top to bottom.
  std::vector<uint8_t> raw(static_cast<size_t>(width_) * height_ * channels);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color32& t = levels_[0][static_cast<size_t>(y) * width_ + x];
      // Turns the rows over: with height 2, texture row 0 goes to PNG row 1. Alpha8 takes the
      // four-channel path and is written as white with its alpha.
      uint8_t* p = &raw[(static_cast<size_t>(height_ - 1 - y) * width_ + x) * channels];
      p[0] = t.r, p[1] = t.g, p[2] = t.b;
      if (!rgb) p[3] = t.a;
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width_);
  image.height = static_cast<png_uint_32>(height_);
  image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // The first call has no buffer and only reports the size needed; the second writes. A row stride
  // of 0 means tightly packed rows, which is how raw is laid out.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, raw.data(), 0, nullptr)) {
    Log::Error(Str("Texture2D '", Name(), "': PNG encoding failed: ", image.message), this);
    png_image_free(&image);
    return out;
  }
  out.resize(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, raw.data(), 0, nullptr)) {
    Log::Error(Str("Texture2D '", Name(), "': PNG encoding failed: ", image.message), this);
    png_image_free(&image);
    return {};
  }
  // Cuts the buffer to the size the second call reported.
  out.resize(size);
  png_image_free(&image);
  return out;
}

bool Texture2D::LoadImage(const std::string& bytes, bool mark_non_readable) {
  return LoadImage(std::vector<uint8_t>(bytes.begin(), bytes.end()), mark_non_readable);
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes, bool mark_non_readable) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    Log::Error(
        Str("Texture2D '", Name(), "': LoadImage could not decode ", bytes.size(), " bytes as PNG",
            bytes.empty() ? "" : Str(": ", image.message), "; the texture is kept"),
        this);
    png_image_free(&image);
    return false;
  }
  // Read now, because image.format is overwritten below to ask libpng for RGBA output.
  bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  // Bounded, so a hostile header cannot ask for gigabytes.
  constexpr png_uint_32 kMaxSide = 16384;
  if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
    Log::Error(Str("Texture2D '", Name(), "': LoadImage refuses a ", image.width, "x", image.height,
                   " image; the texture is kept"),
               this);
    png_image_free(&image);
    return false;
  }
  image.format = PNG_FORMAT_RGBA;
  int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  // At the largest accepted size this is 16384 * 16384 * 4 = 1073741824 bytes.
  std::vector<uint8_t> raw(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, raw.data(), 0, nullptr)) {
    Log::Error(Str("Texture2D '", Name(), "': LoadImage could not decode the PNG: ", image.message,
                   "; the texture is kept"),
               this);
    png_image_free(&image);
    return false;
  }
  png_image_free(&image);
  TextureFormat format = (format_ == TextureFormat::kRGB24 && !has_alpha) ? TextureFormat::kRGB24
                                                                          : TextureFormat::kRGBA32;
  // The texture is first changed here, after the whole image has decoded; that is why the failures
  // above leave it as it was. Allocating also makes an unreadable texture readable, which Apply
  // below requires.
  Allocate(w, h, format, mip_chain_);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = &raw[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
      // Stored without Quantise: RGB24 is chosen only for images without alpha, whose decoded
      // alpha is 255 already.
      levels_[0][static_cast<size_t>(y) * w + x] = Color32(p[0], p[1], p[2], p[3]);
    }
  }
  Apply(true, mark_non_readable);
  return true;
}

std::unique_ptr<Object> Texture2D::DecodeAsset(const std::string& bytes, const std::string& name) {
  auto texture = std::make_unique<Texture2D>(1, 1);
  // Named before decoding, so errors logged by LoadImage carry the asset's name.
  texture->SetName(name);
  if (!texture->LoadImage(bytes)) return nullptr;
  return texture;
}

bool Texture2D::ReadAll(const Texture* texture, std::vector<Color>& out) {
  const auto* t2d = dynamic_cast<const Texture2D*>(texture);
  if (t2d != nullptr) {
    // Returns before GetPixels, so an unreadable texture gives false with nothing logged and out
    // untouched. A null texture fails both casts and also gives false.
    if (!t2d->readable_) return false;
    out = t2d->GetPixels();
    return true;
  }
  const auto* rt = dynamic_cast<const RenderTexture*>(texture);
  return rt != nullptr && rt->ReadPixelsOut(out);
}

void Texture2D::RegisterType(TypeBuilder<Texture2D>& t) { t.Base<Texture>(); }

}  // namespace engine
