#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Check incoming QM event" node: whether an event a receiver heard is the one the graph
// waits for, and that event has really been fired.
class CheckIncomingEventNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Check incoming QM event";
  static constexpr const char* kCategory = "Conditions/Cindral";

  // Sockets "Incoming Event Name" and "Receiver Event Name".
  void In(const std::string& incoming_event_name, const std::string& receiver_event_name);

  bool Matched() const { return matched_; }
  bool Unmatched() const { return !matched_; }

  // Input In (Incoming Event Name, Receiver Event Name); outputs Matched and Unmatched.

  static void DescribeSockets(engine::NodeAdapter<CheckIncomingEventNode>& a);

  static void RegisterType(engine::TypeBuilder<CheckIncomingEventNode>& t) {
    t.Base<engine::GraphLogic>();
  }

 private:
  bool matched_ = false;
};

}  // namespace cindral
