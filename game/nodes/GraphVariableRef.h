#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"

namespace cindral {

// One variable of a graph (or nested graph) that the graph-state saver keeps.
struct GraphVariableRef {
  enum Kind { kBool = 0, kInt = 1, kText = 2 };

  engine::Ref<engine::GraphLogic> owner;
  std::string path;                          // the nested graph's member name, or the root's
  const engine::FieldInfo* field = nullptr;  // in the type registry, which outlives it
  std::string declared;                      // or the exposed name of a declared graph's variable
  int kind = kBool;

  const std::string& Name() const { return field != nullptr ? field->name : declared; }
};

}  // namespace cindral
