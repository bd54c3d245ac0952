#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

// Varies the intensity and range of the Light on its object along one smooth noise curve, like
// a candle, under an overall intensity scale that can be set at once or faded.
class NoiseLight : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetIntensityScale(float scale) { intensity_scale_ = scale; }
  // Replaces a fade under way.
  void FadeIntensityScale(float target);
  // One step of the fade: false while more than 0.01 away (and moved closer), else true.
  bool StepIntensityScale(float target);

  float IntensityScale() const { return intensity_scale_; }
  void SetIntensityRange(const engine::Vector2& range) { intensity_range_ = range; }
  void SetRangeFactor(const engine::Vector2& factor) { range_factor_ = factor; }
  void SetNoiseSpeed(float speed) { noise_speed_ = speed; }

  static void RegisterType(engine::TypeBuilder<NoiseLight>& t);

 private:
  engine::Coroutine Fade(float target);

  engine::Vector2 intensity_range_{0.5f, 1.5f};
  engine::Vector2 range_factor_{1.0f, 1.0f};
  float noise_speed_ = 1.5f;
  float intensity_scale_ = 1.0f;

  engine::Ref<engine::Light> light_;
  float base_range_ = 0.0f;
  float noise_time_ = 0.0f;
};

}  // namespace cindral
