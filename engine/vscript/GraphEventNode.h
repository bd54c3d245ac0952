#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Base of event components: components whose only job is to raise events to graphs. A graph
// that binds an object adds a missing component of such a type to it; components of other
// types are only looked up.
class GraphEventNode : public Behaviour {
 public:
  ~GraphEventNode() override;

  static void RegisterType(TypeBuilder<GraphEventNode>& t);

 protected:
  GraphEventNode();

  // Raises the event with this component as sender.
  template <class Args>
  void Raise(Event<Args>& event, const Args& args) {
    event.Invoke(this, args);
  }
  void Raise(Event<EventArgs>& event) { event.Invoke(this, EventArgs{}); }
};

}  // namespace engine
