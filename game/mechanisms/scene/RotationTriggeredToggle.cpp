#include "game/mechanisms/scene/RotationTriggeredToggle.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/scene/WatchedRotatable.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/OneShotAudio.h"

namespace cindral {

void RotationTriggeredToggle::Start() {
  rotatable_ = GetComponent<PuzzleItemRotatable>();
  if (object_group_.Get() == nullptr) {
    engine::Log::Error(engine::Str("RotationTriggeredToggle '", GetGameObject()->Name(),
                                   "': no object group; switched off"),
                       this);
    SetEnabled(false);
  }
  if (SaveManager* manager = SaveManager::Instance()) {
    game_loaded_ = manager->GameLoaded.Add(this, &RotationTriggeredToggle::OnGameLoaded);
  }
}

void RotationTriggeredToggle::Update() {
  PuzzleItemRotatable* rotatable = WatchedRotatable::Require(rotatable_, *this, missing_logged_);
  if (rotatable == nullptr) return;
  float t = rotatable->TotalAngle();
  float now = engine::Time::CurrentTime();
  float p = previous_angle_;
  bool crossed = (p < threshold_angle_ && threshold_angle_ < t) ||
                 (t < threshold_angle_ && threshold_angle_ < p);
  if (now - last_trigger_time_ > min_interval_ && crossed) {
    if (ObjectGroupToggle* group = object_group_.Get()) group->SetActive(true, true);
    if (OneShotAudio* sound = one_shot_sound_.Get()) sound->PlayIfIntervalPassed();
    last_trigger_time_ = now;
  }
  previous_angle_ = t;
}

void RotationTriggeredToggle::OnGameLoaded(engine::Object*, const engine::EventArgs&) {
  if (PuzzleItemRotatable* rotatable = rotatable_.Get()) previous_angle_ = rotatable->TotalAngle();
  last_trigger_time_ = engine::Time::CurrentTime();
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
