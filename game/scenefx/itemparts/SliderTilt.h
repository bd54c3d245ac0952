#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

// Tilts its object by a fixed angle while a slider is pushed forwards and lets it fall back
// once the slider stops, with a sound at each change.
class SliderTilt : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  bool IsTilted() const { return tilted_; }
  void SetSlider(PuzzleItemSlider* slider) { slider_ = slider; }
  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetTiltAngle(float degrees) { tilt_angle_ = degrees; }
  void SetTurnSpeed(float degrees_per_second) { turn_speed_ = degrees_per_second; }
  void SetSounds(engine::AudioClip* start, engine::AudioClip* back) {
    start_sound_ = start;
    return_sound_ = back;
  }

  static void RegisterType(engine::TypeBuilder<SliderTilt>& t);

 private:
  engine::Ref<PuzzleItemSlider> slider_;
  engine::Vector3 axis_{0.0f, 0.0f, 1.0f};
  float tilt_angle_ = 20.0f;
  float turn_speed_ = 90.0f;
  engine::Ref<engine::AudioClip> start_sound_;
  engine::Ref<engine::AudioClip> return_sound_;

  engine::Quaternion rest_rotation_;
  engine::Quaternion tilted_rotation_;
  bool tilted_ = false;
};

}  // namespace cindral
