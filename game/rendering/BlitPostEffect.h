#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// The image through pass 1 of its shader with four inputs; without a shader the image is
// copied through unchanged (logged once).
class BlitPostEffect : public PostFXEffect {
 public:
  void Start() override;

  void SetShader(engine::Shader* shader) { shader_ = shader; }
  void SetWidth(float width) { width_ = width; }
  engine::Material* BlitMaterial() const { return material_.get(); }

  // The flip flag is ignored.
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<BlitPostEffect>& t);

 private:
  void EnsureMaterial();

  engine::Ref<engine::Shader> shader_;
  float param_a_ = 0.2f;
  float param_b_ = 0.5f;
  float width_ = 0.25f;
  float range_ = 2.5f;
  std::unique_ptr<engine::Material> material_;
  bool reported_ = false;
};

}  // namespace cindral
