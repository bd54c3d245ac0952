#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Show Message Box" node: shows the HUD's message box and raises On Dismissed once the
// player has closed it.
class ShowMessageNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Show Message Box";
  static constexpr const char* kDescription = "Show a messagebox on screen";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(const std::string& text, float delay, int position, float dismiss_delay);

  bool Out() const { return true; }
  engine::Event<engine::EventArgs> OnDismissed;

  static void DescribeSockets(engine::NodeAdapter<ShowMessageNode>& a);
  static void RegisterType(engine::TypeBuilder<ShowMessageNode>& t);
};

}  // namespace cindral
