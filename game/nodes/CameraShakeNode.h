#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Camera Shake" node: plays a named shake on the shake helper beside the main camera
// driver. An unknown name, or a camera without the helper, does nothing.
class CameraShakeNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Camera Shake";
  static constexpr const char* kDescription = "Shake the camera via CameraShakeHelper";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Shake Data Name", "Duration", "Magnitude".
  void In(const std::string& shake_data_name, float duration = 1.0f, float magnitude = 1.0f);

  bool Out() const { return true; }

  // Sockets Shake Data Name, Duration, Magnitude; output Out.
  static void DescribeSockets(engine::NodeAdapter<CameraShakeNode>& a);

  static void RegisterType(engine::TypeBuilder<CameraShakeNode>& t);
};

}  // namespace cindral
