/*
 * Keeps the World's list of particle systems and advances the active ones by the clock's delta
 * time. Current hooks SimulateAll into the animation step the first time it is called in a World.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/AnimationStep.h"
#include "engine/scene/GameObject.h"

namespace engine {

ParticleSimulation* ParticleSimulation::Current() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  ParticleSimulation& simulation = world->Module<ParticleSimulation>();
  if (!simulation.staged_) {
    // Guards against registering the stage again on later calls.
    simulation.staged_ = true;
    ParticleSimulation* self = &simulation;
    world->Module<AnimationStep>().Set(AnimationStep::kParticles, [self] { self->SimulateAll(); });
  }
  return &simulation;
}

void ParticleSimulation::Add(ParticleSystem* system) {
  if (std::find(systems_.begin(), systems_.end(), Ref<ParticleSystem>(system)) == systems_.end())
    systems_.push_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) {
  std::erase_if(systems_, [system](const Ref<ParticleSystem>& r) { return r == system; });
}

void ParticleSimulation::SimulateAll() {
  // Drops systems that no longer exist.
  std::erase_if(systems_, [](const Ref<ParticleSystem>& r) { return r.Get() == nullptr; });
  World* world = World::Current();
  if (world == nullptr || systems_.empty()) return;
  float dt = world->Clock().delta_time;
  // Iterates over a copy, so an Add or Remove during the loop cannot invalidate it. Clearing
  // afterwards keeps the capacity for the next step.
  ticking_ = systems_;
  for (const Ref<ParticleSystem>& ref : ticking_) {
    ParticleSystem* system = ref.Get();
    if (system == nullptr || !system->GetGameObject()->ActiveInHierarchy()) continue;
    system->Simulate(dt);
  }
  ticking_.clear();
}

}  // namespace engine
