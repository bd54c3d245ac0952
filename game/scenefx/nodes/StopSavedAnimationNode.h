#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Stop Saved Animation" node: tells each target's animation saver to forget the clip, so
// that a reload does not bring it back, then stops the clip on the target's animation.
class StopSavedAnimationNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Stop Saved Animation";
  static constexpr const char* kCategory = "Actions/Cindral";
  static constexpr const char* kDescription =
      "Stop the specified animation on the target object and notifies any attached animation "
      "saver";

  // Sockets "Target" ("The target GameObject(s) to play the animation on.") and "Animation"
  // ("The name of the animation to play. Animation must exist in the GameObject's
  // AnimationClip.").
  void In(const std::vector<engine::GameObject*>& target, const std::string& animation);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<StopSavedAnimationNode>& a);
  static void RegisterType(engine::TypeBuilder<StopSavedAnimationNode>& t);
};

}  // namespace cindral
