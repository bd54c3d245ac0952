#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Toggle Goggles" node: switches the eyepiece on, always with its switch-on sound, or off,
// with or without its switch-off sound.
class ToggleGogglesNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Toggle Goggles";
  static constexpr const char* kDescription = "Set active state of goggles";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Enabled", "Play Audio".
  void In(bool enabled, bool play_audio = true);

  bool Out() const { return true; }

  // Input In (Enabled, Play Audio); output Out.

  static void DescribeSockets(engine::NodeAdapter<ToggleGogglesNode>& a);

  static void RegisterType(engine::TypeBuilder<ToggleGogglesNode>& t);
};

}  // namespace cindral
