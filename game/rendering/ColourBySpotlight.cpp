/*
 * Each frame copies the live particles into a buffer, recolours the next few by their angle to the
 * beam and writes them back. Start() has to come first: it finds the particle system and works out
 * the cosine that Update() compares with. The cursor is kept between frames, so each frame carries
 * on where the last one stopped.
 */
#include "game/rendering/ColourBySpotlight.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Color32.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"

namespace cindral {

void ColourBySpotlight::Start() {
  particle_system_ = GetComponent<engine::ParticleSystem>();
  if (engine::ParticleSystem* system = particle_system_.Get()) {
    system->SetStartColor(base_colour_);
  } else {
    engine::Log::Error("ColourBySpotlight: no particle system on the object", this);
  }
  // Half the full angle, in radians: 90 degrees gives cos 45, about 0.707. It is computed only
  // here, so the cone angle has to be set before Start().
  cos_half_angle_ = std::cos(cone_angle_ * engine::Mathf::PI / 180.0f * 0.5f);
}

void ColourBySpotlight::Update() {
  engine::ParticleSystem* system = particle_system_.Get();
  engine::Transform* spotlight = spotlight_.Get();
  if (system == nullptr) return;
  if (spotlight == nullptr) {
    // Without a beam every particle would be outside it; leave the colours as they are.
    if (!spotlight_reported_) engine::Log::Warning("ColourBySpotlight: no spotlight", this);
    spotlight_reported_ = true;
    return;
  }
  engine::Vector3 forward = spotlight->Forward();
  engine::Vector3 origin = spotlight->Position();
  int live = system->ParticleCount();
  // The buffer never shrinks, so entries from count onwards may be left over from earlier frames.
  if (static_cast<int>(buffer_.size()) < live) buffer_.resize(static_cast<size_t>(live));
  int count = live > 0 ? system->GetParticles(buffer_) : 0;
  if (count <= 0) return;
  const engine::Color32 base(base_colour_);
  const engine::Color32 lit(lit_colour_);
  const engine::Color32 sparkle(sparkle_colour_);
  for (int i = 0; i < particles_per_frame_; ++i) {
    // Moves on before use, so the first particle coloured is number 1. With 5 particles 4 wraps to
    // 0, and a cursor left beyond a smaller count also returns to 0.
    cursor_ = cursor_ + 1 < count ? cursor_ + 1 : 0;
    engine::Particle& particle = buffer_[static_cast<size_t>(cursor_)];
    engine::Vector3 direction = (particle.position - origin).Normalized();
    // For unit vectors the dot product is the cosine of the angle, so larger means nearer the
    // axis. A particle exactly on the edge counts as outside.
    if (engine::Vector3::Dot(direction, forward) > cos_half_angle_) {
      // The upper bound is excluded: odds of 10 give one in ten, and odds of 1 always sparkle.
      particle.color = engine::Random::Range(0, sparkle_odds_) == 0 ? sparkle : lit;
    } else {
      particle.color = base;
    }
  }
  system->SetParticles(buffer_, count);
}

void ColourBySpotlight::RegisterType(engine::TypeBuilder<ColourBySpotlight>& t) {
  t.Base<engine::Behaviour>()
      .Field("Spotlight", &ColourBySpotlight::spotlight_)
      .Field("ConeAngle", &ColourBySpotlight::cone_angle_)
      .Field("ParticlesPerFrame", &ColourBySpotlight::particles_per_frame_)
      .Field("BaseColour", &ColourBySpotlight::base_colour_)
      .Field("LitColour", &ColourBySpotlight::lit_colour_)
      .Field("SparkleColour", &ColourBySpotlight::sparkle_colour_)
      .Field("SparkleOdds", &ColourBySpotlight::sparkle_odds_);
}

}  // namespace cindral
