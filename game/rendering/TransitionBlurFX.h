#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// A screen-transition blur with a horizontal and a vertical amount, which the post-effect
// transition fades in and out. It only draws while the scene's transition switches it on.
class TransitionBlurFX : public PostFXEffect {
 public:
  static constexpr const char* kShaderName = "Hidden/Cindral/TransitionBlur";
  static constexpr const char* kAmountXProperty = "_BlurAmountX";
  static constexpr const char* kAmountYProperty = "_BlurAmountY";

  void OnDestroy() override;

  float AmountX() const { return amount_x_; }
  float AmountY() const { return amount_y_; }
  void SetAmountX(float amount) { amount_x_ = amount; }
  void SetAmountY(float amount) { amount_y_ = amount; }
  void SetAmount(float amount) { amount_x_ = amount_y_ = amount; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }
  engine::Material* BlurMaterial() const { return material_.get(); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<TransitionBlurFX>& t);

 private:
  void EnsureMaterial();

  float amount_x_ = 0.0f;
  float amount_y_ = 0.0f;
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
};

}  // namespace cindral
