#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// The persistent pause manager: paused state and its two events. The front-end issue adds the
// time-scale ramp and the pause screen.
class PauseManager : public engine::Behaviour {
 public:
  // Null until the persistent pause manager exists.
  static PauseManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  bool IsPaused() const { return paused_; }
  // Raised before the game pauses (before time starts to slow) and when it has resumed.
  engine::Event<engine::EventArgs> Paused;
  engine::Event<engine::EventArgs> Resumed;

  // Switches input off on pause and on again on resume, as the input manager expects.
  void Pause();
  void Resume();

  static void RegisterType(engine::TypeBuilder<PauseManager>& t);

 private:
  bool paused_ = false;
};

}  // namespace cindral
