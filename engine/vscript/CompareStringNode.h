#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Compare String": Same when A and B are the same text, compared ordinally
// and case-sensitively (an unset text is the empty one), else Different.
class CompareStringNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare String";

  void In(const std::string& a, const std::string& b) { same_ = a == b; }
  bool Same() const { return same_; }
  bool Different() const { return !same_; }

  static void DescribeSockets(NodeAdapter<CompareStringNode>& a);
  static void RegisterType(TypeBuilder<CompareStringNode>& t) { t.Base<GraphLogic>(); }

 private:
  bool same_ = false;
};

}  // namespace engine
