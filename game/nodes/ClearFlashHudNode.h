#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Clear Flash HUD" node: stops the inventory item, back button and eyepiece button
// flashing. The hint button keeps flashing.
class ClearFlashHudNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Clear Flash HUD";
  static constexpr const char* kDescription = "Clear any HUD flashing";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In();

  bool Out() const { return true; }

  // Input In; output Out.

  static void DescribeSockets(engine::NodeAdapter<ClearFlashHudNode>& a);

  static void RegisterType(engine::TypeBuilder<ClearFlashHudNode>& t);
};

}  // namespace cindral
