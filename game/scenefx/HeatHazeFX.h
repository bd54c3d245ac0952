#pragma once

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// Screen-space distortion over hot things. The controller runs it while the settings allow it
// and a haze source is in view; the sources and their drawing come with the scene-effects work,
// so until then it copies the frame and asks to stay off.
class HeatHazeFX : public PostFXEffect {
 public:
  // Stores the permission only; the enabled state follows at the controller's refresh.
  void SetQualityEnabled(bool enabled) { quality_enabled_ = enabled; }
  bool QualityEnabled() const { return quality_enabled_; }

  engine::Material* HazeMaterial() const { return material_.Get(); }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }
  bool IsSwitchedByController() const override { return true; }
  bool WantsEnabled() override { return false; }

  static void RegisterType(engine::TypeBuilder<HeatHazeFX>& t);

 private:
  engine::Ref<engine::Material> material_;
  bool quality_enabled_ = false;
};

}  // namespace cindral
