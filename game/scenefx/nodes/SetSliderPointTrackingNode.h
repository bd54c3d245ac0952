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

// The "Set Slider Point Tracking" node: switches whether each slider body follows its target
// transform.
class SetSliderPointTrackingNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Slider Point Tracking";

  void In(const std::vector<engine::GameObject*>& slider, bool tracking);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetSliderPointTrackingNode>& a);
  static void RegisterType(engine::TypeBuilder<SetSliderPointTrackingNode>& t);
};

}  // namespace cindral
