#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {
class GameObject;
}

namespace cindral {

// The "Animate To Point Within Face" node: moves the camera within the current face toward a
// point at a chosen speed; Finished when the move ends.
class AnimateToPointWithinFaceNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Animate To Point Within Face";
  static constexpr const char* kDescription =
      "Animate the camera to the specified point within the current face";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Target Transform", "Speed Factor".
  void In(engine::GameObject* target, float speed_factor = 1.0f);

  bool Out() const { return true; }
  engine::Event<engine::EventArgs> Finished;

  // Input In (Target Transform, Speed Factor); output Out; event Finished.

  static void DescribeSockets(engine::NodeAdapter<AnimateToPointWithinFaceNode>& a);

  static void RegisterType(engine::TypeBuilder<AnimateToPointWithinFaceNode>& t);

 private:
  std::shared_ptr<int> alive_token_ = std::make_shared<int>(0);
};

}  // namespace cindral
