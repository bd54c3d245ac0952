/*
 * Counts a timer down by frame time and, each time it falls below zero, plays the next system in
 * the list and sets a new delay.
 */
#include "game/scenefx/scene/ParticleSequencer.h"

#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"

namespace cindral {

void ParticleSequencer::Update() {
  int count = static_cast<int>(systems_.size());
  if (count == 0) return;
  timer_ -= engine::Time::DeltaTime();
  if (timer_ >= 0.0f) return;
  // SetSystems can install a shorter list between plays, so the index is checked again before use.
  if (next_index_ < 0 || next_index_ >= count) next_index_ = 0;
  // An empty slot still uses up its turn and its delay.
  if (engine::ParticleSystem* system = systems_[next_index_].Get()) system->Play();
  next_index_ = (next_index_ + 1) % count;
  // With delays 3 and 1, a rate of 0.25 gives 3 + (1 - 3) * 0.25 = 2.5.
  timer_ = engine::Mathf::Lerp(slow_delay_, fast_delay_, engine::Mathf::Clamp01(rate_));
}

void ParticleSequencer::RegisterType(engine::TypeBuilder<ParticleSequencer>& t) {
  t.Base<engine::Behaviour>()
      .Field("particleSystems", &ParticleSequencer::systems_)
      .Field("slowDelay", &ParticleSequencer::slow_delay_)
      .Field("fastDelay", &ParticleSequencer::fast_delay_)
      .Field("rate", &ParticleSequencer::rate_)
      .Message("SetRate", &ParticleSequencer::SetRate);
}

}  // namespace cindral
