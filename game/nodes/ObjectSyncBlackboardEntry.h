#pragma once

#include <map>
#include <string>

#include "engine/base/Variant.h"

namespace cindral {

// One object's variables in the blackboard. A value is a bool, int, float, string, Vector3 or
// Quaternion and keeps its exact type.
struct ObjectSyncBlackboardEntry {
  std::map<std::string, engine::Variant> variables;
};

}  // namespace cindral
