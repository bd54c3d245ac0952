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

// The "MoveHeirarchyToLayer" node: moves each target, with its children, to a layer by name
// through the target's layer saver, so that the change is saved. Targets without a saver keep
// their layer.
class MoveHeirarchyToLayer : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "MoveHeirarchyToLayer";
  static constexpr const char* kCategory = "Actions/Cindral";
  static constexpr const char* kDescription = "Set the layer of the object and all of its children";

  // Sockets "Target" ("The target GameObject(s) to set the layer of.") and "Layer" ("The new
  // layer for the object").
  void In(const std::vector<engine::GameObject*>& target, const std::string& layer);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<MoveHeirarchyToLayer>& a);
  static void RegisterType(engine::TypeBuilder<MoveHeirarchyToLayer>& t);
};

}  // namespace cindral
