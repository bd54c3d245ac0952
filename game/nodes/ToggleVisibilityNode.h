#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Toggle Visibility" node: shows, hides or toggles each target under the script reason
// of its VisibilityController (saved with it). A target without a controller has its renderer
// switched directly; Turn On and Turn Off warn about it, Toggle does not.
class ToggleVisibilityNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Toggle Visibility";
  static constexpr const char* kDescription = "Toggles the enabled state of the renderer";
  static constexpr const char* kCategory = "Actions/Toggle";

  // Sockets "Turn On", "Turn Off", "Toggle", each with Target: missing targets are skipped.
  void TurnOn(const std::vector<engine::GameObject*>& target);
  void TurnOff(const std::vector<engine::GameObject*>& target);
  void Toggle(const std::vector<engine::GameObject*>& target);

  bool Out() const { return true; }

  // Raised after every call of the matching input, even with no targets.
  engine::Event<engine::EventArgs> TurnedOn;
  engine::Event<engine::EventArgs> TurnedOff;
  engine::Event<engine::EventArgs> Toggled;

  // Inputs Turn On, Turn Off and Toggle (Target list); output Out; its three events.

  static void DescribeSockets(engine::NodeAdapter<ToggleVisibilityNode>& a);

  static void RegisterType(engine::TypeBuilder<ToggleVisibilityNode>& t) {
    t.Base<engine::GraphLogic>();
  }

 private:
  void SetVisible(const std::vector<engine::GameObject*>& target, bool visible);
};

}  // namespace cindral
