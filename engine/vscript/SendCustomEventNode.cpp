/*
 * Delivers a named event in two phases: In first collects the receiving objects in the direction
 * asked for, then hands the event to the CustomEvent components on them. DescribeSockets connects
 * the node's named sockets to In.
 */
#include "engine/vscript/SendCustomEventNode.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/vscript/CustomEvent.h"

namespace engine {
namespace {

// Adds an object before its children, depth first, so a parent hears the event before its
// descendants. The object must not be null.
void CollectDown(GameObject* object, std::vector<Ref<GameObject>>& out) {
  out.emplace_back(object);
  for (const auto& child : object->Children()) CollectDown(child.get(), out);
}

}  // namespace

void SendCustomEventNode::In(const std::string& event_name, int send_to, GameObject* sender) {
  if (send_to < kUpwards || send_to > kAll) {
    Log::Warning(Str("Send Custom Event: '", event_name, "' has Send To ", send_to,
                     ", which is none of 0 (up), 1 (down) and 2 (all); it is sent upwards"));
    send_to = kUpwards;
  }
  // Handlers are told this origin, so with no sender given they see the owner. Only sending to all
  // can go on with no origin, since its receivers don't depend on one.
  GameObject* origin = sender != nullptr ? sender : Owner();
  std::vector<Ref<GameObject>> receivers;
  if (send_to == kAll) {
    ForEachGameObject([&](GameObject* o) { receivers.emplace_back(o); });
  } else if (origin == nullptr) {
    Log::Warning(Str("Send Custom Event: '", event_name, "' has no sender"));
    return;
  } else if (send_to == kDownwards) {
    CollectDown(origin, receivers);
  } else {
    for (GameObject* o = origin; o != nullptr; o = o->Parent()) receivers.emplace_back(o);
  }
  // Receivers are gathered first: a handler may change the hierarchy.
  for (const Ref<GameObject>& receiver : receivers) {
    // A reference may have become null since it was gathered, as earlier handlers run in between;
    // such a receiver is passed over.
    GameObject* object = receiver.Get();
    if (object == nullptr) continue;
    for (CustomEvent* event : object->GetComponents<CustomEvent>())
      event->Deliver(event_name, origin);
  }
}

void SendCustomEventNode::DescribeSockets(NodeAdapter<SendCustomEventNode>& a) {
  int name = a.Socket("Event Name", std::string());
  int send_to = a.Socket("Send To", 0);
  int sender = a.Socket("Event Sender");
  a.Input("In", [=](SendCustomEventNode& n, const SocketValues& s) {
     n.In(s.Text(name), s.Int(send_to), s.Object(sender));
   }).Output("Out", &SendCustomEventNode::Out);
}

}  // namespace engine
