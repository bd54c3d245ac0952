/*
 * Checks and registers the two size limits of a particle renderer. A NaN or infinite size is
 * logged as an error and the old limit stays, while a negative one is raised to 0, so -0.2 is
 * stored as 0. The properties are registered with these same setters, so writing through a
 * property passes the same checks.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void ParticleSystemRenderer::SetMinParticleSize(float size) {
  if (!std::isfinite(size)) {
    Log::Error(Str("ParticleSystemRenderer refused the minimum size ", size), this);
    return;
  }
  min_particle_size_ = std::max(0.0f, size);
}

void ParticleSystemRenderer::SetMaxParticleSize(float size) {
  if (!std::isfinite(size)) {
    Log::Error(Str("ParticleSystemRenderer refused the maximum size ", size), this);
    return;
  }
  max_particle_size_ = std::max(0.0f, size);
}

void ParticleSystemRenderer::RegisterType(TypeBuilder<ParticleSystemRenderer>& t) {
  t.Base<Renderer>()
      .Property("minParticleSize", &ParticleSystemRenderer::MinParticleSize,
                &ParticleSystemRenderer::SetMinParticleSize)
      .Property("maxParticleSize", &ParticleSystemRenderer::MaxParticleSize,
                &ParticleSystemRenderer::SetMaxParticleSize);
}

}  // namespace engine
