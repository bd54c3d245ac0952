#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Add to Goggles" node: gives a lens by name, or the eyepiece itself for an empty name. On
// Dismissed is declared for the graphs that subscribe to it; nothing here raises it, since the
// eyepiece reports no dismissal.
class AddToGogglesNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Add to Goggles";
  static constexpr const char* kDescription = "Add the target to the goggles";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "LensName".
  void In(const std::string& lens_name);

  bool Out() const { return true; }

  engine::Event<engine::EventArgs> OnDismissed;  // output "On Dismissed"

  static void DescribeSockets(engine::NodeAdapter<AddToGogglesNode>& a);
  static void RegisterType(engine::TypeBuilder<AddToGogglesNode>& t);
};

}  // namespace cindral
