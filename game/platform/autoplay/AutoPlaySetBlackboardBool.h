#pragma once

#include <string>
#include <utility>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Development only: sets a true-or-false value of the blackboard, as an earlier area's play
// leaves it, so that an area whose play reads it can be played on its own. The game's own play
// script never uses it; the target is not used.
class AutoPlaySetBlackboardBool : public AutoPlayAction {
 public:
  void Set(std::string object, std::string variable, bool value) {
    object_ = std::move(object);
    variable_ = std::move(variable);
    value_ = value;
  }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetBlackboardBool>& t);

 private:
  std::string object_;
  std::string variable_;
  bool value_ = true;
};

}  // namespace cindral
