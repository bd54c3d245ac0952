#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"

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

  static void RegisterType(engine::TypeBuilder<DebugCommandEventNode>& t);
};

}  // namespace cindral
