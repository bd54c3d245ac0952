#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Force Slider Move" node: each present slider target moves by itself toward the position
// (clamped to 0..1), its touches cancelled.
class ForceSliderMoveNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Force Slider Move";
  static constexpr const char* kDescription = "Force a slider to move to one end or the other";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Target", "Position".
  void In(const std::vector<engine::GameObject*>& target, float position);

  bool Out() const { return true; }

  // Sockets Target and Position; output Out.
  static void DescribeSockets(engine::NodeAdapter<ForceSliderMoveNode>& a);

  static void RegisterType(engine::TypeBuilder<ForceSliderMoveNode>& t);
};

}  // namespace cindral
