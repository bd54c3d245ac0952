/*
 * Publishes On Custom Event to graphs, with accessors that read the event name and the sender from
 * the raised arguments.
 */
#include "engine/vscript/CustomEvent.h"

namespace engine {

void CustomEvent::DescribeSockets(NodeAdapter<CustomEvent>& a) {
  a.Raises<Args>("On Custom Event", &CustomEvent::OnCustomEvent,
                 {{"Event Name", [](const Args& args) { return Variant(args.event_name); }},
                  {"Sender", [](const Args& args) {
                     return Variant(static_cast<Object*>(args.sender.Get()));
                   }}});
}

}  // namespace engine
