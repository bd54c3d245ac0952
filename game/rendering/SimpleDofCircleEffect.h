#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// The depth-of-field effect: a blurred, downsampled copy of the image blended with the sharp
// one by depth around a focus distance. It runs exactly while four permissions hold (the
// camera's focus, the eyepiece being off, the quality settings and its own) and fades in and
// out over FadeTime. The camera driver writes the focus it eases to every frame.
class SimpleDofCircleEffect : public PostFXEffect {
 public:
  static constexpr const char* kBlurShaderName = "Cindral/PostFX/DofBlur";

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The camera's calls: the distance and range the focus eases to.
  void SetFocusDistance(float distance) { target_focus_distance_ = distance; }
  void SetFocusStrength(float range) { target_focus_range_ = range; }
  float FocusDistance() const { return focus_distance_; }
  float FocusRange() const { return focus_range_; }
  float Amount() const { return amount_; }

  // The camera's permission and its request together.
  void SetFocusEnabled(bool enabled);
  // While running, only the request goes: the effect fades out and then switches itself off.
  // Otherwise the permission goes too.
  void ClearFocus();
  bool HasFocusPermission() const { return focus_allowed_; }
  bool RememberedFocus() const { return focus_requested_; }
  void SetGogglesAllowed(bool allowed);
  // The graphics settings' permission, granted by the post-effect controller at its start.
  void SetQualityAllowed(bool allowed);
  bool QualityAllowed() const { return quality_allowed_; }
  void SetOwnAllowed(bool allowed);
  void UpdateEnabled();

  // Makes the materials from their shaders where missing; true when both exist.
  bool CheckResources();
  void SetShaders(engine::Shader* composite, engine::Shader* blur) {
    composite_shader_ = composite;
    blur_shader_ = blur;
  }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return true; }

  // How the blur is made, for every instance of the process: 0 half resolution and two
  // iterations, 1 quarter resolution and one, 2 a cheap two-pass downsample. 1 until set;
  // a device without Metal turns 1 into 2 at its first render.
  static int Mode();
  static void SetMode(int mode);

  static void RegisterType(engine::TypeBuilder<SimpleDofCircleEffect>& t);

 private:
  engine::Ref<engine::Shader> composite_shader_;
  float focus_distance_ = 1.0f;
  float target_focus_distance_ = 1.0f;
  float focus_ease_rate_ = 4.0f;
  float focus_range_ = 0.5f;
  float target_focus_range_ = 0.5f;
  bool alternate_composite_ = false;
  float fade_time_ = 0.5f;
  engine::Ref<engine::Shader> blur_shader_;
  int blur_variant_ = 1;
  std::unique_ptr<engine::Material> blur_material_;
  bool focus_requested_ = true;
  bool focus_allowed_ = true;
  bool goggles_allowed_ = true;
  bool quality_allowed_ = false;
  bool own_allowed_ = true;
  std::unique_ptr<engine::Material> composite_material_;
  float amount_ = 0.0f;
};

}  // namespace cindral
