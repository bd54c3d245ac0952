#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Colour grading by per-channel curves (optionally blended by depth with a second set),
// saturation and an optional replacement of one colour. The curves are baked into 256-wide
// lookup textures once after creation and whenever asked. Ignores the flip flag.
class ColourCorrectionCurves : public PostFXEffect {
 public:
  static constexpr int kCurveColumns = 256;
  static constexpr float kBakeStep = 0.003921569f;
  static constexpr const char* kSaturationProperty = "_Saturation";
  static constexpr const char* kRgbProperty = "_RgbTex";
  static constexpr const char* kDepthCurveProperty = "_ZCurve";
  static constexpr const char* kRgbDepthProperty = "_RgbDepthTex";
  static constexpr const char* kKeyColourProperty = "_KeyColor";
  static constexpr const char* kTargetColourProperty = "_TargetColor";

  ColourCorrectionCurves();
  ~ColourCorrectionCurves() override;

  void Start() override;
  void OnDisable() override;
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination, bool& flip);
  bool NeedsDepthTexture() const override { return false; }

  // Re-bakes the curve textures (advanced mode only).
  void UpdateParameters();
  void CreateResources();

  void SetMode(int mode) { mode_ = mode; }
  void SetSaturation(float saturation) { saturation_ = saturation; }
  void SetCurves(engine::AnimationCurve red, engine::AnimationCurve green,
                 engine::AnimationCurve blue) {
    red_curve_ = std::move(red);
    green_curve_ = std::move(green);
    blue_curve_ = std::move(blue);
  }
  void SetUseDepthCorrection(bool use) { use_depth_correction_ = use; }
  void SetSelective(bool on, const engine::Color& from, const engine::Color& to) {
    selective_correction_ = on;
    selective_from_colour_ = from;
    selective_to_colour_ = to;
  }
  void SetShaders(engine::Shader* simple, engine::Shader* depth, engine::Shader* advanced,
                  engine::Shader* selective);
  void RequestBake() { bake_on_next_render_ = true; }

  engine::Texture2D* RgbTexture() const { return rgb_texture_.get(); }
  engine::Texture2D* RgbDepthTexture() const { return rgb_depth_texture_.get(); }
  engine::Texture2D* DepthCurveTexture() const { return depth_curve_texture_.get(); }

  static void RegisterType(engine::TypeBuilder<ColourCorrectionCurves>& t);

 private:
  std::unique_ptr<engine::Material> MaterialFor(engine::Ref<engine::Shader>& shader,
                                                const char* fallback,
                                                std::unique_ptr<engine::Material> current);
  static std::unique_ptr<engine::Texture2D> CurveTexture(int height, const char* name);

  engine::AnimationCurve red_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve green_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve blue_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  bool use_depth_correction_ = false;
  engine::AnimationCurve depth_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve depth_red_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve depth_green_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::AnimationCurve depth_blue_curve_ = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  std::unique_ptr<engine::Material> simple_material_;
  std::unique_ptr<engine::Material> advanced_material_;
  std::unique_ptr<engine::Material> depth_material_;
  std::unique_ptr<engine::Material> selective_material_;
  std::unique_ptr<engine::Texture2D> rgb_texture_;
  std::unique_ptr<engine::Texture2D> rgb_depth_texture_;
  std::unique_ptr<engine::Texture2D> depth_curve_texture_;
  float saturation_ = 1.0f;
  bool selective_correction_ = false;
  engine::Color selective_from_colour_{1, 1, 1, 1};
  engine::Color selective_to_colour_{1, 1, 1, 1};
  int mode_ = 0;
  engine::Ref<engine::Shader> simple_shader_;
  engine::Ref<engine::Shader> depth_shader_;
  engine::Ref<engine::Shader> advanced_shader_;
  engine::Ref<engine::Shader> selective_shader_;
  bool bake_on_next_render_ = true;
};

}  // namespace cindral
