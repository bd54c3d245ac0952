#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Log": one information line per target (Prefix, the target's text,
// Postfix), or one line of Prefix and Postfix when there is no target. A missing target is
// written as "(none)".
class LogNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Log";
  static constexpr const char* kNone = "(none)";

  void In(const std::string& prefix, const VariantList& targets, const std::string& postfix);
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<LogNode>& a);
  static void RegisterType(TypeBuilder<LogNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
