/*
 * Seeds one bool on the shared blackboard when its object wakes. The names and value must be in
 * place before Awake, through the registered fields or Configure, since Awake reads them and a
 * later Configure by itself writes nothing to the blackboard.
 */
#include "game/nodes/BlackboardBoolPreset.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral {

void BlackboardBoolPreset::Configure(std::string object_name, std::string variable_name,
                                     bool value) {
  object_name_ = std::move(object_name);
  variable_name_ = std::move(variable_name);
  value_ = value;
}

void BlackboardBoolPreset::Awake() {
  // One condition covers both names, so a preset lacking both still logs a single error.
  if (object_name_.empty() || variable_name_.empty()) {
    engine::Log::Error("A blackboard preset needs an object name and a variable name; nothing set",
                       this);
    return;
  }
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  if (blackboard == nullptr) {
    engine::Log::Error(engine::Str("No blackboard exists; the preset ", object_name_, ".",
                                   variable_name_, " is not set"),
                       this);
    return;
  }
  // Tests whether a value is present, not what it is: a stored false stays false even when the
  // preset is true. Comparing values instead would undo progress already recorded.
  if (blackboard->FindValue(object_name_, variable_name_) != nullptr) return;
  blackboard->Set(object_name_, variable_name_, engine::Variant(value_));
}

void BlackboardBoolPreset::RegisterType(engine::TypeBuilder<BlackboardBoolPreset>& t) {
  t.Base<engine::Behaviour>()
      .Field("ObjectName", &BlackboardBoolPreset::object_name_)
      .Field("VariableName", &BlackboardBoolPreset::variable_name_)
      .Field("Value", &BlackboardBoolPreset::value_);
}

}  // namespace cindral
