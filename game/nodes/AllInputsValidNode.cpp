/*
 * Keeps one arrival flag per input and recomputes the answer on every arrival. In1, In2 and In3
 * all lead to Arrive, whose result the two opposite outputs read back. No code here clears a flag,
 * so arrivals add up over the node's life.
 */
#include "game/nodes/AllInputsValidNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

void AllInputsValidNode::Arrive(int input, int count) {
  if (count > kInputs) {
    engine::Log::Warning(engine::Str("All Inputs Valid: a count of ", count,
                                     " is more than its three inputs; three are checked"));
    count = kInputs;
  }
  // Holds the count after the upper cap, but a negative count is stored as it came.
  count_ = count;
  // Must come before the check below, or the input arriving now would not be counted.
  arrived_[static_cast<size_t>(input)] = true;
  // Checks the first `count` flags, not how many have arrived: with count 2, In3 then In1 gives
  // false, and In2 then makes it true. An empty range passes, so a count of 0 or less is valid at
  // the first arrival. The max keeps a negative count from putting the end before the beginning.
  all_valid_ = std::all_of(arrived_.begin(), arrived_.begin() + std::max(count, 0),
                           [](bool arrived) { return arrived; });
}

void AllInputsValidNode::RegisterType(engine::TypeBuilder<AllInputsValidNode>& t) {
  t.Base<engine::GraphLogic>();
}

void AllInputsValidNode::DescribeSockets(engine::NodeAdapter<AllInputsValidNode>& a) {
  int count = a.Socket("Count", 0);
  a.Input("In1", [=](AllInputsValidNode& n, const engine::SocketValues& s) { n.In1(s.Int(count)); })
      .Input("In2",
             [=](AllInputsValidNode& n, const engine::SocketValues& s) { n.In2(s.Int(count)); })
      .Input("In3",
             [=](AllInputsValidNode& n, const engine::SocketValues& s) { n.In3(s.Int(count)); })
      .Output("Out", &AllInputsValidNode::Out)
      .Output("All Inputs Valid", &AllInputsValidNode::AllInputsValid)
      .Output("Not All Inputs Valid", &AllInputsValidNode::NotAllInputsValid);
}

}  // namespace cindral
