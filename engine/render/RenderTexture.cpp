#include "engine/render/RenderTexture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// The current World's temporaries, owned here until released.
struct TemporaryRenderTextures : WorldModule {
  std::vector<std::unique_ptr<RenderTexture>> textures;
};

int ValidSize(int size, const char* what) {
  if (size > 0) return size;
  Log::Error(Str("RenderTexture: ", what, " ", size, " must be positive; using 1"));
  return 1;
}

int ValidDepth(int depth) {
  if (depth >= 0) return depth;
  Log::Error(Str("RenderTexture: depth ", depth, " must not be negative; using 0"));
  return 0;
}

}  // namespace

RenderTexture::RenderTexture() : Texture("RenderTexture") {
  width_ = 256;
  height_ = 256;
}

RenderTexture::RenderTexture(int width, int height, int depth, int format)
    : Texture("RenderTexture"), depth_(ValidDepth(depth)), format_(format) {
  width_ = ValidSize(width, "width");
  height_ = ValidSize(height, "height");
}

RenderTexture::~RenderTexture() = default;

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

bool RenderTexture::Create() {
  if (IsDestroyed()) return false;
  // Sizes may come from an asset file, past the setters' checks.
  if (width_ <= 0 || height_ <= 0) {
    Log::Error(
        Str("RenderTexture '", Name(), "': cannot create a ", width_, "x", height_, " texture"),
        this);
    return false;
  }
  created_ = true;
  return true;
}

void RenderTexture::Release() { created_ = false; }

RenderTexture* RenderTexture::GetTemporary(int width, int height, int depth, int format) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Error("RenderTexture::GetTemporary: no World exists");
    return nullptr;
  }
  auto texture = std::make_unique<RenderTexture>(width, height, depth, format);
  texture->SetName("TempBuffer");
  texture->temporary_ = true;
  texture->Create();
  RenderTexture* raw = texture.get();
  world->Module<TemporaryRenderTextures>().textures.push_back(std::move(texture));
  return raw;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  if (texture == nullptr) return;
  World* world = World::Current();
  TemporaryRenderTextures* pool =
      world != nullptr ? world->FindModule<TemporaryRenderTextures>() : nullptr;
  if (pool != nullptr) {
    // Found by address before anything is read through the pointer: it may be a stale one.
    auto& list = pool->textures;
    auto it = std::find_if(
        list.begin(), list.end(),
        [texture](const std::unique_ptr<RenderTexture>& t) { return t.get() == texture; });
    if (it != list.end()) {
      std::unique_ptr<RenderTexture> owned = std::move(*it);
      list.erase(it);
      owned->created_ = false;
      owned->MarkDestroyed();
      world->Bury(std::move(owned));
      return;
    }
  }
  Log::Error(
      "RenderTexture::ReleaseTemporary: the texture did not come from GetTemporary or was "
      "already released");
}

int RenderTexture::TemporaryCount() {
  World* world = World::Current();
  const TemporaryRenderTextures* pool =
      world != nullptr ? world->FindModule<TemporaryRenderTextures>() : nullptr;
  if (pool == nullptr) return 0;
  return static_cast<int>(
      std::count_if(pool->textures.begin(), pool->textures.end(),
                    [](const std::unique_ptr<RenderTexture>& t) { return !t->IsDestroyed(); }));
}

void RenderTexture::RegisterType(TypeBuilder<RenderTexture>& t) {
  t.Base<Texture>()
      .Field("width", &RenderTexture::width_)
      .Field("height", &RenderTexture::height_)
      .Field("depth", &RenderTexture::depth_)
      .Field("format", &RenderTexture::format_);
}

}  // namespace engine
