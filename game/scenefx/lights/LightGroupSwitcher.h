#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class VisibilityController;

// Switches a scene between two arrangements (visibility controllers and behaviours; showing
// one hides the other) and fades its lights out to darkness and back to their intensities at
// start. Runs only while a light fade is under way.
class LightGroupSwitcher : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  void ShowA();
  void ShowB();
  void FadeLightsOut();
  void FadeLightsIn();

  void SetVisibilityA(std::vector<engine::Ref<VisibilityController>> controllers);
  void SetVisibilityB(VisibilityController* controller);
  void SetBehavioursA(std::vector<engine::Ref<engine::Behaviour>> behaviours) {
    behaviours_a_ = std::move(behaviours);
  }
  void SetBehavioursB(std::vector<engine::Ref<engine::Behaviour>> behaviours) {
    behaviours_b_ = std::move(behaviours);
  }
  void SetLights(std::vector<engine::Ref<engine::Light>> lights) { lights_ = std::move(lights); }
  void SetFadeRate(float rate) { fade_rate_ = rate; }
  bool LightsOff() const { return lights_off_; }
  const std::vector<float>& BaseIntensities() const { return base_intensities_; }

  static void RegisterType(engine::TypeBuilder<LightGroupSwitcher>& t);

 private:
  static void SetArrangement(const std::vector<engine::Ref<VisibilityController>>& controllers,
                             const std::vector<engine::Ref<engine::Behaviour>>& behaviours,
                             bool shown);

  engine::Ref<VisibilityController> visibility_b_;
  std::vector<engine::Ref<engine::Behaviour>> behaviours_b_;
  std::vector<engine::Ref<engine::Light>> lights_;
  float fade_rate_ = 1.0f;
  std::vector<engine::Ref<VisibilityController>> visibility_a_;
  std::vector<engine::Ref<engine::Behaviour>> behaviours_a_;
  bool lights_off_ = false;
  std::vector<float> base_intensities_;
};

}  // namespace cindral
