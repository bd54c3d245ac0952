/*
 * Arms and disarms a one-shot touch interceptor. In installs a callback through the claim; the
 * first touch it receives releases the claim and then raises On Touch. Disable, destroy and the
 * destructor all release through Disarm too.
 */
#include "game/nodes/WaitForTouchNode.h"

#include "engine/base/Log.h"

namespace cindral {

WaitForTouchNode::WaitForTouchNode() = default;

WaitForTouchNode::~WaitForTouchNode() { Disarm(); }

void WaitForTouchNode::In() {
  // Expires with the node's members, so a callback that outlives the node returns before it
  // touches this.
  std::weak_ptr<int> alive = alive_token_;
  bool installed = claim_.Install([this, alive](const engine::Vector2&) {
    if (!alive.lock()) return false;
    // Released before the handlers run: a handler that calls In arms the node anew, and this
    // release cannot undo it.
    Disarm();
    if (OnTouch.HasHandlers()) OnTouch.Invoke(this);
    return false;  // consumed: the touch goes no further
  });
  if (!installed) engine::Log::Error("Wait For Touch: there is no input manager");
}

// Someone who installed an interceptor since keeps it.
void WaitForTouchNode::Disarm() { claim_.Release(); }

void WaitForTouchNode::OnDisable() { Disarm(); }

void WaitForTouchNode::OnDestroy() { Disarm(); }

void WaitForTouchNode::RegisterType(engine::TypeBuilder<WaitForTouchNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void WaitForTouchNode::DescribeSockets(engine::NodeAdapter<WaitForTouchNode>& a) {
  a.Input("In", [](WaitForTouchNode& n, const engine::SocketValues&) { n.In(); })
      .Output("Out", &WaitForTouchNode::Out)
      .Raises("On Touch", &WaitForTouchNode::OnTouch);
}

}  // namespace cindral
