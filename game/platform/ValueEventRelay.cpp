/*
 * Passes one object on to the event's handlers, and builds the arguments only when a handler is
 * present.
 */
#include "game/platform/ValueEventRelay.h"

namespace cindral {

void ValueEventRelay::Raise(engine::Object* value) {
  if (!Raised.HasHandlers()) return;
  ValueEventArgs args;
  args.value = value;
  Raised.Invoke(this, args);
}

void ValueEventRelay::RegisterType(engine::TypeBuilder<ValueEventRelay>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
