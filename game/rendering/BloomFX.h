/*
 * Holds the settings, shaders and materials of one bloom effect. The setters only store what they
 * are given, so a change shows when the next Render() reads it. The shaders sit in Ref handles,
 * while the four materials made from them belong to this object and are destroyed with it.
 */
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Full bloom: down-sample to a quarter, bright-pass, blur, optional lens flares (ghosting,
// anamorphic or both), then a screen-blend composite over the source. Every intermediate is a
// pooled temporary returned within the render. Ignores the flip flag.
class BloomFX : public PostFXEffect {
 public:
  // Upper end of the range a render brings the iteration count into: the tests set 15 and read
  // back 10.
  static constexpr int kMaxBlurIterations = 10;

  BloomFX();
  ~BloomFX() override;

  void Start() override;
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination, bool& flip);
  bool NeedsDepthTexture() const override { return false; }

  int Quality() const { return quality_; }
  void SetQuality(int quality) { quality_ = quality; }
  int BlurIterations() const { return blur_iterations_; }
  // Stored as given, so BlurIterations() can return an out-of-range count until the next render
  // corrects it.
  void SetBlurIterations(int iterations) { blur_iterations_ = iterations; }
  void SetLensFlareMode(int mode) { lens_flare_mode_ = mode; }
  void SetLensFlareIntensity(float intensity) { lens_flare_intensity_ = intensity; }
  void SetFlareBlurIterations(int iterations) { flare_blur_iterations_ = iterations; }
  void SetFlareVignetteMask(engine::Texture* mask) { flare_vignette_mask_ = mask; }
  // Takes no ownership: the tests keep the shaders in unique_ptrs of their own.
  void SetShaders(engine::Shader* lens_flare, engine::Shader* screen_blend, engine::Shader* blur,
                  engine::Shader* bright_pass);

  // Makes each missing material from its shader; false when one cannot be made.
  bool CheckResources();

  static void RegisterType(engine::TypeBuilder<BloomFX>& t);

 private:
  void Vignette(engine::RenderTexture* from, engine::RenderTexture* to);
  void BlendFlares(engine::RenderTexture* from, engine::RenderTexture* to);
  void AddTo(engine::RenderTexture* from, engine::RenderTexture* to, float intensity);

  int screen_blend_mode_ = 1;
  float blur_spread_ = 2.5f;
  // 0 takes the cheap path, which composites the blurred bloom alone; the default 1 also
  // accumulates into the quarter texture.
  int quality_ = 1;
  float intensity_ = 0.5f;
  float threshold_ = 0.5f;
  engine::Color threshold_colour_{1, 1, 1, 1};
  int blur_iterations_ = 2;
  int flare_blur_iterations_ = 2;
  float flare_rotation_ = 0.0f;
  // 0 is ghosting, 1 anamorphic streaks, 2 streaks followed by ghosting.
  int lens_flare_mode_ = 1;
  float flare_stretch_width_ = 2.5f;
  // At 0, the default, the tests expect no flare passes whatever the mode.
  float lens_flare_intensity_ = 0.0f;
  float lens_flare_threshold_ = 0.3f;
  float lens_flare_saturation_ = 0.75f;
  engine::Color flare_colour_a_{0.4f, 0.4f, 0.8f, 0.75f};
  engine::Color flare_colour_b_{0.4f, 0.8f, 0.8f, 0.75f};
  engine::Color flare_colour_c_{0.8f, 0.4f, 0.8f, 0.75f};
  engine::Color flare_colour_d_{0.8f, 0.4f, 0.0f, 0.75f};
  engine::Ref<engine::Texture> flare_vignette_mask_;
  engine::Ref<engine::Shader> lens_flare_shader_;
  engine::Ref<engine::Shader> screen_blend_shader_;
  engine::Ref<engine::Shader> blur_and_flares_shader_;
  engine::Ref<engine::Shader> bright_pass_shader_;
  std::unique_ptr<engine::Material> lens_flare_material_;
  std::unique_ptr<engine::Material> screen_blend_material_;
  std::unique_ptr<engine::Material> blur_and_flares_material_;
  std::unique_ptr<engine::Material> bright_pass_material_;
  bool resources_reported_ = false;
};

}  // namespace cindral
