#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A drifting, trailing look on a camera: each image is drawn through the material with two
// wandering offsets and the previous output, and kept as the next frame's previous output.
// Below the full shader level the image passes through unchanged.
class NoiseImageEffect : public engine::Behaviour, public engine::ImageEffect {
 public:
  static constexpr int kFullShaderLevel = 600;
  static constexpr const char* kOffsetXProperty = "_NoiseOffsetX";
  static constexpr const char* kOffsetYProperty = "_NoiseOffsetY";
  static constexpr const char* kHistoryProperty = "_HistoryTex";

  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  void SetNoiseMaterial(engine::Material* material) { noise_material_ = material; }
  void SetHistoryTexture(engine::RenderTexture* texture) { history_texture_ = texture; }
  void SetAmplitude(float amplitude) { amplitude_ = amplitude; }
  void SetSpeed(float speed) { speed_ = speed; }
  float NoiseX() const { return noise_x_; }
  float NoiseY() const { return noise_y_; }

  static void RegisterType(engine::TypeBuilder<NoiseImageEffect>& t);

 private:
  engine::Ref<engine::Material> noise_material_;
  engine::Ref<engine::RenderTexture> history_texture_;
  float amplitude_ = 0.01f;
  float speed_ = 1.0f;
  float noise_x_ = 0.0f;
  float noise_y_ = 0.0f;
  bool material_reported_ = false;
};

}  // namespace cindral
