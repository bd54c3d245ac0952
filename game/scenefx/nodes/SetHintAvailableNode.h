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

// The "Set Hint Available" node: switches the hints of the targets (objects carrying a hint
// link) and of objects named in a scene on or off. Without "Reset Hint Timer", a change of the
// chosen hint keeps the countdown the player had already waited.
class SetHintAvailableNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Hint Available";
  static constexpr const char* kDescription =
      "Set the hint to be available on the specified objects";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<engine::GameObject*>& target, bool available,
          const std::string& scene_name = std::string(),
          const std::vector<std::string>& target_names = {}, bool reset_hint_timer = true);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetHintAvailableNode>& a);
  static void RegisterType(engine::TypeBuilder<SetHintAvailableNode>& t);
};

}  // namespace cindral
