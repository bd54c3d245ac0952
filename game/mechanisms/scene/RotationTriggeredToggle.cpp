/*
 * Reads a total angle frame by frame and starts the group and the sound when two successive
 * readings lie on opposite sides of the threshold. Start switches the component off if it has no
 * group. Update compares with last_angle_, which comes from the base class, and ignores crossings
 * until the interval since the last firing is over.
 */
#include "game/mechanisms/scene/RotationTriggeredToggle.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/scenefx/audio/OneShotAudio.h"

namespace cindral {

void RotationTriggeredToggle::Start() {
  RotationAngleWatcher::Start();
  if (object_group_.Get() == nullptr) {
    engine::Log::Error(engine::Str("RotationTriggeredToggle '", GetGameObject()->Name(),
                                   "': no object group; switched off"),
                       this);
    SetEnabled(false);
  }
}

void RotationTriggeredToggle::Update() {
  PuzzleItemRotatable* rotatable = Watched();
  if (rotatable == nullptr) return;
  float t = rotatable->TotalAngle();
  float now = engine::Time::CurrentTime();
  float p = last_angle_;
  // Both comparisons are strict: with a threshold of 90, going from 80 to 100 fires, but 80 to 90
  // and then 90 to 100 fires in neither frame.
  bool crossed = (p < threshold_angle_ && threshold_angle_ < t) ||
                 (t < threshold_angle_ && threshold_angle_ < p);
  if (now - last_fired_time_ > min_interval_ && crossed) {
    if (ObjectGroupToggle* group = object_group_.Get()) group->SetActive(true, true);
    if (OneShotAudio* sound = one_shot_sound_.Get()) sound->PlayIfIntervalPassed();
    last_fired_time_ = now;
  }
  // Moves on whether or not it fired, so a crossing inside the interval is dropped and not
  // postponed.
  last_angle_ = t;
}

void RotationTriggeredToggle::SetObjectGroup(ObjectGroupToggle* group) { object_group_ = group; }
void RotationTriggeredToggle::SetOneShotSound(OneShotAudio* sound) { one_shot_sound_ = sound; }

void RotationTriggeredToggle::RegisterType(engine::TypeBuilder<RotationTriggeredToggle>& t) {
  using C = RotationTriggeredToggle;
  t.Base<engine::Behaviour>()
      .Field("ObjectGroup", &C::object_group_)
      .Field("ThresholdAngle", &C::threshold_angle_)
      .Field("OneShotSound", &C::one_shot_sound_)
      .Field("MinInterval", &C::min_interval_);
}

}  // namespace cindral
