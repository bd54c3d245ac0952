#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The event component "Custom Event": raises On Custom Event for every custom event that
// "Send Custom Event" delivers to its object.
class CustomEvent : public GraphEventNode {
 public:
  static constexpr const char* kFriendlyName = "Custom Event";

  struct Args {
    std::string event_name;
    Ref<GameObject> sender;
  };
  Event<Args> OnCustomEvent;

  void Deliver(const std::string& event_name, GameObject* sender) {
    Raise(OnCustomEvent, Args{event_name, sender});
  }

  static void DescribeSockets(NodeAdapter<CustomEvent>& a);
  static void RegisterType(TypeBuilder<CustomEvent>& t) { t.Base<GraphEventNode>(); }
};

}  // namespace engine
