#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameEventArgs.h"

namespace cindral {
class PuzzleItem;
}

namespace cindral::app {

// Beside the game controller in the demo's game scene: logs the session's steps (start, solves
// and unsolves with their reason, area events, pauses, the leave question), keeps the garden's
// entrance locked until the hub's puzzles are solved, leaves the garden whenever its exit button
// is pressed (its first press completes the garden), and saves once an area is left, with a
// checkpoint, so that the front end offers to continue the slot. The start and save lines count
// the hub's puzzles solved, so a continued run starts with the count its slot was saved with.
class DemoDirector : public engine::Behaviour {
 public:
  static constexpr const char* kCheckpoint = "Demo_AreaLeft";
  // The demo's one area and its index in the demo game scene's area list, which a slot saved
  // inside it records.
  static constexpr const char* kArea = "Garden";
  static constexpr int kAreaIndex = 0;

  void Start() override;
  void Update() override;

  // The puzzles of the hub (the director's scene) that are solved.
  int SolvedCount() const;
  bool Saved() const { return saved_; }
  // The gate's items not solved yet (a missing one counts as not solved).
  std::vector<std::string> UnsolvedGateItems() const;

  static void RegisterType(engine::TypeBuilder<DemoDirector>& t);

 private:
  void WatchItems();
  void OnSolved(engine::Object* sender, const engine::EventArgs& args);
  void OnUnsolved(engine::Object* sender, const engine::EventArgs& args);
  void OnExitReleased(engine::Object* sender, const engine::EventArgs& args);
  void OnEntranceLocked(engine::Object* sender, const engine::EventArgs& args);
  // Opens the entrance once every gate item is solved; a gate once open stays open.
  void OpenGateWhenSolved();
  void LeaveArea(const char* how);

  std::string exit_button_name_ = "ExitButton";
  std::string entrance_name_ = "Door";
  std::vector<std::string> gate_items_ = {"Button", "Dial", "Slider"};
  bool saved_ = false;
  bool paused_ = false;
  bool asking_leave_ = false;
};

}  // namespace cindral::app
