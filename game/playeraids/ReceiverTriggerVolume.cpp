/*
 * Turns trigger enter and exit callbacks into a list of rigid-body objects, with a per-frame sweep
 * for entries that are gone or inactive. Enter and exit both reduce the collider to its body's
 * object first, so a body made of several colliders is listed once. The name filter runs only on
 * entry, so changing the names later does not drop bodies already in the list.
 */
#include "game/playeraids/ReceiverTriggerVolume.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace cindral {

namespace {

// A collider with no attached body yields null, which both callbacks treat as nothing to do.
engine::GameObject* BodyOf(engine::Collider* collider) {
  if (collider == nullptr) return nullptr;
  engine::Rigidbody* body = collider->AttachedRigidbody();
  return body != nullptr ? body->GetGameObject() : nullptr;
}

}  // namespace

void ReceiverTriggerVolume::Update() {
  std::erase_if(inside_, [](const engine::Ref<engine::GameObject>& body) {
    return !body || !body->ActiveInHierarchy();
  });
}

void ReceiverTriggerVolume::OnTriggerEnter(engine::Collider* other) {
  engine::GameObject* body = BodyOf(other);
  if (body == nullptr || Contains(body) || !Accepts(*body)) return;
  inside_.emplace_back(body);
}

void ReceiverTriggerVolume::OnTriggerExit(engine::Collider* other) {
  engine::GameObject* body = BodyOf(other);
  if (body == nullptr) return;
  std::erase_if(inside_, [body](const engine::Ref<engine::GameObject>& entry) {
    return entry.Get() == body;
  });
}

bool ReceiverTriggerVolume::Contains(const engine::GameObject* object) const {
  // The entry is tested before its pointer is compared, so a null argument never matches an entry
  // whose object is gone.
  return std::any_of(inside_.begin(), inside_.end(),
                     [object](const engine::Ref<engine::GameObject>& entry) {
                       return entry && entry.Get() == object;
                     });
}

bool ReceiverTriggerVolume::Accepts(const engine::GameObject& body) const {
  // An empty name list accepts every body. Otherwise one match is enough: with "Camera" and
  // "TouchInterface" listed, a body that has only the second gets in.
  if (component_names_.empty()) return true;
  return std::any_of(
      component_names_.begin(), component_names_.end(),
      [&body](const std::string& name) { return body.GetComponent(name) != nullptr; });
}

void ReceiverTriggerVolume::RegisterType(engine::TypeBuilder<ReceiverTriggerVolume>& t) {
  t.Base<engine::Behaviour>()
      .Field("componentNames", &ReceiverTriggerVolume::component_names_)
      .Message("OnTriggerEnter", &ReceiverTriggerVolume::OnTriggerEnter)
      .Message("OnTriggerExit", &ReceiverTriggerVolume::OnTriggerExit);
}

}  // namespace cindral
