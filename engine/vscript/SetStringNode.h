#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Set String": Target := Value, lower-cased when To Lower Case is set (it
// wins), else upper-cased when To Upper Case is set; then trimmed of white space at both ends
// when Trim Whitespace is set.
class SetStringNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set String";

  void In(const std::string& value, bool to_upper, bool to_lower, bool trim);
  const std::string& Target() const { return target_; }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<SetStringNode>& a);
  static void RegisterType(TypeBuilder<SetStringNode>& t) { t.Base<GraphLogic>(); }

 private:
  std::string target_;
};

}  // namespace engine
