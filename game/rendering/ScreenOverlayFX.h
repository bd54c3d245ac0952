#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Lays a texture over the whole image through one pass of its own material.
class ScreenOverlayFX : public PostFXEffect {
 public:
  void Start() override;
  void OnDestroy() override;

  int Pass() const { return pass_; }
  float Amount() const { return amount_; }
  void SetAmount(float amount) { amount_ = amount; }
  void SetOverlayTexture(engine::Texture* texture) { overlay_texture_ = texture; }
  void SetEffectShader(engine::Shader* shader) { effect_shader_ = shader; }
  engine::Material* EffectMaterial() const { return effect_material_.get(); }

  // The flip flag is neither read nor changed.
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<ScreenOverlayFX>& t);

 private:
  void EnsureMaterial();

  int pass_ = 3;
  float amount_ = 1.0f;
  engine::Ref<engine::Texture> overlay_texture_;
  engine::Ref<engine::Shader> effect_shader_;
  std::unique_ptr<engine::Material> effect_material_;
};

}  // namespace cindral
