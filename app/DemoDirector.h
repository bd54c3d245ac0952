#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral::app {

// Beside the game controller in the demo's game scene: logs the session's steps (start, solves,
// area events, pauses), leaves an area when its exit button is solved, and saves once an area is
// left, with a checkpoint, so that the front end offers to continue the slot.
class DemoDirector : public engine::Behaviour {
 public:
  static constexpr const char* kCheckpoint = "Demo_AreaLeft";
  // The demo's one area and its index in the demo game scene's area list, which a slot saved
  // inside it records.
  static constexpr const char* kArea = "Garden";
  static constexpr int kAreaIndex = 0;

  void Start() override;
  void Update() override;

  int SolvedCount() const;
  bool Saved() const { return saved_; }

  static void RegisterType(engine::TypeBuilder<DemoDirector>& t);

 private:
  void WatchItems();
  void OnSolved(engine::Object* sender, const engine::EventArgs& args);

  std::string exit_button_name_ = "ExitButton";
  bool saved_ = false;
  bool paused_ = false;
};

}  // namespace cindral::app
