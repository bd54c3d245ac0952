#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// A vignette of fixed intensity. It has no flipped variant but clears the flip flag, so no
// effect after it flips.
class VignettePostEffect : public PostFXEffect {
 public:
  void Start() override;

  float Intensity() const { return intensity_; }
  void SetIntensity(float intensity) { intensity_ = intensity; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }
  engine::Material* VignetteMaterial() const { return material_.Get(); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<VignettePostEffect>& t);

 private:
  void EnsureMaterial();

  float intensity_ = 0.375f;
  engine::Ref<engine::Shader> shader_;
  engine::Ref<engine::Material> material_;
  std::unique_ptr<engine::Material> owned_material_;
};

}  // namespace cindral
