/*
 * Looks up a hit's rigid body and transform through its collider reference on each call, so the
 * answers follow the collider's present state and become null once it is destroyed.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace engine {

engine::Rigidbody* RaycastHit::Rigidbody() const {
  const Collider* c = collider.Get();
  return c != nullptr ? c->AttachedRigidbody() : nullptr;
}

engine::Transform* RaycastHit::Transform() const {
  const Collider* c = collider.Get();
  if (c == nullptr) return nullptr;
  if (engine::Rigidbody* body = c->AttachedRigidbody()) return body->GetTransform();
  return c->GetTransform();
}

}  // namespace engine
