#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Unlock Face" node: unlocks the face of each present target that has one.
class UnlockFaceNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Unlock Face";
  static constexpr const char* kDescription = "Unlock the target object face";
  static constexpr const char* kLongDescription = "Unlock the targeted face";
  static constexpr const char* kCategory = "Actions/Cindral/Face";

  // Socket "Target" ("The target GameObject(s) to play the animation on.").
  void In(const std::vector<engine::GameObject*>& target);

  bool Out() const { return true; }

  // Input In (Target list); output Out.

  static void DescribeSockets(engine::NodeAdapter<UnlockFaceNode>& a);

  static void RegisterType(engine::TypeBuilder<UnlockFaceNode>& t);
};

}  // namespace cindral
