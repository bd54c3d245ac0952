#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Enable Camera Zoom" node: allows or forbids pinch zoom everywhere.
class EnableCameraZoomNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Enable Camera Zoom";
  static constexpr const char* kDescription = "Enable or disable zooming in or out of the scene";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Socket "Enable" ("True to enable, false to disable").
  void In(bool enable);

  bool Out() const { return true; }

  // Socket Enable; output Out.
  static void DescribeSockets(engine::NodeAdapter<EnableCameraZoomNode>& a);

  static void RegisterType(engine::TypeBuilder<EnableCameraZoomNode>& t);
};

}  // namespace cindral
