#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// One event carrying one object, raised by Raise: a relay a developer wires by hand.
class ValueEventRelay : public engine::Behaviour {
 public:
  struct ValueEventArgs : engine::EventArgs {
    engine::Ref<engine::Object> value;
    // Null once the object is gone.
    engine::Object* Value() const { return value.Get(); }
  };

  engine::Event<ValueEventArgs> Raised;

  // Calls the handlers, with this component as sender, when there are any.
  void Raise(engine::Object* value);

  static void DescribeSockets(engine::NodeAdapter<ValueEventRelay>& a) {
    a.Raises<ValueEventArgs>(
        "Raised", &ValueEventRelay::Raised,
        {{"Value", [](const ValueEventArgs& e) { return engine::Variant(e.Value()); }}});
  }

  static void RegisterType(engine::TypeBuilder<ValueEventRelay>& t);
};

}  // namespace cindral
