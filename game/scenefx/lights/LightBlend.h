#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Blends a light with a cosine ease between its present direction, colour and intensity and a
// target: this component's own rotation and the colour and intensity of a child light (which
// never renders). Odd toggles blend from the light's present state to the target, even ones
// back; the next odd toggle captures again. Runs only while blending.
class LightBlend : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  // Starts the next blend over the duration; 0 or less applies its end at once.
  void Toggle(float duration);

  void SetLight(engine::Light* light) { light_ = light; }
  engine::Light* TargetLight() const { return target_light_.Get(); }
  float Progress() const { return progress_; }
  bool CapturesNext() const { return capture_next_; }

  static void RegisterType(engine::TypeBuilder<LightBlend>& t);

 private:
  void Apply(float e);
  engine::Light* FindTargetLight();

  engine::Ref<engine::Light> light_;
  engine::Quaternion rotation_a_;
  engine::Quaternion rotation_b_;
  engine::Color color_a_;
  engine::Color color_b_;
  float intensity_a_ = 0.0f;
  float intensity_b_ = 0.0f;
  float progress_ = 0.0f;
  float rate_ = 1.0f;
  bool capture_next_ = true;
  engine::Ref<engine::Light> target_light_;
};

}  // namespace cindral
