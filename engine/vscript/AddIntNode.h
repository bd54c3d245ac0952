#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Add Int": Result := A + B (wrapping as 32-bit integers do), Float Result
// the same sum as a float.
class AddIntNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Add Int";

  void In(int a, int b);
  int Result() const { return result_; }
  float FloatResult() const { return static_cast<float>(result_); }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<AddIntNode>& a);
  static void RegisterType(TypeBuilder<AddIntNode>& t) { t.Base<GraphLogic>(); }

 private:
  int result_ = 0;
};

}  // namespace engine
