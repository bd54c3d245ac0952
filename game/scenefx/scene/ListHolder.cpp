/*
 * Tracks which colliders are inside a trigger through enter and exit messages, with Contains
 * serving both outside callers and the duplicate check on entry.
 */
#include "game/scenefx/scene/ListHolder.h"

#include <algorithm>

namespace cindral {

bool ListHolder::Contains(const engine::Collider* collider) const {
  // Answered before the search, because an entry whose reference reads null would otherwise
  // compare equal to a null argument.
  if (collider == nullptr) return false;
  return std::any_of(inside_.begin(), inside_.end(),
                     [collider](const auto& entry) { return entry.Get() == collider; });
}

void ListHolder::OnTriggerEnter(engine::Collider* other) {
  if (other != nullptr && !Contains(other)) inside_.emplace_back(other);
}

void ListHolder::OnTriggerExit(engine::Collider* other) {
  auto it = std::find_if(inside_.begin(), inside_.end(),
                         [other](const auto& entry) { return entry.Get() == other; });
  // An exit for a collider that is not listed changes nothing.
  if (it != inside_.end()) inside_.erase(it);
}

void ListHolder::RegisterType(engine::TypeBuilder<ListHolder>& t) {
  t.Base<engine::Behaviour>()
      .Field("Inside", &ListHolder::inside_)
      .Message("OnTriggerEnter", &ListHolder::OnTriggerEnter)
      .Message("OnTriggerExit", &ListHolder::OnTriggerExit);
}

}  // namespace cindral
