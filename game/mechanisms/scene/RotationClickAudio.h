#pragma once

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

// Clicks like a ratchet: plays a sound each time its object has turned a step angle about an
// axis, at most once per interval, louder the faster it turns when a full-volume speed is set.
// A loaded game resets the click clock, so a restore never clicks.
class RotationClickAudio : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);

  // The volume of a click at a turning speed: 1 without a full-volume speed, else from the
  // minimum volume at rest to 1 at that speed.
  float VolumeAt(float degrees_per_second) const;

  void SetSound(const AudioEventReference& sound) { sound_ = sound; }
  void SetStepAngle(float degrees) { step_angle_ = degrees; }
  void SetMinInterval(float seconds) { min_interval_ = seconds; }
  void SetFullVolumeSpeed(float degrees_per_second) { full_volume_speed_ = degrees_per_second; }
  void SetMinVolume(float volume) { min_volume_ = volume; }
  // 0..5: right, up, forward, left, down, back.
  void SetAxis(int code) { axis_ = code; }
  void SetNearCameraOnly(bool near, float audible_distance) {
    near_camera_only_ = near;
    audible_distance_ = audible_distance;
  }
  const engine::Vector3& LastClickDirection() const { return last_click_direction_; }

  static void RegisterType(engine::TypeBuilder<RotationClickAudio>& t);

 private:
  engine::Vector3 Direction(const engine::Vector3& reference) const;
  bool OutOfEarshot();

  AudioEventReference sound_;
  float step_angle_ = 0.0f;
  float min_interval_ = 0.1f;
  float full_volume_speed_ = 0.0f;
  float min_volume_ = 0.3f;
  int axis_ = 0;
  bool near_camera_only_ = false;
  float audible_distance_ = 1.0f;

  float last_click_time_ = 0.0f;
  engine::Vector3 last_click_direction_;
  engine::Vector3 previous_direction_;
  engine::Vector3 reference_direction_;
  engine::ScopedSubscription game_loaded_;
  bool camera_logged_ = false;
};

}  // namespace cindral
