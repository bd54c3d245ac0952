#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Distance fog drawn from the depth buffer with a run-time copy of its default material. The
// post-effect controller runs it while the settings allow it and the eyepiece is off. Presets,
// blending and saving come with the scene-effects work.
class FogFX : public PostFXEffect {
 public:
  void Awake() override;

  void SetQualityEnabled(bool enabled);
  bool QualityEnabled() const { return quality_enabled_; }
  void RequestReset() { reset_pending_ = true; }
  void CancelReset() { reset_pending_ = false; }

  engine::Material* DefaultFog() const { return default_fog_.Get(); }
  void SetDefaultFog(engine::Material* material) { default_fog_ = material; }
  engine::Material* Working() const { return working_.get(); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return true; }
  bool IsSwitchedByController() const override { return true; }
  bool WantsEnabled() override;

  static void RegisterType(engine::TypeBuilder<FogFX>& t);

 private:
  engine::Ref<engine::Material> default_fog_;
  float blend_rate_ = 0.5f;
  std::vector<engine::Ref<engine::Material>> presets_;
  std::unique_ptr<engine::Material> working_;
  bool quality_enabled_ = false;
  bool reset_pending_ = false;
};

}  // namespace cindral
