#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Change Slider Solved Position" node: each present slider target counts as solved at the new
// position (clamped to 0..1) from now on; it is unsolved at once and re-evaluates.
class ChangeSliderSolvedPositionNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Change Slider Solved Position";
  static constexpr const char* kDescription = "Set a new solved position for the target slider";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Target", "Position".
  void In(const std::vector<engine::GameObject*>& target, float position);

  bool Out() const { return true; }

  // Sockets Target and Position; output Out.
  static void DescribeSockets(engine::NodeAdapter<ChangeSliderSolvedPositionNode>& a);

  static void RegisterType(engine::TypeBuilder<ChangeSliderSolvedPositionNode>& t);
};

}  // namespace cindral
