/*
 * Covers the frame with one picked image for a set time. Flash and FlashFor both lead to
 * FlashIndex, which stores the texture and starts the coroutine that does the timing. The enabled
 * flag doubles as the busy flag: Awake clears it, the coroutine sets it and clears it after the
 * wait, and FlashIndex turns away requests while it is set. Render draws the texture picked last.
 */
#include "game/playeraids/ImageFlashFX.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/core/WaitForSecondsCache.h"

namespace cindral {

void ImageFlashFX::Awake() {
  PostFXEffect::Awake();
  SetEnabled(false);
  EnsureMaterial();
}

void ImageFlashFX::OnDestroy() {
  PostFXEffect::OnDestroy();
  material_.reset();
}

void ImageFlashFX::EnsureMaterial() {
  if (!material_) {
    engine::Shader* shader = shader_.Get();
    if (shader == nullptr) return;
    material_ = std::make_unique<engine::Material>(shader);
  }
  // Set on each call and not just when the material is made: Render comes through here, so the
  // aspect follows a camera that changes shape.
  if (engine::Camera* camera = engine::Camera::Main()) {
    material_->SetFloat(kAspectProperty, camera->Aspect());
  }
}

void ImageFlashFX::Flash() { FlashFor(duration_); }

void ImageFlashFX::FlashFor(float duration) {
  int count = static_cast<int>(flash_textures_.size());
  // Without images there is nothing to flash.
  if (count == 0) return;
  FlashIndex(engine::Random::Range(0, count), duration);
}

void ImageFlashFX::FlashIndex(int index, float duration) {
  if (Enabled()) return;
  if (index < 0 || index >= static_cast<int>(flash_textures_.size())) {
    engine::Log::Warning(engine::Str("No flash image has the index ", index), this);
    return;
  }
  current_texture_ = flash_textures_[index];
  StartCoroutine(FlashRoutine(duration));
}

engine::Coroutine ImageFlashFX::FlashRoutine(float duration) {
  // Set before the first wait, so a second FlashIndex right after the first is already turned
  // away.
  SetEnabled(true);
  if (flash_sound_.IsValid()) flash_sound_.PlayAttached(nullptr);
  co_await WaitForSecondsCache::Get(duration);
  SetEnabled(false);
}

void ImageFlashFX::Render(engine::RenderTexture* source,
                                 engine::RenderTexture* destination, bool& /*flip*/) {
  EnsureMaterial();
  engine::Texture* texture = current_texture_.Get();
  if (texture == nullptr || !material_) return;
  engine::Graphics::Blit(texture, destination, material_.get());
}

void ImageFlashFX::RegisterType(engine::TypeBuilder<ImageFlashFX>& t) {
  t.Base<PostFXEffect>()
      .Field("flashTextures", &ImageFlashFX::flash_textures_)
      .Field("flashSound", &ImageFlashFX::flash_sound_)
      .Field("duration", &ImageFlashFX::duration_)
      .Field("shader", &ImageFlashFX::shader_)
      .Message("Flash", &ImageFlashFX::Flash);
}

}  // namespace cindral
