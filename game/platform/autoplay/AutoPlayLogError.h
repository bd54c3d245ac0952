#pragma once

#include <string>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Writes an error line: a script marks a place that must never be reached.
class AutoPlayLogError : public AutoPlayAction {
 public:
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayLogError>& t);

 private:
  std::string text_;
};

}  // namespace cindral
