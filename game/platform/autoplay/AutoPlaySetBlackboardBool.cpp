/*
 * Stores a bool on the shared blackboard under an object and a variable name. Execute needs both
 * names and a live blackboard instance, and otherwise logs an error and returns false with nothing
 * set.
 */
#include "game/platform/autoplay/AutoPlaySetBlackboardBool.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral {

bool AutoPlaySetBlackboardBool::Execute(engine::GameObject* /*target*/) {
  if (object_.empty() || variable_.empty()) {
    engine::Log::Error("A blackboard value to set needs both an object and a variable name", this);
    return false;
  }
  ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
  if (board == nullptr) {
    engine::Log::Error("No blackboard to set " + object_ + "/" + variable_ + " on", this);
    return false;
  }
  // False is stored as a value and does not remove the entry, so a later read with a default of
  // true still gets false. Other variables of the object are untouched.
  board->Set(object_, variable_, engine::Variant(value_));
  engine::Log::Info(engine::Str("AutoPlay: The blackboard value ", object_, "/", variable_,
                                " is set ", value_ ? "true" : "false"),
                    this);
  return true;
}

void AutoPlaySetBlackboardBool::RegisterType(engine::TypeBuilder<AutoPlaySetBlackboardBool>& t) {
  t.Base<AutoPlayAction>()
      .Field("object", &AutoPlaySetBlackboardBool::object_)
      .Field("variable", &AutoPlaySetBlackboardBool::variable_)
      .Field("value", &AutoPlaySetBlackboardBool::value_);
}

}  // namespace cindral
