#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Slider Find New Path" node: each target's path follower works out its path again from
// where it stands.
class SliderFindNewPathNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Slider Find New Path";
  static constexpr const char* kDescription =
      "Calculates new paths for sliders based on current position";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "Slider". Targets that are missing or carry no follower are skipped.
  void In(const std::vector<engine::GameObject*>& slider);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SliderFindNewPathNode>& a);
  static void RegisterType(engine::TypeBuilder<SliderFindNewPathNode>& t);
};

}  // namespace cindral
