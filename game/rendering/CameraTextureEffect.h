#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Blurs what its camera rendered into its target texture, in place, by Level pass pairs
// (horizontal, vertical). A level of 0 or less switches the effect off.
class CameraTextureEffect : public engine::Behaviour {
 public:
  static constexpr const char* kShaderName = "Hidden/Cindral/CameraTextureBlur";
  static constexpr const char* kStepXProperty = "_BlurStepX";
  static constexpr const char* kStepYProperty = "_BlurStepY";

  CameraTextureEffect();
  ~CameraTextureEffect() override;

  void SetLevel(int level);
  int Level() const { return level_; }
  void SetSpread(float x, float y) {
    spread_x_ = x;
    spread_y_ = y;
  }
  void SetShader(engine::Shader* shader) { shader_ = shader; }

  // While enabled: blurs the camera's target texture into itself.
  void BlurTargetTexture();
  void Blur(engine::RenderTexture* source, engine::RenderTexture* destination);

  static void RegisterType(engine::TypeBuilder<CameraTextureEffect>& t);

 private:
  engine::Material* EnsureMaterial();
  engine::Camera* OwnCamera();

  engine::Ref<engine::Shader> shader_;
  int level_ = 1;
  float spread_x_ = 1.0f;
  float spread_y_ = 1.0f;
  std::unique_ptr<engine::Material> material_;
  engine::Ref<engine::Camera> camera_;
  bool camera_looked_up_ = false;
};

}  // namespace cindral
