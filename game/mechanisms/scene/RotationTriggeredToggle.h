#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class ObjectGroupToggle;
class OneShotAudio;
class PuzzleItemRotatable;

// Starts an object group (and a one-shot sound) when the rotatable on its object carries its
// total angle across a threshold, either way, at most once per interval; nothing here stops the
// group. Landing exactly on the threshold is no crossing. A loaded game moves the previous angle
// to the restored one, so a restore starts nothing.
class RotationTriggeredToggle : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;

  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);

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

  engine::Ref<PuzzleItemRotatable> rotatable_;
  float previous_angle_ = 0.0f;
  float last_trigger_time_ = 0.0f;
  engine::ScopedSubscription game_loaded_;
  bool missing_logged_ = false;
};

}  // namespace cindral
