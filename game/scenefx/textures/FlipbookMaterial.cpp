/*
 * Copies a source material once in Start, hands the copy to the listed renderers and shifts its
 * texture offset on each update. The renderers show the same frame because they share that one
 * copy, and the source material's offset is left alone. Without a copy, Update does nothing.
 */
#include "game/scenefx/textures/FlipbookMaterial.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

FlipbookMaterial::FlipbookMaterial() = default;

FlipbookMaterial::~FlipbookMaterial() = default;

void FlipbookMaterial::Start() {
  if (frame_count_ <= 0)
    engine::Log::Warning(
        engine::Str("FlipbookMaterial: a strip of ", frame_count_, " frames is shown as 1"), this);
  frame_ = 0.0f;
  engine::Material* source = source_material_.Get();
  if (source == nullptr) {
    engine::Log::Warning("FlipbookMaterial: there is no source material", this);
    return;
  }
  copy_ = engine::Material::Copy(*source);
  for (const engine::Ref<engine::Renderer>& renderer : renderers_)
    if (renderer.Get() != nullptr) renderer->SetSharedMaterial(copy_.get());
}

void FlipbookMaterial::Update() {
  if (copy_ == nullptr) return;
  int count = FrameCount();
  // Counting up before the offset is written makes the first update show frame 1: with 15 frames,
  // offset 1/15. Frame 0 returns when the counter reaches 15.
  frame_ += 1.0f;
  if (frame_ >= static_cast<float>(count)) frame_ = 0.0f;
  copy_->SetTextureOffset(kTextureProperty, {frame_ * (1.0f / static_cast<float>(count)), 0.0f});
}

void FlipbookMaterial::RegisterType(engine::TypeBuilder<FlipbookMaterial>& t) {
  t.Base<engine::Behaviour>()
      .Field("SourceMaterial", &FlipbookMaterial::source_material_)
      .Field("Renderers", &FlipbookMaterial::renderers_)
      .Field("FrameCount", &FlipbookMaterial::frame_count_);
}

}  // namespace cindral
