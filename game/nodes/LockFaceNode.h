#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Lock Face" node: locks the face of each present target that has one.
class LockFaceNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Lock Face";
  static constexpr const char* kDescription = "Lock the target object face";
  static constexpr const char* kCategory = "Actions/Cindral/Face";

  // Socket "Target" ("The face to lock.").
  void In(const std::vector<engine::GameObject*>& target);

  bool Out() const { return true; }

  // Input In (Target list); output Out.

  static void DescribeSockets(engine::NodeAdapter<LockFaceNode>& a);

  static void RegisterType(engine::TypeBuilder<LockFaceNode>& t);
};

}  // namespace cindral
