#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Raises "Mobile Cameras Enabled" on a phone-sized screen and "Mobile Cameras Disabled" otherwise,
// at once.
class AreMobileCamerasEnabledNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Are Mobile Cameras Enabled";
  static constexpr const char* kDescription = "Tests if mobile cameras are enabled";
  static constexpr const char* kCategory = "Conditions/Cindral";

  void In();

  engine::Event<engine::EventArgs> MobileCamerasEnabled;   // "Mobile Cameras Enabled"
  engine::Event<engine::EventArgs> MobileCamerasDisabled;  // "Mobile Cameras Disabled"

  // Input In; the answer comes as one of its two events.
  static void DescribeSockets(engine::NodeAdapter<AreMobileCamerasEnabledNode>& a);

  static void RegisterType(engine::TypeBuilder<AreMobileCamerasEnabledNode>& t);
};

}  // namespace cindral
