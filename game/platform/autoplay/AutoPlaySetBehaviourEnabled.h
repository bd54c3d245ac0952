#pragma once

#include <string>

#include "game/platform/autoplay/AutoPlayAction.h"

namespace cindral {

// Switches the target's behaviour of a type named by text on or off.
class AutoPlaySetBehaviourEnabled : public AutoPlayAction {
 public:
  void SetTypeName(std::string name) { type_name_ = std::move(name); }
  void SetEnabledSetting(bool enabled) { enabled_ = enabled; }
  bool Execute(engine::GameObject* target) override;

  static void RegisterType(engine::TypeBuilder<AutoPlaySetBehaviourEnabled>& t);

 private:
  std::string type_name_;
  bool enabled_ = true;
};

}  // namespace cindral
