#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class GameObject;

// The library node "Send Custom Event": delivers Event Name to the "Custom Event" components
// of the sender (the graph's owner when none is given) and, by Send To, of its ancestors (0),
// its descendants (1) or of every object (2).
class SendCustomEventNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Send Custom Event";
  enum SendTo { kUpwards = 0, kDownwards = 1, kAll = 2 };

  void In(const std::string& event_name, int send_to, GameObject* sender);
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<SendCustomEventNode>& a);
  static void RegisterType(TypeBuilder<SendCustomEventNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
