#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Level data for a blackboard bool that a level's graphs read but that nothing in play writes
// first: when the object wakes and the blackboard holds no value under the object and variable
// names yet, the preset's value is stored. A stored value (written earlier or restored from the
// save) is left as it is.
class BlackboardBoolPreset : public engine::Behaviour {
 public:
  void Awake() override;

  const std::string& ObjectName() const { return object_name_; }
  const std::string& VariableName() const { return variable_name_; }
  bool Value() const { return value_; }
  void Configure(std::string object_name, std::string variable_name, bool value);

  static void RegisterType(engine::TypeBuilder<BlackboardBoolPreset>& t);

 private:
  std::string object_name_;
  std::string variable_name_;
  bool value_ = true;
};

}  // namespace cindral
