/*
 * Moves a graph's handlers along with the object its variable holds. A look-up assigns the value;
 * a sync then drops the old subscriptions, updates the previous copy and runs each hook on the new
 * object. Lookup alone leaves the handlers where they are until a sync follows.
 */
#include "engine/vscript/BoundObject.h"

#include "engine/vscript/ScriptMaster.h"

namespace engine {

BoundObjectBase::~BoundObjectBase() { Unsubscribe(); }

int BoundObjectBase::SubscriptionCount() const {
  int count = 0;
  for (const Subscription& s : active_)
    if (s.IsValid()) ++count;
  return count;
}

GameObject* BoundObjectBase::Search(const NameLookup& find) const {
  if (script_master_) return ScriptMaster::Find();
  return find ? find(name_) : nullptr;
}

void BoundObjectBase::Lookup(const NameLookup& find, bool registered) {
  if (!IsLookedUp()) return;
  if (HeldObject() == nullptr || !registered) Assign(Search(find));
}

void BoundObjectBase::Resync(bool registered) {
  if (!DiffersFromPrevious() && registered) return;
  // SubscribeTo appends to active_, so the old handlers must go first or both sets would stay in
  // place.
  Unsubscribe();
  CopyToPrevious();
  if (GameObject* object = HeldObject()) SubscribeTo(object);
}

void BoundObjectBase::RelayCopy(bool registered) {
  if (!registered) {
    CopyToPrevious();
    return;
  }
  Resync(true);
}

void BoundObjectBase::RefreshShared(const NameLookup& find, bool registered) {
  // An event component destroyed on a living object counts as missing too.
  bool lost = false;
  for (const Subscription& s : active_) lost = lost || !s.IsValid();
  // A held object with live handlers on a registered graph is left alone, so repeated refreshes do
  // not subscribe twice.
  if (HeldObject() != nullptr && registered && !lost) return;
  if (IsLookedUp()) Assign(Search(find));
  Unsubscribe();
  CopyToPrevious();
  if (GameObject* object = HeldObject()) SubscribeTo(object);
}

void BoundObjectBase::Unsubscribe() {
  for (Subscription& s : active_) s.Remove();
  active_.clear();
}

void BoundObjectBase::SubscribeTo(GameObject* object) {
  for (const Hook& hook : hooks_) {
    // Each hook looks again: an earlier one may have added the component.
    if (Component* component = hook.find(object)) active_.push_back(hook.add(component));
  }
}

}  // namespace engine
