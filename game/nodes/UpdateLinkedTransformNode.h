#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Update Linked Transform" node: each present target with a linked-object component
// writes its state into the blackboard, for its counterparts in other scenes.
class UpdateLinkedTransformNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Update Linked Transform";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "Target".
  void In(const std::vector<engine::GameObject*>& target);

  bool Out() const { return true; }

  // Socket Target (objects); output Out.
  static void DescribeSockets(engine::NodeAdapter<UpdateLinkedTransformNode>& a);

  static void RegisterType(engine::TypeBuilder<UpdateLinkedTransformNode>& t);
};

}  // namespace cindral
