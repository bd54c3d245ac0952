#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Compare Bool": exactly one of True and False is set after In.
class CompareBoolNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare Bool";

  void In(bool value) { value_ = value; }
  bool True() const { return value_; }
  bool False() const { return !value_; }

  static void DescribeSockets(NodeAdapter<CompareBoolNode>& a);
  static void RegisterType(TypeBuilder<CompareBoolNode>& t) { t.Base<GraphLogic>(); }

 private:
  bool value_ = false;
};

}  // namespace engine
