#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws its object's particle system. Headless: it keeps the size limits a renderer reads
// (shares of the screen height).
class ParticleSystemRenderer : public Renderer {
 public:
  float MinParticleSize() const { return min_particle_size_; }
  void SetMinParticleSize(float size);
  float MaxParticleSize() const { return max_particle_size_; }
  // Clamped to 0 and up; a non-finite value is refused.
  void SetMaxParticleSize(float size);

  static void RegisterType(TypeBuilder<ParticleSystemRenderer>& t);

 private:
  float min_particle_size_ = 0.0f;
  float max_particle_size_ = 0.5f;
};

}  // namespace engine
