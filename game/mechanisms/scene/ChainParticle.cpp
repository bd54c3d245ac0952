/*
 * Brings a chain particle to rest at its start and registers its fields.
 */
#include "game/mechanisms/scene/ChainParticle.h"

namespace cindral {

void ChainParticle::Start() {
  engine::Vector3 here = Position();
  SetPosition(here);
  // Equal positions mean no velocity, so a previous position set before the start is overwritten.
  previous_position_ = here;
}

void ChainParticle::RegisterType(engine::TypeBuilder<ChainParticle>& t) {
  using C = ChainParticle;
  t.Base<engine::Behaviour>()
      .Field("NextParticle", &C::next_particle_)
      .Field("PreviousParticle", &C::previous_particle_)
      .Field("ForceScale", &C::force_scale_)
      .Field("Retention", &C::retention_)
      .Field("Pin", &C::pin_)
      .Field("PreviousPosition", &C::previous_position_)
      .Field("Force", &C::force_);
}

}  // namespace cindral
