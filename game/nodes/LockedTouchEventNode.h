#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Locked Touch" event: raised each time the puzzle item on this object is touched while
// it is not active. An object without a puzzle item hears nothing.
class LockedTouchEventNode : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath = "Cindral/uScript/Events/Locked Touch";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kFriendlyName = "Locked Touch";
  static constexpr const char* kDescription =
      "Fired when the attached PuzzleItem is touched while locked";

  LockedTouchEventNode();
  ~LockedTouchEventNode() override;

  engine::Event<engine::EventArgs> OnLockedTouch;  // output "On Locked Touch"

  void Start() override;
  void OnDestroy() override;

  static void DescribeSockets(engine::NodeAdapter<LockedTouchEventNode>& a) {
    a.Requires("PuzzleItem").Raises("On Locked Touch", &LockedTouchEventNode::OnLockedTouch);
  }

  static void RegisterType(engine::TypeBuilder<LockedTouchEventNode>& t);

 private:
  void OnItemLockedTouch(engine::Object* sender, const engine::EventArgs& args);

  engine::Subscription subscription_;
};

}  // namespace cindral
