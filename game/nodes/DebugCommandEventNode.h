#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Carries a developer command text to the level graphs that listen on the script master
// object. Only developer tools fire it; the graphs compare the text with their own commands.
class DebugCommandEventNode : public engine::GraphEventNode {
 public:
  struct EventArgs {
    std::string text;
    const std::string& Text() const { return text; }
  };

  engine::Event<EventArgs> Fired;

  // Raises Fired with the text when anyone listens.
  void Fire(const std::string& text);

  // The graphs' names: event "On Button Pressed", carrying "Button Name".
  static void DescribeSockets(engine::NodeAdapter<DebugCommandEventNode>& a) {
    a.Raises<EventArgs>(
         "On Button Pressed", &DebugCommandEventNode::Fired,
         {{"Button Name", [](const EventArgs& args) { return engine::Variant(args.text); }}})
        // Its member's name and the argument's getter.
        .Alias("Fired", "On Button Pressed")
        .Alias("Text", "Button Name");
  }
  static void RegisterType(engine::TypeBuilder<DebugCommandEventNode>& t);
};

}  // namespace cindral
