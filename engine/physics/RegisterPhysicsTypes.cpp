/*
 * Adds the colliders, Rigidbody and Mesh to a type registry under fixed names. Collider is entered
 * ahead of the shapes; SphereCollider, for one, names it as its base in its own RegisterType.
 */
#include "engine/physics/RegisterPhysicsTypes.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Mesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Register<Collider>("Collider");
  registry.Register<BoxCollider>("BoxCollider");
  registry.Register<SphereCollider>("SphereCollider");
  registry.Register<CapsuleCollider>("CapsuleCollider");
  registry.Register<MeshCollider>("MeshCollider");
  registry.Register<Rigidbody>("Rigidbody");
  registry.Register<Mesh>("Mesh");
}

}  // namespace engine
