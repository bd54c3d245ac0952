#pragma once

#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Light.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

class GogglesController;

// The camera effect that runs while the eyepiece is on: it dims its lights and draws the
// eyepiece overlay. The eyepiece enables and disables it as it switches.
class GogglesOverlayEffect : public PostFXEffect, public engine::ImageEffect {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;
  // Drawn through a follower the same way; the flip flag is left alone.
  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& /*flip*/) override {
    OnRenderImage(source, destination);
  }
  bool NeedsDepthTexture() const override { return false; }

  void SetController(GogglesController* controller);
  std::vector<engine::Ref<engine::Light>>& Lights() { return lights_; }
  void SetDimFactor(float factor) { dim_factor_ = factor; }

  static void RegisterType(engine::TypeBuilder<GogglesOverlayEffect>& t);

 private:
  engine::Ref<GogglesController> controller_;
  std::vector<engine::Ref<engine::Light>> lights_;
  float dim_factor_ = 0.2f;
  // The lights dimmed on enable and the factor used, undone on disable.
  std::vector<std::pair<engine::Ref<engine::Light>, float>> dimmed_;
};

}  // namespace cindral
