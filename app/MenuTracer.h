#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral::app {

// Beside the main menu in the demo's front end: logs each panel the menu shows, so a session's
// way through the front end can be read in the log.
class MenuTracer : public engine::Behaviour {
 public:
  void Update() override;

  static const char* PanelName(int state);
  static void RegisterType(engine::TypeBuilder<MenuTracer>& t);

 private:
  int logged_state_ = -1;
};

}  // namespace cindral::app
