#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

class DebugMenuEntry;

// The "Debug Menu Event": offers named buttons on the developer debug menu while enabled and
// raises On Button Pressed with the pressed button's name. With the debug menu switched off
// (the shipped configuration) it registers nothing and never fires.
class DebugMenuEventNode : public engine::GraphEventNode {
 public:
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kFriendlyName = "Debug Menu Event";
  static constexpr const char* kDescription = "Fired when the debug menu item is pressed";
  static constexpr const char* kPageName = "Level Script";

  struct ButtonArgs {
    std::string button_name;  // "Button Name"
  };

  DebugMenuEventNode();
  ~DebugMenuEventNode() override;

  std::vector<std::string>& ButtonNames() { return button_names_; }
  engine::Event<ButtonArgs> OnButtonPressed;  // output "On Button Pressed"

  void OnEnable() override;
  void OnDisable() override;

  // Event "On Button Pressed", carrying "Button Name".
  static void DescribeSockets(engine::NodeAdapter<DebugMenuEventNode>& a) {
    a.Raises<ButtonArgs>("On Button Pressed", &DebugMenuEventNode::OnButtonPressed,
                         {{"Button Name", [](const ButtonArgs& args) {
                             return engine::Variant(args.button_name);
                           }}});
  }
  static void RegisterType(engine::TypeBuilder<DebugMenuEventNode>& t);

 private:
  void Register();
  void Unregister();
  // Closes the menu once the graph has its button.
  int OnButton(const DebugMenuEntry& entry);

  std::vector<std::string> button_names_;
};

}  // namespace cindral
