#pragma once

#include <string>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// A step that acts on nothing, for steps that only wait and capture; its texts are notes
// for the script's reader.
class AutoPlayNoAction : public AutoPlayAction {
 public:
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlayNoAction>& t);

 private:
  std::string note_;
  std::string detail_;
};

}  // namespace cindral
