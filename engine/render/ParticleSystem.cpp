/*
 * Emits, moves and expires particles. Play, Emit and SetParticles put a system on the World's
 * ParticleSimulation list, which then calls Simulate at each animation step; OnDestroy takes it
 * off. playing_ says whether Simulate does anything, emitting_ whether it creates new particles,
 * and paused_ holds a run for Play to resume, so a system can go on playing after emission has
 * ended until its last particle expires. Random numbers come from a per-system generator whose
 * seed is restored when a run starts afresh.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSimulation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;
// An xorshift state of zero would stay zero for good, so seed 0 starts from this instead.
constexpr uint32_t kSeedWhenZero = 0x9e3779b9u;

// True for a value the setter may take; otherwise logs and refuses it.
bool Acceptable(const ParticleSystem* system, const char* what, float value, float minimum) {
  // Rejects NaN and infinity as well as values below the minimum; the calling setter then keeps
  // its old value.
  if (std::isfinite(value) && value >= minimum) return true;
  std::string name = system->GetGameObject() != nullptr ? system->GetGameObject()->Name() : "";
  Log::Error(Str("Particle system '", name, "' refused the ", what, " ", value), system);
  return false;
}

}  // namespace

ParticleSystem::ParticleSystem() { SetRandomSeed(0); }
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::SetDuration(float seconds) {
  if (Acceptable(this, "duration", seconds, 0.0f)) duration_ = seconds;
}
void ParticleSystem::SetStartLifetime(float seconds) {
  if (Acceptable(this, "start lifetime", seconds, 0.0f)) start_lifetime_ = seconds;
}
void ParticleSystem::SetStartSpeed(float speed) {
  // The lowest finite float as minimum lets every finite speed through. A negative one sends
  // particles against their emission direction.
  if (Acceptable(this, "start speed", speed, -std::numeric_limits<float>::max()))
    start_speed_ = speed;
}
void ParticleSystem::SetStartSize(float size) {
  if (Acceptable(this, "start size", size, 0.0f)) start_size_ = size;
}
void ParticleSystem::SetMaxParticles(int count) {
  if (Acceptable(this, "maximum particle count", static_cast<float>(count), 0.0f)) {
    max_particles_ = count;
    // Lowering the limit cuts from the end of the list: with 10 particles and a count of 4, the
    // first 4 stay.
    if (static_cast<int>(particles_.size()) > count) particles_.resize(static_cast<size_t>(count));
  }
}
void ParticleSystem::SetEmissionRate(float rate) {
  if (Acceptable(this, "emission rate", rate, 0.0f)) emission_rate_ = rate;
}
void ParticleSystem::SetGravityModifier(float modifier) {
  if (Acceptable(this, "gravity modifier", modifier, -std::numeric_limits<float>::max()))
    gravity_modifier_ = modifier;
}

void ParticleSystem::SetRandomSeed(uint32_t seed) {
  random_seed_ = seed;
  random_state_ = seed != 0 ? seed : kSeedWhenZero;
}

float ParticleSystem::NextRandom() {
  // xorshift32: small, fast and the same everywhere.
  uint32_t x = random_state_;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  random_state_ = x;
  // The top 24 bits fit a float exactly, so the result lies in [0, 1) and never rounds up to 1;
  // the largest is 16777215 / 16777216.
  return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

template <class F>
void ParticleSystem::ForSelfAndChildren(bool with_children, F&& f) {
  if (!with_children || GetGameObject() == nullptr) {
    f(*this);
    return;
  }
  for (ParticleSystem* system : GetGameObject()->GetComponentsInChildren<ParticleSystem>(true))
    f(*system);
}

void ParticleSystem::Play(bool with_children) {
  ForSelfAndChildren(with_children, [](ParticleSystem& s) {
    // Resuming touches neither time, carry nor random state, so the run goes on where it was held.
    if (s.paused_) {
      s.paused_ = false;
      s.playing_ = true;
      return;
    }
    // Already emitting: a second Play must not restart the time. A system that was stopped but
    // still has live particles passes this check and starts emitting again, without reseeding.
    if (s.playing_ && s.emitting_) return;
    if (!s.playing_) s.SetRandomSeed(s.random_seed_);  // a fresh run repeats the sequence
    s.playing_ = true;
    s.emitting_ = true;
    s.time_ = 0.0f;
    s.emit_carry_ = 0.0f;
    if (ParticleSimulation* simulation = ParticleSimulation::Current()) simulation->Add(&s);
  });
}

void ParticleSystem::Pause(bool with_children) {
  ForSelfAndChildren(with_children, [](ParticleSystem& s) {
    if (s.playing_) {
      s.paused_ = true;
      s.playing_ = false;
    }
  });
}

void ParticleSystem::Stop(bool with_children, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(with_children, [behavior](ParticleSystem& s) {
    s.emitting_ = false;
    s.paused_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    // With plain stopping, live particles keep playing_ true so that they can run out; Simulate
    // clears it after the last one.
    if (s.particles_.empty()) s.playing_ = false;
    s.time_ = 0.0f;
  });
}

void ParticleSystem::Clear(bool with_children) {
  ForSelfAndChildren(with_children, [](ParticleSystem& s) {
    s.particles_.clear();
    if (!s.emitting_) s.playing_ = false;
  });
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  // emitting_ is left alone, so a burst on a stopped system ages and dies without starting
  // continuous emission. While paused, the particles are added but wait for Play.
  if (!particles_.empty() && !paused_) {
    playing_ = true;
    if (ParticleSimulation* simulation = ParticleSimulation::Current()) simulation->Add(this);
  }
}

void ParticleSystem::EmitOne() {
  // At the limit the particle is dropped silently, and no random numbers are used up.
  if (static_cast<int>(particles_.size()) >= max_particles_) return;
  Vector3 position;
  Vector3 direction(0, 0, 1);
  switch (shape_.type) {
    case ParticleSystemShapeType::Sphere:
    case ParticleSystemShapeType::Hemisphere: {
      // An even z together with an even angle spreads directions evenly over the sphere. Picking
      // two even angles would crowd them at the poles.
      float z = 2.0f * NextRandom() - 1.0f;
      float phi = 2.0f * Mathf::PI * NextRandom();
      float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
      direction = Vector3(r * std::cos(phi), r * std::sin(phi), z);
      if (shape_.type == ParticleSystemShapeType::Hemisphere) direction.z = std::abs(z);
      // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, and that
      // inner ball holds one eighth of the volume.
      position = direction * (shape_.radius * std::cbrt(NextRandom()));
      break;
    }
    case ParticleSystemShapeType::Cone: {
      // The square root spreads points evenly over the disc: a draw of 0.25 gives half the radius,
      // which encloses a quarter of the area.
      float spread = std::sqrt(NextRandom());
      float phi = 2.0f * Mathf::PI * NextRandom();
      Vector3 across(std::cos(phi) * spread, std::sin(phi) * spread, 0.0f);
      position = across * shape_.radius;
      // The clamp stays below 90 degrees, where the tangent has no finite value. Tilt grows from
      // the centre outwards: at 45 degrees a particle on the rim leans by the full 45, one at half
      // the radius by about 26.6.
      float tilt = std::tan(Mathf::Clamp(shape_.angle, 0.0f, 89.9f) * Mathf::Deg2Rad);
      direction = Vector3(across.x * tilt, across.y * tilt, 1.0f).Normalized();
      break;
    }
    case ParticleSystemShapeType::Box:
      // Centred on the origin, and the direction stays at the forward z set above.
      position = Vector3((NextRandom() - 0.5f) * shape_.box.x, (NextRandom() - 0.5f) * shape_.box.y,
                         (NextRandom() - 0.5f) * shape_.box.z);
      break;
  }
  // World-space particles are placed by the transform once, at birth, so later movement of the
  // object does not carry them along.
  if (simulation_space_ == ParticleSystemSimulationSpace::World && GetTransform() != nullptr) {
    position = GetTransform()->TransformPoint(position);
    direction = GetTransform()->TransformDirection(direction);
  }
  Particle p;
  p.position = position;
  p.velocity = direction * start_speed_;
  p.remaining_lifetime = start_lifetime_;
  p.start_lifetime = start_lifetime_;
  p.size = start_size_;
  p.color = Color32(start_color_);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  // Written as a negation so that a NaN step is turned away together with zero and negative ones.
  if (!playing_ || paused_ || !(dt > 0.0f)) return;
  Vector3 fall(0.0f, kGravity * gravity_modifier_ * dt, 0.0f);
  size_t kept = 0;
  // Compacts in place and keeps the order. If the second of three particles expires, the third is
  // copied to index 1, kept ends at 2 and the resize cuts the leftover.
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle& p = particles_[i];
    p.remaining_lifetime -= dt;
    if (p.remaining_lifetime <= 0.0f) continue;
    // Velocity changes before position, so the step already moves with the new speed.
    p.velocity += fall;
    p.position += p.velocity * dt;
    if (kept != i) particles_[kept] = p;
    ++kept;
  }
  particles_.resize(kept);
  // Emission follows ageing, so new particles keep their full lifetime until the next step.
  if (emitting_) {
    float emit_dt = dt;
    // Without looping, only the part of the step inside the duration emits: at time 0.9 of 1.0, a
    // step of 0.25 counts as 0.1.
    if (!loop_) emit_dt = std::max(0.0f, std::min(dt, duration_ - time_));
    time_ += dt;
    // A zero duration is skipped because fmod by zero gives NaN.
    if (loop_ && duration_ > 0.0f) time_ = std::fmod(time_, duration_);
    if (emission_enabled_ && emission_rate_ > 0.0f) {
      // The fraction is carried over so that low rates still emit. At rate 10 and steps of 0.25
      // the first gives 2.5, so 2 particles and 0.5 kept; the next reaches 3.0 and emits 3.
      emit_carry_ += emission_rate_ * emit_dt;
      int count = static_cast<int>(std::floor(emit_carry_));
      emit_carry_ -= static_cast<float>(count);
      for (int i = 0; i < count; ++i) EmitOne();
    }
    if (!loop_ && time_ >= duration_) {
      emitting_ = false;
      time_ = duration_;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
  // The size of out sets how many are copied; it is not resized, and entries past the returned
  // count keep their old contents.
  size_t n = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), n, out.begin());
  return static_cast<int>(n);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, int count) {
  // A negative count becomes 0, and one beyond the list or the particle limit is cut down to fit.
  size_t n = static_cast<size_t>(
      std::clamp(count, 0, std::min(static_cast<int>(particles.size()), max_particles_)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
  // The negated test drops NaN lifetimes along with expired ones.
  std::erase_if(particles_, [](const Particle& p) { return !(p.remaining_lifetime > 0.0f); });
  if (!particles_.empty() && !paused_) {
    playing_ = true;
    if (ParticleSimulation* simulation = ParticleSimulation::Current()) simulation->Add(this);
  }
}

void ParticleSystem::Awake() {
  // Starts this system alone; the children are not touched.
  if (play_on_awake_) Play(false);
}

void ParticleSystem::OnDestroy() {
  if (ParticleSimulation* simulation = ParticleSimulation::Current()) simulation->Remove(this);
}

// Numbers registered as properties go through the setters and so meet the same checks when loaded,
// while plain fields are written directly.
void ParticleSystem::RegisterType(TypeBuilder<ParticleSystem>& t) {
  t.Base<Component>()
      .Property("duration", &ParticleSystem::Duration, &ParticleSystem::SetDuration)
      .Field("loop", &ParticleSystem::loop_)
      .Property("startLifetime", &ParticleSystem::StartLifetime, &ParticleSystem::SetStartLifetime)
      .Property("startSpeed", &ParticleSystem::StartSpeed, &ParticleSystem::SetStartSpeed)
      .Property("startSize", &ParticleSystem::StartSize, &ParticleSystem::SetStartSize)
      .Field("startColor", &ParticleSystem::start_color_)
      .Property("maxParticles", &ParticleSystem::MaxParticles, &ParticleSystem::SetMaxParticles)
      .Field("playOnAwake", &ParticleSystem::play_on_awake_)
      .Property("rateOverTime", &ParticleSystem::EmissionRate, &ParticleSystem::SetEmissionRate)
      .Field("emissionEnabled", &ParticleSystem::emission_enabled_)
      .Property("gravityModifier", &ParticleSystem::GravityModifier,
                &ParticleSystem::SetGravityModifier)
      .Field("simulationSpace", &ParticleSystem::simulation_space_)
      .Field("shape", &ParticleSystem::shape_)
      .Property("randomSeed", &ParticleSystem::SeedField, &ParticleSystem::SetSeedField);
}

}  // namespace engine
