#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/Coroutine.h"
#include "game/audio/AudioEventReference.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// A full-screen flash: one of its images replaces the camera's frame for a moment.
class ImageFlashFX : public PostFXEffect {
 public:
  static constexpr const char* kAspectProperty = "_Aspect";

  void Awake() override;
  void OnDestroy() override;
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  // A random image for the set duration, or for the given one.
  void Flash();
  void FlashFor(float duration);
  // Ignored while a flash runs, or for an index outside the images.
  void FlashIndex(int index, float duration);
  engine::Texture* CurrentTexture() const { return current_texture_.Get(); }
  std::vector<engine::Ref<engine::Texture>>& FlashTextures() { return flash_textures_; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }

  static void RegisterType(engine::TypeBuilder<ImageFlashFX>& t);

 private:
  void EnsureMaterial();
  engine::Coroutine FlashRoutine(float duration);

  std::vector<engine::Ref<engine::Texture>> flash_textures_;
  AudioEventReference flash_sound_;
  float duration_ = 0.1f;
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
  engine::Ref<engine::Texture> current_texture_;
};

}  // namespace cindral
