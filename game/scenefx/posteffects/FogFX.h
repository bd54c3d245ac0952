#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "game/rendering/PostFXEffect.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct FogFXState : SavedState {
  std::string preset;

  static void RegisterFields(SavedStateBuilder<FogFXState>& b) {
    b.Base<SavedState>().Field("Preset", &FogFXState::preset);
  }
};

// Distance fog drawn from the depth buffer with a run-time copy of its default material. The
// post-effect controller runs it while the settings allow it and the eyepiece is off. Levels
// switch between named presets; the working copy blends toward the chosen one, and the choice
// is saved by name.
class FogFX : public PostFXEffect {
 public:
  // Property names of the fog shader.
  static constexpr const char* kSourceProperty = "_MainTex";
  static constexpr const char* kCornersProperty = "_FrustumCornersWS";
  static constexpr const char* kCameraProperty = "_CameraWS";
  static constexpr const char* kViewOffsetProperty = "_ViewOffset";
  static constexpr const char* kColorProperty = "_FogColor";
  // Blended in this order; the first fades the fog out when no preset matches.
  static constexpr const char* kFloatProperties[6] = {"_Density",      "_HeightFalloff",
                                                       "_HeightDensity", "_StartDistance",
                                                       "_NoiseScale",   "_NoiseSpeed"};

  void Awake() override;
  void Update() override;

  void SetQualityEnabled(bool enabled);
  bool QualityEnabled() const { return quality_enabled_; }
  // Blends toward the last preset of that name; no match fades the fog out.
  void SetPreset(const std::string& name);
  void RequestReset() { reset_pending_ = true; }
  void CancelReset() { reset_pending_ = false; }
  // Clears the density and height density of a pending reset.
  void ApplyReset();
  bool ResetPending() const { return reset_pending_; }

  engine::Material* DefaultFog() const { return default_fog_.Get(); }
  void SetDefaultFog(engine::Material* material) { default_fog_ = material; }
  engine::Material* Target() const { return target_.Get(); }
  engine::Material* Working() const { return working_.get(); }
  std::vector<engine::Ref<engine::Material>>& Presets() { return presets_; }
  void SetBlendRate(float rate) { blend_rate_ = rate; }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return true; }
  bool IsSwitchedByController() const override { return true; }
  bool WantsEnabled() override;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<FogFX>& t);

 private:
  void Blend(float t);
  void WriteViewOffset();

  engine::Ref<engine::Material> default_fog_;
  float blend_rate_ = 0.5f;
  std::vector<engine::Ref<engine::Material>> presets_;
  engine::Ref<engine::Material> target_;
  std::unique_ptr<engine::Material> working_;
  bool quality_enabled_ = false;
  bool reset_pending_ = false;
};

}  // namespace cindral
