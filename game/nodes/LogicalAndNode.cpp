/*
 * Folds the Bools list into one stored result, which both outputs read until the next In replaces
 * it.
 */
#include "game/nodes/LogicalAndNode.h"

namespace cindral {

LogicalAndNode& LogicalAndNode::In(const std::vector<bool>& bools) {
  // True is the neutral start: {true, false, true} goes true, false, false.
  result_ = true;
  for (bool value : bools) result_ = result_ && value;
  return *this;
}

void LogicalAndNode::DescribeSockets(engine::NodeAdapter<LogicalAndNode>& a) {
  int bools = a.Socket("Bools", engine::VariantList{});
  a.Input("In", [=](LogicalAndNode& n, const engine::SocketValues& s) { n.In(s.Bools(bools)); })
      .Output("Result", &LogicalAndNode::Result)
      .Output("Not Result", &LogicalAndNode::NotResult);
}

}  // namespace cindral
