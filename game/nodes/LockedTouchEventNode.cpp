/*
 * Relays a puzzle item's LockedTouch event into the graph. Start subscribes to the item on the
 * same object, the handler raises OnLockedTouch, and OnDestroy ends the subscription.
 */
#include "game/nodes/LockedTouchEventNode.h"

#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

LockedTouchEventNode::LockedTouchEventNode() = default;

LockedTouchEventNode::~LockedTouchEventNode() = default;

void LockedTouchEventNode::Start() {
  if (auto* item = GetComponent<PuzzleItem>())
    subscription_ = item->LockedTouch.Add(this, &LockedTouchEventNode::OnItemLockedTouch);
}

// The item holds a callback into this node, so the link must be cut before the node is gone.
void LockedTouchEventNode::OnDestroy() { subscription_.Remove(); }

void LockedTouchEventNode::OnItemLockedTouch(engine::Object*, const engine::EventArgs&) {
  Raise(OnLockedTouch);
}

void LockedTouchEventNode::RegisterType(engine::TypeBuilder<LockedTouchEventNode>& t) {
  t.Base<engine::GraphEventNode>().Description(kDescription);
}

}  // namespace cindral
