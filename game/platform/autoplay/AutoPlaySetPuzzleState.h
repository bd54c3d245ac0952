#pragma once

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Sets the puzzle state of the target's item.
class AutoPlaySetPuzzleState : public AutoPlayAction {
 public:
  void SetState(int state) { state_ = state; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetPuzzleState>& t);

 private:
  int state_ = 0;
};

}  // namespace cindral
