#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral::app {

// Beside the game controller in the demo's game scene: logs the session's steps (start, solves,
// area events), leaves an area when its exit button is solved, and saves once an area is left.
class DemoDirector : public engine::Behaviour {
 public:
  void Start() override;

  int SolvedCount() const;
  bool Saved() const { return saved_; }

  static void RegisterType(engine::TypeBuilder<DemoDirector>& t);

 private:
  void WatchItems();
  void OnSolved(engine::Object* sender, const engine::EventArgs& args);

  std::string exit_button_name_ = "ExitButton";
  bool saved_ = false;
};

}  // namespace cindral::app
