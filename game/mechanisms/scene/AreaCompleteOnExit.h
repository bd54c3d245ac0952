#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

// Opens the area-complete screen for an area that was marked unlocked before the player left
// it: an area's closing rule unlocks it and leaves at once, and back at the hub the screen
// names it; its closing is what the hub's graph answers with the camera's return. The finale
// area ends the game instead and opens no screen.
class AreaCompleteOnExit : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<AreaCompleteOnExit>& t);

 private:
  void OnAreaUnlocked(engine::Object* sender, const SubLevelEventArgs& args);
  void OnAreaUnloaded(engine::Object* sender, const SubLevelEventArgs& args);

  engine::ScopedSubscription unlocked_;
  engine::ScopedSubscription unloaded_;
  // The area unlocked since the last exit, and whether it has been left.
  std::string completed_;
  bool left_ = false;
};

}  // namespace cindral
