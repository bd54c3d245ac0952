#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Set Float": In copies Value into its Target.
class SetFloatNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Float";

  void In(float value) { target_ = value; }
  float Target() const { return target_; }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<SetFloatNode>& a);
  static void RegisterType(TypeBuilder<SetFloatNode>& t) { t.Base<GraphLogic>(); }

 private:
  float target_ = 0.0f;
};

}  // namespace engine
