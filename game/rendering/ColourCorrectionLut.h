#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture3D.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Grades a camera's image through a 3D lookup table, cross-fading to a second table over time.
class ColourCorrectionLut : public engine::Behaviour, public engine::ImageEffect {
 public:
  static constexpr const char* kShaderName = "Hidden/Cindral/ColourCorrectionLut";
  static constexpr const char* kScaleProperty = "_Scale";
  static constexpr const char* kOffsetProperty = "_Offset";
  static constexpr const char* kLutProperty = "_ClutTex";
  static constexpr const char* kSecondLutProperty = "_ClutTex2";
  static constexpr const char* kBlendProperty = "_Blend";

  ColourCorrectionLut();
  ~ColourCorrectionLut() override;

  void Update() override;
  void OnDisable() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

  // The table alone, no cross-fade.
  void SetLut(engine::Texture3D* lut);
  // Cross-fades to the table at speed blend units a second.
  void BlendTo(engine::Texture3D* lut, float speed);

  engine::Texture3D* LutA() const { return lut_a_.Get(); }
  engine::Texture3D* LutB() const { return lut_b_.Get(); }
  float Blend() const { return blend_; }
  void SetBlend(float blend) { blend_ = blend; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }

  static void RegisterType(engine::TypeBuilder<ColourCorrectionLut>& t);

 private:
  void OneTable(engine::RenderTexture* source, engine::RenderTexture* destination,
                engine::Texture3D* table);
  void SetScaleAndOffset(engine::Texture3D* table);

  engine::Ref<engine::Texture3D> lut_a_;
  engine::Ref<engine::Texture3D> lut_b_;
  float blend_ = 0.0f;
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
  float blend_speed_ = 0.0f;
};

}  // namespace cindral
