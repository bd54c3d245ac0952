#include "game/nodes/LogicalAndNode.h"

namespace cindral {

LogicalAndNode& LogicalAndNode::In(const std::vector<bool>& bools) {
  result_ = true;
  for (bool value : bools) result_ = result_ && value;
  return *this;
}

}  // namespace cindral
