#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

class HeatHazeSource;

// Screen-space distortion over hot things: after copying the frame it draws the mesh of every
// registered haze source with a material that samples the undistorted frame. The controller
// runs it while the settings allow it and a source is in view.
class HeatHazeFX : public PostFXEffect {
 public:
  static constexpr const char* kSourceProperty = "_MainTex";

  // Stores the permission only; the enabled state follows at the controller's refresh.
  void SetQualityEnabled(bool enabled) { quality_enabled_ = enabled; }
  bool QualityEnabled() const { return quality_enabled_; }

  // Sources come and go with their amount; they never touch the device's permission, which
  // stays the settings' own.
  void AddSource(HeatHazeSource* source);
  void RemoveSource(HeatHazeSource* source);
  bool HasSources() const;
  const std::vector<engine::Ref<HeatHazeSource>>& Sources() const { return sources_; }
  bool AnyVisible() const { return any_visible_; }

  engine::Material* HazeMaterial() const { return material_.Get(); }
  void SetHazeMaterial(engine::Material* material) { material_ = material; }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }
  bool IsSwitchedByController() const override { return true; }
  // Recomputes the visibility first.
  bool WantsEnabled() override;

  static void RegisterType(engine::TypeBuilder<HeatHazeFX>& t);

 private:
  void UpdateVisibility();

  engine::Ref<engine::Material> material_;
  std::vector<engine::Ref<HeatHazeSource>> sources_;
  bool any_visible_ = false;
  bool quality_enabled_ = false;
};

}  // namespace cindral
