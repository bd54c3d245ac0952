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

// The "Set Puzzle State" node: sets the state (0 disabled, 1 locked, 2 active) of the targets'
// puzzle items, and through the registry and the hint system of items named in a scene that
// need not be loaded.
class SetPuzzleStateNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Puzzle State";
  static constexpr const char* kDescription = "Set the state of the targeted puzzle";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<engine::GameObject*>& target, int state,
          const std::string& scene_name = std::string(),
          const std::vector<std::string>& target_names = {});

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetPuzzleStateNode>& a);
  static void RegisterType(engine::TypeBuilder<SetPuzzleStateNode>& t);
};

}  // namespace cindral
