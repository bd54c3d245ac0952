#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/TouchInterceptorClaim.h"

namespace cindral {

// The "Wait For Touch" node: the next new touch is taken from the game (it starts no camera move
// and reaches no puzzle item) and raises On Touch. While armed it holds the input manager's
// touch interceptor; it lets go of it when the touch comes, and also when its owner is disabled
// or destroyed, so a graph that goes away never leaves every touch swallowed.
class WaitForTouchNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Wait For Touch";
  static constexpr const char* kDescription = "Wait for the player to touch the screen";
  static constexpr const char* kCategory = "Actions/Cindral";

  WaitForTouchNode();
  ~WaitForTouchNode() override;

  void In();

  bool Out() const { return true; }
  engine::Event<engine::EventArgs> OnTouch;

  // Its interceptor is the one in force.
  bool IsArmed() const { return claim_.IsCurrent(); }

  void OnDisable() override;
  void OnDestroy() override;

  // Input In; output Out; event On Touch.
  static void DescribeSockets(engine::NodeAdapter<WaitForTouchNode>& a);

  static void RegisterType(engine::TypeBuilder<WaitForTouchNode>& t);

 private:
  void Disarm();

  TouchInterceptorClaim claim_;
  std::shared_ptr<int> alive_token_ = std::make_shared<int>(0);
};

}  // namespace cindral
