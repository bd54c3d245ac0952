#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Set Item Unsolved" node: clears the targets' solved flags without raising an event.
class SetItemUnsolvedNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Item Unsolved";
  static constexpr const char* kDescription = "Set the target puzzle back to unsolved";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<engine::GameObject*>& target);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetItemUnsolvedNode>& a);
  static void RegisterType(engine::TypeBuilder<SetItemUnsolvedNode>& t);
};

}  // namespace cindral
