/*
 * Adds and removes a graph's handlers as one group, in declared order, and drops them when the
 * list dies.
 */
#include "engine/vscript/GraphSubscriptions.h"

namespace engine {

GraphSubscriptions::~GraphSubscriptions() { Unsubscribe(); }

void GraphSubscriptions::Subscribe() {
  Unsubscribe();
  for (Hook& hook : hooks_) hook.active = hook.add();
  subscribed_ = true;
}

void GraphSubscriptions::Unsubscribe() {
  for (Hook& hook : hooks_) hook.active.Remove();
  subscribed_ = false;
}

}  // namespace engine
