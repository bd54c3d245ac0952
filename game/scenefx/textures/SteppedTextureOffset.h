#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Steps a texture horizontally through the frames of a strip, one frame per step, waiting at
// offset 0 for the start delay before each pass.
class SteppedTextureOffset : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  float Offset() const { return offset_; }
  void SetTiming(float frame_rate, float start_delay, int frame_count) {
    frame_rate_ = frame_rate;
    start_delay_ = start_delay;
    frame_count_ = frame_count;
  }

  static void RegisterType(engine::TypeBuilder<SteppedTextureOffset>& t);

 private:
  std::string property_ = "_MainTex";
  float frame_rate_ = 30.0f;
  float start_delay_ = 0.0f;
  int frame_count_ = 3;
  engine::Ref<engine::Material> material_;
  float elapsed_ = 0.0f;
  float step_ = 0.0f;
  float offset_ = 0.0f;
  int state_ = 0;
};

}  // namespace cindral
