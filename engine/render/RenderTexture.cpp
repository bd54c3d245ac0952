/*
 * Simulates render textures and the screen as arrays of colours in memory. A texture has no pixels
 * until something is written to it, and being created is only a flag that locks its size and
 * format. Temporaries belong to a module of the current World: GetTemporary makes a new texture
 * object, reusing a pooled allocation if the descriptor matches, and ReleaseTemporary returns the
 * allocation to the pool and hands the object to the World. The same module keeps the active
 * target, the screen and the taker that new temporaries are charged to.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {

// The current World's temporaries (owned here until released), the pool of their allocations,
// the active target and the screen's contents.
struct TemporaryRenderTextures : WorldModule {
  // What remains of a released temporary: its pixels and the descriptor a new request must match.
  // The idle count needs no reset, since a reused entry leaves the pool.
  struct Allocation {
    RenderTexture::Descriptor descriptor;
    std::vector<Color> pixels;
    int idle_frames = 0;
  };
  std::vector<std::unique_ptr<RenderTexture>> textures;
  std::vector<Allocation> pool;
  // Counts the requests that found nothing to reuse; it never goes down.
  int allocations = 0;
  Ref<RenderTexture> active;
  bool active_set = false;
  // The screen: one fill colour, or pixels once a copy wrote some.
  Color screen_fill = Color::Black();
  std::vector<Color> screen_pixels;
  // The screen size at which screen_pixels were written; at any other size they are not used.
  int screen_width = 0;
  int screen_height = 0;
  RenderTexture::Taker taker;

  void EndOfFrame() override {
    // Counted first and compared after, so an entry outlasts kPoolIdleFrames frame ends and is
    // dropped at the next. With a limit of 2 it would go at the third.
    for (Allocation& a : pool) ++a.idle_frames;
    std::erase_if(
        pool, [](const Allocation& a) { return a.idle_frames > RenderTexture::kPoolIdleFrames; });
  }
};

namespace {

// Gives a new texture a usable depth whatever was asked for; SetDepth keeps the old value instead.
int ValidDepth(int depth) {
  if (depth >= 0) return depth;
  Log::Error(Str("RenderTexture: depth ", depth, " must not be negative; using 0"));
  return 0;
}

int ValidSamples(int samples) {
  if (samples == 1 || samples == 2 || samples == 4 || samples == 8) return samples;
  Log::Error(Str("RenderTexture: anti-aliasing ", samples, " must be 1, 2, 4 or 8; using 1"));
  return 1;
}

// Creates the module on first use, for callers that store something. FoundPool only looks, so a
// mere query leaves the World as it was. Both give null without a World.
TemporaryRenderTextures* Pool() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<TemporaryRenderTextures>() : nullptr;
}

TemporaryRenderTextures* FoundPool() {
  World* world = World::Current();
  return world != nullptr ? world->FindModule<TemporaryRenderTextures>() : nullptr;
}

}  // namespace

RenderTexture::RenderTexture() : Texture("RenderTexture") {
  width_ = 256;
  height_ = 256;
}

RenderTexture::RenderTexture(int width, int height, int depth, int format)
    : Texture("RenderTexture"), depth_(ValidDepth(depth)), format_(format) {
  width_ = ValidSize(width, "RenderTexture", "width");
  height_ = ValidSize(height, "RenderTexture", "height");
}

RenderTexture::~RenderTexture() = default;

// Each setter asks this before looking at the value, so a created texture keeps its settings until
// Release.
bool RenderTexture::CheckResizable(const char* what) const {
  if (!created_) return true;
  Log::Error(Str("RenderTexture '", Name(), "': setting the ", what,
                 " of a created render texture is not supported; Release it first"),
             this);
  return false;
}

void RenderTexture::SetWidth(int width) {
  if (!CheckResizable("width")) return;
  if (width <= 0) {
    Log::Error(Str("RenderTexture '", Name(), "': width ", width, " must be positive; ignored"),
               this);
    return;
  }
  width_ = width;
}

void RenderTexture::SetHeight(int height) {
  if (!CheckResizable("height")) return;
  if (height <= 0) {
    Log::Error(Str("RenderTexture '", Name(), "': height ", height, " must be positive; ignored"),
               this);
    return;
  }
  height_ = height;
}

void RenderTexture::SetDepth(int depth) {
  if (!CheckResizable("depth")) return;
  if (depth < 0) {
    Log::Error(Str("RenderTexture '", Name(), "': depth ", depth, " must not be negative; ignored"),
               this);
    return;
  }
  depth_ = depth;
}

void RenderTexture::SetFormat(int format) {
  if (!CheckResizable("format")) return;
  format_ = format;
}

void RenderTexture::SetReadWrite(RenderTextureReadWrite read_write) {
  if (!CheckResizable("colour space")) return;
  read_write_ = read_write;
}

void RenderTexture::SetAntiAliasing(int samples) {
  if (!CheckResizable("anti-aliasing")) return;
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8) {
    Log::Error(Str("RenderTexture '", Name(), "': anti-aliasing ", samples,
                   " must be 1, 2, 4 or 8; ignored"),
               this);
    return;
  }
  anti_aliasing_ = samples;
}

RenderTexture::Descriptor RenderTexture::GetDescriptor() const {
  return {width_, height_, depth_, format_, read_write_, anti_aliasing_};
}

bool RenderTexture::Create() {
  if (IsDestroyed()) return false;
  // Sizes may come from an asset file, past the setters' checks.
  if (width_ <= 0 || height_ <= 0) {
    Log::Error(
        Str("RenderTexture '", Name(), "': cannot create a ", width_, "x", height_, " texture"),
        this);
    return false;
  }
  // Allocates nothing: pixels_ stays as it is, and a new texture has no contents to read until it
  // is filled or written.
  created_ = true;
  return true;
}

// The texture object stays usable: its settings may be changed again and Create called anew, but
// the contents are gone.
void RenderTexture::Release() {
  created_ = false;
  pixels_.clear();
}

// On false, out is left untouched, so the caller has to choose its own fallback, as
// ReadActiveTarget does with black.
bool RenderTexture::ReadPixelsOut(std::vector<Color>& out) const {
  if (pixels_.empty()) return false;
  out = pixels_;
  return true;
}

void RenderTexture::WritePixels(std::vector<Color> pixels) {
  // Widened before multiplying, because the product can exceed an int: 65536 x 65536 is
  // 4294967296. On a mismatch the old pixels stay.
  size_t expected = static_cast<size_t>(width_) * height_;
  if (pixels.size() != expected) {
    Log::Error(
        Str("RenderTexture '", Name(), "': ", pixels.size(), " pixels for ", width_, "x", height_),
        this);
    return;
  }
  pixels_ = std::move(pixels);
}

bool RenderTexture::CopyPixelsFrom(const RenderTexture& source) {
  // Fails without logging if the source is empty or of another size; this texture is then
  // unchanged and the caller decides what to do.
  if (source.pixels_.empty() || source.width_ != width_ || source.height_ != height_) return false;
  // Copying a texture to itself succeeds without work; assigning a vector from its own range is
  // not allowed.
  if (&source != this) pixels_.assign(source.pixels_.begin(), source.pixels_.end());
  return true;
}

void RenderTexture::Fill(const Color& color) {
  pixels_.assign(static_cast<size_t>(width_) * height_, color);
}

// Unlike Release this leaves the texture created, so its size and format stay locked.
void RenderTexture::DiscardContents() {
  pixels_.clear();
  ++discard_count_;
}

RenderTexture* RenderTexture::Active() {
  const TemporaryRenderTextures* pool = FoundPool();
  // Held as a Ref, so once the active texture is destroyed this gives null, which readers take as
  // the screen.
  return pool != nullptr ? pool->active.Get() : nullptr;
}

void RenderTexture::SetActive(RenderTexture* texture) {
  if (TemporaryRenderTextures* pool = Pool()) pool->active = texture;
}

void RenderTexture::ReadScreen(std::vector<Color>& pixels, int& width, int& height) {
  // A negative size would turn into a huge count when widened, so it is cut to 0.
  width = std::max(0, Screen::Width());
  height = std::max(0, Screen::Height());
  size_t count = static_cast<size_t>(width) * height;
  const TemporaryRenderTextures* pool = FoundPool();
  // Copied pixels count only while the screen still has the size they were written at. After a
  // resize the last fill colour is returned instead.
  if (pool != nullptr && pool->screen_width == width && pool->screen_height == height &&
      pool->screen_pixels.size() == count) {
    pixels = pool->screen_pixels;
    return;
  }
  pixels.assign(count, pool != nullptr ? pool->screen_fill : Color::Black());
}

void RenderTexture::FillScreen(const Color& color) {
  if (TemporaryRenderTextures* pool = Pool()) {
    pool->screen_fill = color;
    // ReadScreen prefers pixels to the fill colour, so old ones must go for the fill to show.
    pool->screen_pixels.clear();
  }
}

void RenderTexture::WriteScreen(const std::vector<Color>& pixels, int width, int height) {
  TemporaryRenderTextures* pool = Pool();
  if (pool == nullptr) return;
  // Only a copy of the whole screen is accepted: 320x240 pixels for a 640x480 screen are logged
  // and dropped, and the screen keeps its contents.
  if (pixels.size() != static_cast<size_t>(width) * height || width != Screen::Width() ||
      height != Screen::Height()) {
    Log::Error(Str("RenderTexture: a ", width, "x", height, " copy to the ", Screen::Width(), "x",
                   Screen::Height(), " screen is not a full screen; ignored"));
    return;
  }
  pool->screen_pixels = pixels;
  pool->screen_width = width;
  pool->screen_height = height;
}

void RenderTexture::ReadActiveTarget(std::vector<Color>& pixels, int& width, int& height) {
  RenderTexture* active = Active();
  if (active == nullptr) {
    ReadScreen(pixels, width, height);
    return;
  }
  width = active->Width();
  height = active->Height();
  // A target that was never written reads as black at its full size.
  if (!active->ReadPixelsOut(pixels))
    pixels.assign(static_cast<size_t>(width) * height, Color::Black());
}

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, int format,
                                           RenderTextureReadWrite read_write, int anti_aliasing) {
  // Tested before the arguments are, so a call without a World logs this error alone and none
  // about sizes or samples.
  if (World::Current() == nullptr) {
    Log::Error("RenderTexture::GetTemporary: no World exists");
    return nullptr;
  }
  return GetTemporary(Descriptor{ValidSize(width, "RenderTexture", "width"),
                                 ValidSize(height, "RenderTexture", "height"), ValidDepth(depth),
                                 format, read_write, ValidSamples(anti_aliasing)});
}

RenderTexture* RenderTexture::GetTemporary(const Descriptor& descriptor) {
  TemporaryRenderTextures* pool = Pool();
  if (pool == nullptr) {
    Log::Error("RenderTexture::GetTemporary: no World exists");
    return nullptr;
  }
  auto texture = std::make_unique<RenderTexture>(descriptor.width, descriptor.height,
                                                 descriptor.depth, descriptor.format);
  // Set directly, as the constructor takes neither of these two values.
  texture->read_write_ = descriptor.read_write;
  texture->anti_aliasing_ = ValidSamples(descriptor.anti_aliasing);
  texture->SetName("TempBuffer");
  texture->temporary_ = true;
  texture->Create();
  auto reusable = std::find_if(pool->pool.begin(), pool->pool.end(),
                               [&](const TemporaryRenderTextures::Allocation& a) {
                                 // Compared with the finished texture rather than the argument,
                                 // because validation may have changed values. A request for 3
                                 // samples becomes 1 and can reuse an allocation released with 1.
                                 return a.descriptor == texture->GetDescriptor();
                               });
  if (reusable != pool->pool.end()) {
    // The old pixels come along, so a reused temporary starts with its previous user's image, not
    // a cleared one.
    texture->pixels_ = std::move(reusable->pixels);
    pool->pool.erase(reusable);
  } else {
    ++pool->allocations;
  }
  // An empty taker name means that nobody is charged. The pipeline relies on this for the
  // temporaries of its own effect chain.
  if (!pool->taker.taker.empty()) {
    texture->tracked_ = true;
    texture->taker_ = pool->taker;
  }
  // Taken before the move, which leaves texture null.
  RenderTexture* raw = texture.get();
  pool->textures.push_back(std::move(texture));
  return raw;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (texture == nullptr) return;
  World* world = World::Current();
  TemporaryRenderTextures* pool = FoundPool();
  if (pool != nullptr) {
    // Found by address before anything is read through the pointer: it may be a stale one.
    auto& list = pool->textures;
    auto it = std::find_if(
        list.begin(), list.end(),
        [texture](const std::unique_ptr<RenderTexture>& t) { return t.get() == texture; });
    if (it != list.end()) {
      // Moved out before the erase, which would otherwise destroy the texture on the spot.
      std::unique_ptr<RenderTexture> owned = std::move(*it);
      list.erase(it);
      // A texture that was destroyed before its release gives nothing to the pool.
      if (!owned->IsDestroyed())
        pool->pool.push_back({owned->GetDescriptor(), std::move(owned->pixels_), 0});
      owned->created_ = false;
      owned->MarkDestroyed();
      // Passed to the World instead of being freed here. Since a later GetTemporary makes a new
      // object, only the allocation is used again, never this texture.
      world->Bury(std::move(owned));
      return;
    }
  }
  Log::Error(
      "RenderTexture::ReleaseTemporary: the texture did not come from GetTemporary or was "
      "already released");
}

int RenderTexture::TemporaryCount() { return static_cast<int>(OutstandingTemporaries().size()); }

std::vector<RenderTexture::Outstanding> RenderTexture::OutstandingTemporaries() {
  std::vector<Outstanding> out;
  const TemporaryRenderTextures* pool = FoundPool();
  if (pool == nullptr) return out;
  for (const std::unique_ptr<RenderTexture>& t : pool->textures) {
    // Destroying a temporary does not take it off the list, so destroyed ones are skipped here.
    if (!t->IsDestroyed()) out.push_back({t.get(), t->taker_.taker});
  }
  return out;
}

int RenderTexture::TemporaryAllocationCount() {
  const TemporaryRenderTextures* pool = FoundPool();
  return pool != nullptr ? pool->allocations : 0;
}

int RenderTexture::PooledCount() {
  const TemporaryRenderTextures* pool = FoundPool();
  return pool != nullptr ? static_cast<int>(pool->pool.size()) : 0;
}

// Returns the taker that was in force, for the caller to set again when its own section ends.
// Without a World nothing is stored and an empty one comes back.
RenderTexture::Taker RenderTexture::SetTaker(Taker taker) {
  TemporaryRenderTextures* pool = Pool();
  if (pool == nullptr) return Taker();
  std::swap(pool->taker, taker);
  return taker;
}

void RenderTexture::ReportLeaks(int camera_id) {
  TemporaryRenderTextures* pool = FoundPool();
  if (pool == nullptr) return;
  for (const std::unique_ptr<RenderTexture>& t : pool->textures) {
    // A camera's render reports only what was charged to that camera, so temporaries taken during
    // a nested render of another are left to that one.
    if (t->IsDestroyed() || !t->tracked_ || t->taker_.camera_id != camera_id) continue;
    // Each leak is reported once; the temporary stays outstanding and can still be released.
    t->tracked_ = false;
    Log::Error(Str("RenderTexture: a ", t->Width(), "x", t->Height(), " temporary taken by '",
                   t->taker_.taker, "' while camera '", t->taker_.camera,
                   "' rendered was not released by the end of its render"),
               t.get());
  }
}

// Binds the members themselves, so values that arrive through these fields do not pass the
// setters' checks.
void RenderTexture::RegisterType(TypeBuilder<RenderTexture>& t) {
  t.Base<Texture>()
      .Field("width", &RenderTexture::width_)
      .Field("height", &RenderTexture::height_)
      .Field("depth", &RenderTexture::depth_)
      .Field("format", &RenderTexture::format_)
      .Field("readWrite", &RenderTexture::read_write_)
      .Field("antiAliasing", &RenderTexture::anti_aliasing_);
}

}  // namespace engine
