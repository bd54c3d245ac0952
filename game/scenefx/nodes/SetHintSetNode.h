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

// The "Set Hint Set" node: switches the stage set of the targets' hints and of hints named in
// a scene. Without "Reset Hint Timer" the countdown is always put back as it was.
class SetHintSetNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Hint Set";
  static constexpr const char* kDescription = "Set the hint set on the specified objects";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<engine::GameObject*>& target, int set,
          const std::string& scene_name = std::string(),
          const std::vector<std::string>& target_names = {}, bool reset_hint_timer = true);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetHintSetNode>& a);
  static void RegisterType(engine::TypeBuilder<SetHintSetNode>& t);
};

}  // namespace cindral
