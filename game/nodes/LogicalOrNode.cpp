#include "game/nodes/LogicalOrNode.h"

namespace cindral {

LogicalOrNode& LogicalOrNode::In(const std::vector<bool>& bools) {
  result_ = false;
  for (bool value : bools) result_ = result_ || value;
  return *this;
}

}  // namespace cindral
