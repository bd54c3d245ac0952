#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Set Parent": every target that exists is parented to Parent's transform,
// or to none when Parent is missing; world placement is kept.
class SetParentNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Parent";
  void In(const std::vector<GameObject*>& targets, GameObject* parent);
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<SetParentNode>& a);
  static void RegisterType(TypeBuilder<SetParentNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
