/*
 * Folds the Bools list into one stored result, which both outputs read until the next In replaces
 * it.
 */
#include "game/nodes/LogicalOrNode.h"

namespace cindral {

LogicalOrNode& LogicalOrNode::In(const std::vector<bool>& bools) {
  // False is the neutral start: {false, true, false} goes false, true, true.
  result_ = false;
  for (bool value : bools) result_ = result_ || value;
  return *this;
}

void LogicalOrNode::DescribeSockets(engine::NodeAdapter<LogicalOrNode>& a) {
  int bools = a.Socket("Bools", engine::VariantList{});
  a.Input("In", [=](LogicalOrNode& n, const engine::SocketValues& s) { n.In(s.Bools(bools)); })
      .Output("Result", &LogicalOrNode::Result)
      .Output("Not Result", &LogicalOrNode::NotResult);
}

}  // namespace cindral
