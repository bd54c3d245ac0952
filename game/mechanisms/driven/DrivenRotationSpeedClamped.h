#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Follows its driver's turn since start about one local axis at a limited speed, the short
// way round, with a looping sound whose volume follows the turning speed.
class DrivenRotationSpeedClamped : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void SetDriver(PuzzleItemRotatable* driver);
  void SetAxis(int axis) { axis_ = axis; }
  void SetMaxSpeed(float degrees_per_second) { max_speed_ = degrees_per_second; }
  void SetRotationAudio(engine::AudioSource* source) { rotation_audio_ = source; }
  void SetAudioSmoothing(float smoothing) { audio_smoothing_ = smoothing; }
  void SetFullVolumeSpeed(float degrees_per_second) { full_volume_speed_ = degrees_per_second; }
  float CurrentAngle() const { return current_angle_; }

  static void RegisterType(engine::TypeBuilder<DrivenRotationSpeedClamped>& t);

 private:
  void Pose(float angle);
  // The loop's volume for `change` degrees turned this frame.
  void UpdateAudio(float change);

  engine::Ref<PuzzleItemRotatable> driver_;
  int axis_ = 0;
  float max_speed_ = 360.0f;
  engine::Ref<engine::AudioSource> rotation_audio_;
  float audio_smoothing_ = 0.5f;
  float full_volume_speed_ = 90.0f;

  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
  float start_angle_ = 0.0f;
  float full_volume_ = 1.0f;
  float current_angle_ = 0.0f;
};

}  // namespace cindral
