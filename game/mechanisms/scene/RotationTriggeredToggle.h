#pragma once

#include "engine/base/Ref.h"
#include "game/mechanisms/scene/RotationAngleWatcher.h"

namespace cindral {

class ObjectGroupToggle;
class OneShotAudio;

// Starts an object group (and a one-shot sound) when the rotatable on its object carries its
// total angle across a threshold, either way, at most once per interval; nothing here stops the
// group. Landing exactly on the threshold is no crossing. A loaded game moves the previous angle
// to the restored one, so a restore starts nothing.
class RotationTriggeredToggle : public RotationAngleWatcher {
 public:
  void Start() override;
  void Update() override;

  void SetObjectGroup(ObjectGroupToggle* group);
  void SetThresholdAngle(float degrees) { threshold_angle_ = degrees; }
  void SetOneShotSound(OneShotAudio* sound);
  void SetMinInterval(float seconds) { min_interval_ = seconds; }

  static void RegisterType(engine::TypeBuilder<RotationTriggeredToggle>& t);

 private:
  engine::Ref<ObjectGroupToggle> object_group_;
  float threshold_angle_ = 0.0f;
  engine::Ref<OneShotAudio> one_shot_sound_;
  float min_interval_ = 0.2f;
};

}  // namespace cindral
