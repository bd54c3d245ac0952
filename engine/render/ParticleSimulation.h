#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/World.h"

namespace engine {

class ParticleSystem;

// Per-World list of particle systems, simulated in the last stage of the animation step.
class ParticleSimulation : public WorldModule {
 public:
  // The current World's, made (and given its stage) when missing; null without a World.
  static ParticleSimulation* Current();

  void Add(ParticleSystem* system);
  void Remove(ParticleSystem* system);
  void SimulateAll();

 private:
  std::vector<Ref<ParticleSystem>> systems_;
  std::vector<Ref<ParticleSystem>> ticking_;
  bool staged_ = false;
};

}  // namespace engine
