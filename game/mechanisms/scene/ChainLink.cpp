/*
 * Joins two chain particles and measures between them; moving them to the rest length is left to
 * other code.
 */
#include "game/mechanisms/scene/ChainLink.h"

#include "game/mechanisms/scene/ChainParticle.h"

namespace cindral {

// The rest length is not touched: it stays at its old value, 1 by default, until it is set or
// measured.
void ChainLink::Initialise(ChainParticle* a, ChainParticle* b) {
  particle_a_ = a;
  particle_b_ = b;
  slack_ = false;
  next_link_ = nullptr;
  previous_link_ = nullptr;
}

float ChainLink::CurrentLength() const {
  const ChainParticle* a = particle_a_.Get();
  const ChainParticle* b = particle_b_.Get();
  if (a == nullptr || b == nullptr) return 0.0f;
  return (b->Position() - a->Position()).Magnitude();
}

engine::Vector3 ChainLink::Midpoint() const {
  const ChainParticle* a = particle_a_.Get();
  const ChainParticle* b = particle_b_.Get();
  // Without b this gives a's position; without a it gives a default vector, even if b exists.
  if (a == nullptr || b == nullptr) return a != nullptr ? a->Position() : engine::Vector3();
  return (a->Position() + b->Position()) * 0.5f;
}

void ChainLink::RegisterType(engine::TypeBuilder<ChainLink>& t) {
  using C = ChainLink;
  t.Base<engine::Behaviour>()
      .Field("NextLink", &C::next_link_)
      .Field("PreviousLink", &C::previous_link_)
      .Field("ParticleA", &C::particle_a_)
      .Field("ParticleB", &C::particle_b_)
      .Field("RestLength", &C::rest_length_)
      .Field("MeasureInEditor", &C::measure_in_editor_)
      .Field("Slack", &C::slack_);
}

}  // namespace cindral
