#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// The cheaper bloom: threshold into a reduced texture, blur it by pass pairs, composite over the
// source. Its material goes when it is disabled and comes back when next needed.
class BloomOptimisedFX : public PostFXEffect {
 public:
  static constexpr const char* kShaderName = "Hidden/Cindral/BloomOptimised";

  BloomOptimisedFX();
  ~BloomOptimisedFX() override;

  void Start() override;
  void OnDisable() override;
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination, bool& flip);
  bool NeedsDepthTexture() const override { return false; }

  bool CheckResources();
  bool HasMaterial() const { return material_ != nullptr; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }
  void SetHighResolution(int high) { high_resolution_ = high; }
  void SetBlurIterations(int iterations) { blur_iterations_ = iterations; }
  void SetBlurType(int type) { blur_type_ = type; }

  static void RegisterType(engine::TypeBuilder<BloomOptimisedFX>& t);

 private:
  float threshold_ = 0.25f;
  float intensity_ = 0.75f;
  float blur_size_ = 1.0f;
  int high_resolution_ = 0;
  int blur_iterations_ = 1;
  int blur_type_ = 0;
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
  bool resources_reported_ = false;
};

}  // namespace cindral
