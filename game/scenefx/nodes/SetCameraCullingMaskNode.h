#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class Camera;
}

namespace cindral {

// The "Set camera culling mask" node: switches one named layer of a camera's culling mask,
// leaving the other bits; a name that names no layer changes nothing.
class SetCameraCullingMaskNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set camera culling mask";
  static constexpr const char* kDescription =
      "Enables or disables a layer in the cameras culling mask";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(engine::Camera* camera, const std::string& layer, bool enabled);

  bool Out() const { return true; }

  static void DescribeSockets(engine::NodeAdapter<SetCameraCullingMaskNode>& a);
  static void RegisterType(engine::TypeBuilder<SetCameraCullingMaskNode>& t);
};

}  // namespace cindral
