#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// What the watchers that fire on the angle of the rotatable on their object share: the last
// angle they acted on and the time they last fired. A loaded game moves that angle to the
// restored one and restarts the clock, so a restore fires nothing.
class RotationAngleWatcher : public engine::Behaviour {
 public:
  void Start() override;

  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);

 protected:
  // The rotatable watched, or null (logged once) when the object has none.
  PuzzleItemRotatable* Watched();

  float last_angle_ = 0.0f;
  float last_fired_time_ = 0.0f;

 private:
  engine::Ref<PuzzleItemRotatable> rotatable_;
  engine::ScopedSubscription game_loaded_;
  bool missing_logged_ = false;
};

}  // namespace cindral
