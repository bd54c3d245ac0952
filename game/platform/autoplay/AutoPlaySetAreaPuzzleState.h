#pragma once

#include <string>
#include <utility>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Development only: sets the puzzle state of an item of an area by its scene and object name,
// as another area's play leaves it across scenes, so that an area whose play waits on it can be
// played on its own. The game's own play script never uses it; the target is not used.
class AutoPlaySetAreaPuzzleState : public AutoPlayAction {
 public:
  void Set(std::string scene, std::string object, int state) {
    scene_ = std::move(scene);
    object_ = std::move(object);
    state_ = state;
  }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetAreaPuzzleState>& t);

 private:
  std::string scene_;
  std::string object_;
  int state_ = 2;
};

}  // namespace cindral
