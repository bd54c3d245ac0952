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

// The "Set Slider Point Useable" node: marks path points a slider may, or may not, stop at or
// pass through.
class SetPathSliderPointUseableNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Slider Point Useable";
  static constexpr const char* kDescription = "Set multiple PathSliderPoint instances 'Useable'";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::vector<engine::GameObject*>& target, bool enable);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetPathSliderPointUseableNode>& a);
  static void RegisterType(engine::TypeBuilder<SetPathSliderPointUseableNode>& t);
};

}  // namespace cindral
