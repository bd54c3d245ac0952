#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The sounds of a spinning piece: a one-shot clip per angle turned, and a loop whose pitch and
// volume follow the speed between a minimum and a maximum.
struct SpinAudioSettings {
  std::vector<engine::Ref<engine::AudioClip>> clips;
  float angle_per_clip = 180.0f;
  engine::Ref<engine::AudioSource> one_shot_source;
  engine::Ref<engine::AudioSource> loop_source;
  float min_speed = 0.0f;
  float max_speed = 360.0f;
  float min_pitch = 0.2f;
  float max_pitch = 1.5f;
  float max_volume = 1.0f;

  static void RegisterStruct(engine::StructBuilder<SpinAudioSettings>& b);
};

// Spins its object about a local axis, speeding up toward a target speed and slowing down at
// their own rates, with speed-driven sounds.
class SpinAudio : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void PlayAudioForStep(float step);

  float CurrentSpeed() const { return current_speed_; }
  void SetTargetSpeed(float degrees_per_second) { target_speed_ = degrees_per_second; }
  void SetAcceleration(float rate) { acceleration_ = rate; }
  void SetDeceleration(float rate) { deceleration_ = rate; }
  // 0..2 local +x, +y, +z; 3..5 the same axes turned the other way; anything else turns nothing.
  void SetAxis(int code) { axis_ = code; }
  SpinAudioSettings& Audio() { return audio_; }

  static void RegisterType(engine::TypeBuilder<SpinAudio>& t);

 private:
  float target_speed_ = 360.0f;
  float acceleration_ = 720.0f;
  float deceleration_ = 720.0f;
  int axis_ = 1;
  SpinAudioSettings audio_;

  float current_speed_ = 0.0f;
  float accumulated_ = 0.0f;
};

}  // namespace cindral
