#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

enum class QMBloomResolution { kLow = 0, kHigh = 1 };
enum class QMBlurType { kStandard = 0, kSgx = 1 };

// The combined effect of the game scene: bloom, saturation, vignetting, fisheye and chromatic
// aberration in one shader pass, each switched by a flag and a global shader keyword. Level
// scripts and props switch the features while playing; it runs only in the game scene.
class QMPostFXStack : public PostFXEffect {
 public:
  static constexpr const char* kBloomKeyword = "QM_BLOOM";
  static constexpr const char* kSaturationKeyword = "QM_SATURATION";
  static constexpr const char* kVignettingKeyword = "QM_VIGNETTING";
  static constexpr const char* kFisheyeKeyword = "QM_FISHEYE";
  static constexpr const char* kChromaticAberrationKeyword = "QM_CHROMATIC_ABERRATION";
  // The one scene the stack runs in.
  static constexpr const char* kSceneName = "Game";

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Stores the flags and sets each feature's keyword to match, in this order.
  void SetFeatures(bool bloom, bool saturation, bool vignetting, bool fisheye,
                   bool chromatic_aberration);
  void ToggleBloom();
  void ToggleSaturation();
  void ToggleVignetting();
  void ToggleFisheye();
  void ToggleChromaticAberration();

  bool BloomOn() const { return bloom_on_; }
  bool SaturationOn() const { return saturation_on_; }
  bool VignettingOn() const { return vignetting_on_; }
  bool FisheyeOn() const { return fisheye_on_; }
  bool ChromaticAberrationOn() const { return chromatic_aberration_on_; }
  void SetShader(engine::Shader* shader) { shader_ = shader; }
  void SetBlurIterations(int iterations) { blur_iterations_ = iterations; }
  void SetResolution(QMBloomResolution resolution) { resolution_ = resolution; }
  void SetBlurType(QMBlurType type) { blur_type_ = type; }
  void SetFisheyeStrength(float x, float y) {
    fisheye_strength_x_ = x;
    fisheye_strength_y_ = y;
  }
  engine::Material* StackMaterial() const { return material_.get(); }
  void EnsureMaterial();

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  static void RegisterType(engine::TypeBuilder<QMPostFXStack>& t);

 private:
  void Toggle(bool& flag, const char* keyword, const char* feature);

  float threshold_ = 0.25f;
  float intensity_ = 0.75f;
  float blur_size_ = 1.0f;
  QMBloomResolution resolution_ = QMBloomResolution::kLow;
  int blur_iterations_ = 1;
  QMBlurType blur_type_ = QMBlurType::kStandard;
  float chromatic_aberration_ = 0.2f;
  float vignetting_ = 0.375f;
  float fisheye_strength_x_ = 0.05f;
  float fisheye_strength_y_ = 0.05f;
  float saturation_ = 1.0f;
  engine::Ref<engine::Shader> shader_;
  std::unique_ptr<engine::Material> material_;
  bool bloom_on_ = false;
  bool saturation_on_ = false;
  bool vignetting_on_ = false;
  bool fisheye_on_ = false;
  bool chromatic_aberration_on_ = false;
  bool warned_ = false;
};

}  // namespace cindral
