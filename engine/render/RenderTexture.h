#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Render texture formats; values as the engine numbers them.
enum RenderTextureFormat : int {
  kRenderTextureARGB32 = 0,
  kRenderTextureDepth = 1,
  kRenderTextureARGBHalf = 2,
  kRenderTextureDefault = 7,
  kRenderTextureDefaultHDR = 9,
  kRenderTextureARGBFloat = 11,
  kRenderTextureRFloat = 14,
  kRenderTextureRHalf = 15,
};

// Colour space of a render texture's reads and writes.
enum class RenderTextureReadWrite { kDefault = 0, kLinear = 1, kSRGB = 2 };

// A texture a camera can render into. Headless: it keeps the size and format a renderer would
// allocate, whether the allocation exists, and pixels only where a copy or a clear gave it some.
//
// Temporaries come from a pool of allocations kept by descriptor: releasing one destroys the
// texture object (Refs to it read null, so a stale handle never aliases a later taker) and
// returns its allocation, which the next request of the same descriptor reuses. Allocations
// idle for kPoolIdleFrames frames are freed.
class RenderTexture : public Texture {
 public:
  static constexpr int kPoolIdleFrames = 15;

  // Everything a temporary is pooled by.
  struct Descriptor {
    int width = 256;
    int height = 256;
    int depth = 0;
    int format = kRenderTextureARGB32;
    RenderTextureReadWrite read_write = RenderTextureReadWrite::kDefault;
    int anti_aliasing = 1;
    bool operator==(const Descriptor&) const = default;
  };

  // A temporary not yet released, and who took it.
  struct Outstanding {
    RenderTexture* texture = nullptr;
    std::string taker;  // the component whose callback took it, or empty
  };

  RenderTexture();
  // Non-positive sizes become 1 and a negative depth 0, each with an error.
  RenderTexture(int width, int height, int depth = 0, int format = 0);
  ~RenderTexture() override;

  // Bits of the depth buffer (0, 16, 24, 32).
  int Depth() const { return depth_; }
  int Format() const { return format_; }
  RenderTextureReadWrite ReadWrite() const { return read_write_; }
  int AntiAliasing() const { return anti_aliasing_; }
  // Refused with an error while created, and for non-positive sizes, a negative depth or an
  // anti-aliasing other than 1, 2, 4 or 8.
  void SetWidth(int width);
  void SetHeight(int height);
  void SetDepth(int depth);
  void SetFormat(int format);
  void SetReadWrite(RenderTextureReadWrite read_write);
  void SetAntiAliasing(int samples);
  Descriptor GetDescriptor() const;

  // Allocates; true when the texture is created afterwards.
  bool Create();
  void Release();
  bool IsCreated() const { return created_; }

  // Contents: kept only where a copy or a clear wrote them.
  bool HasPixels() const { return !pixels_.empty(); }
  // False (out untouched) without contents.
  bool ReadPixelsOut(std::vector<Color>& out) const;
  // Takes width x height colours; other counts are refused with an error.
  void WritePixels(std::vector<Color> pixels);
  // A same-size texture's pixels into this one's buffer; false (nothing changed) when the sizes
  // differ or the source holds none.
  bool CopyPixelsFrom(const RenderTexture& source);
  void Fill(const Color& color);
  // Drops the contents (a tile-based GPU would not store them back).
  void DiscardContents();
  int DiscardCount() const { return discard_count_; }
  // Says that the contents are expected to survive until the next draw into it.
  void MarkRestoreExpected() { ++restore_expected_count_; }
  int RestoreExpectedCount() const { return restore_expected_count_; }

  // The target drawing goes to; null is the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* texture);
  // The active target's pixels (black where it has none), and its size.
  static void ReadActiveTarget(std::vector<Color>& pixels, int& width, int& height);
  // The screen's contents: what camera clears and copies to the screen left there.
  static void ReadScreen(std::vector<Color>& pixels, int& width, int& height);
  static void FillScreen(const Color& color);
  static void WriteScreen(const std::vector<Color>& pixels, int width, int height);

  // A created texture owned by the current World until ReleaseTemporary; null (with an error)
  // when no World exists.
  static RenderTexture* GetTemporary(
      int width, int height, int depth = 0, int format = 0,
      RenderTextureReadWrite read_write = RenderTextureReadWrite::kDefault, int anti_aliasing = 1);
  static RenderTexture* GetTemporary(const Descriptor& descriptor);
  // Destroys a texture from GetTemporary (Refs to it read null; memory goes at the end of the
  // frame) and returns its allocation to the pool. Null is ignored; anything else is refused
  // with an error.
  static void ReleaseTemporary(RenderTexture* texture);
  // Temporaries of the current World not yet released.
  static int TemporaryCount();
  static std::vector<Outstanding> OutstandingTemporaries();
  // Allocations made for temporaries so far, and those idle in the pool now.
  static int TemporaryAllocationCount();
  static int PooledCount();

  // Who is running while a camera renders: temporaries taken while a taker is set belong to
  // that camera's render, and ReportLeaks at its end logs an error for each one still held,
  // naming its taker. An empty taker takes untracked temporaries.
  struct Taker {
    int camera_id = 0;
    std::string camera;
    std::string taker;
  };
  // Returns the previous one, for nested renders to restore.
  static Taker SetTaker(Taker taker);
  static void ReportLeaks(int camera_id);

  bool IsTemporary() const { return temporary_; }

  static void RegisterType(TypeBuilder<RenderTexture>& t);

 private:
  friend struct TemporaryRenderTextures;

  bool CheckResizable(const char* what) const;

  int depth_ = 0;
  int format_ = 0;
  RenderTextureReadWrite read_write_ = RenderTextureReadWrite::kDefault;
  int anti_aliasing_ = 1;
  bool created_ = false;
  bool temporary_ = false;
  std::vector<Color> pixels_;
  int discard_count_ = 0;
  int restore_expected_count_ = 0;
  Taker taker_;
  bool tracked_ = false;
};

}  // namespace engine
