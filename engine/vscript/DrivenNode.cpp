#include "engine/vscript/DrivenNode.h"

namespace engine {

DrivenNode::DrivenNode(std::function<bool()> update, std::function<bool()> completed,
                       std::function<void()> continuation)
    : update_(std::move(update)),
      completed_(std::move(completed)),
      continuation_(std::move(continuation)) {}

void DrivenNode::Advance() {
  if (!running_) return;
  // Set before the continuation, which may start the node again.
  running_ = update_();
  if (running_ && completed_()) continuation_();
}

}  // namespace engine
