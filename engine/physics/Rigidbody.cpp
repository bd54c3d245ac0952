/*
 * Describes the three settings of Rigidbody to the type system as plain fields, with Component as
 * the base.
 */
#include "engine/physics/Rigidbody.h"

namespace engine {

void Rigidbody::RegisterType(TypeBuilder<Rigidbody>& t) {
  t.Base<Component>()
      .Field("isKinematic", &Rigidbody::is_kinematic_)
      .Field("useGravity", &Rigidbody::use_gravity_)
      .Field("mass", &Rigidbody::mass_);
}

}  // namespace engine
