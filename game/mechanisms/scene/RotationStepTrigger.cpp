#include "game/mechanisms/scene/RotationStepTrigger.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "game/mechanisms/scene/WatchedRotatable.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveManager.h"

namespace cindral {

void RotationStepTrigger::Start() {
  rotatable_ = GetComponent<PuzzleItemRotatable>();
  if (SaveManager* manager = SaveManager::Instance()) {
    game_loaded_ = manager->GameLoaded.Add(this, &RotationStepTrigger::OnGameLoaded);
  }
  last_event_time_ = engine::Time::CurrentTime();
}

void RotationStepTrigger::Update() {
  PuzzleItemRotatable* rotatable = WatchedRotatable::Require(rotatable_, *this, missing_logged_);
  if (rotatable == nullptr) return;
  float t = rotatable->TotalAngle();
  if (!(std::fabs(reference_ - t) > step_angle_)) return;
  float now = engine::Time::CurrentTime();
  if (now - last_event_time_ > min_interval_) {
    Stepped.Invoke(this);
    last_event_time_ = now;
  }
  reference_ = t;
}

void RotationStepTrigger::OnGameLoaded(engine::Object*, const engine::EventArgs&) {
  if (PuzzleItemRotatable* rotatable = rotatable_.Get()) reference_ = rotatable->TotalAngle();
  last_event_time_ = engine::Time::CurrentTime();
}

void RotationStepTrigger::RegisterType(engine::TypeBuilder<RotationStepTrigger>& t) {
  using C = RotationStepTrigger;
  t.Base<engine::Behaviour>()
      .Field("StepAngle", &C::step_angle_)
      .Field("MinInterval", &C::min_interval_);
}

}  // namespace cindral
