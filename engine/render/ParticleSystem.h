#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// One live particle. Positions and velocities are in the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float remaining_lifetime = 0.0f;
  float start_lifetime = 0.0f;
  float size = 1.0f;
  Color32 color{255, 255, 255, 255};
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Sphere = 0, Hemisphere = 1, Cone = 4, Box = 5 };

// Where new particles start and which way they fly (the system's local frame; cones open
// along +z).
struct ParticleSystemShape {
  ParticleSystemShapeType type = ParticleSystemShapeType::Cone;
  float radius = 1.0f;
  float angle = 25.0f;  // degrees, cones only
  Vector3 box = Vector3(1, 1, 1);

  static void RegisterStruct(StructBuilder<ParticleSystemShape>& b) {
    b.Field("type", &ParticleSystemShape::type)
        .Field("radius", &ParticleSystemShape::radius)
        .Field("angle", &ParticleSystemShape::angle)
        .Field("box", &ParticleSystemShape::box);
  }
};

// A particle emitter, simulated headless on scaled time in the animation step: it emits at a
// constant rate from its shape for its duration (again and again when looping), and its
// particles fly at their start speed until their lifetime is over. Random values come from the
// system's own seeded generator, so a run is repeatable.
class ParticleSystem : public Component {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  // Settings. Bad values (negative, non-finite) are refused with a log line.
  float Duration() const { return duration_; }
  void SetDuration(float seconds);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float StartLifetime() const { return start_lifetime_; }
  void SetStartLifetime(float seconds);
  float StartSpeed() const { return start_speed_; }
  void SetStartSpeed(float speed);
  float StartSize() const { return start_size_; }
  void SetStartSize(float size);
  const Color& StartColor() const { return start_color_; }
  void SetStartColor(const Color& color) { start_color_ = color; }
  int MaxParticles() const { return max_particles_; }
  void SetMaxParticles(int count);
  bool PlayOnAwake() const { return play_on_awake_; }
  void SetPlayOnAwake(bool play) { play_on_awake_ = play; }
  // Particles per second.
  float EmissionRate() const { return emission_rate_; }
  void SetEmissionRate(float rate);
  bool EmissionEnabled() const { return emission_enabled_; }
  void SetEmissionEnabled(bool enabled) { emission_enabled_ = enabled; }
  float GravityModifier() const { return gravity_modifier_; }
  void SetGravityModifier(float modifier);
  ParticleSystemSimulationSpace SimulationSpace() const { return simulation_space_; }
  void SetSimulationSpace(ParticleSystemSimulationSpace space) { simulation_space_ = space; }
  const ParticleSystemShape& Shape() const { return shape_; }
  void SetShape(const ParticleSystemShape& shape) { shape_ = shape; }
  uint32_t RandomSeed() const { return random_seed_; }
  // Restarts the generator from the seed.
  void SetRandomSeed(uint32_t seed);

  // Playback. with_children also acts on every particle system below the object.
  void Play(bool with_children = true);
  void Pause(bool with_children = true);
  void Stop(bool with_children = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes the live particles; the play state stays.
  void Clear(bool with_children = true);
  // Emits count particles now (also when stopped).
  void Emit(int count);
  // Playing: emitting, or stopped emitting with particles still alive.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float Time() const { return time_; }

  // Copies up to out.size() live particles into out; the number copied.
  int GetParticles(std::vector<Particle>& out) const;
  // The live particles become the first count of the list (at most the maximum).
  void SetParticles(const std::vector<Particle>& particles, int count);

  // Work of the animation step: emits and moves the particles over dt seconds.
  void Simulate(float dt);

  void Awake() override;
  void OnDestroy() override;

  static void RegisterType(TypeBuilder<ParticleSystem>& t);

 private:
  template <class F>
  void ForSelfAndChildren(bool with_children, F&& f);
  float NextRandom();  // in [0, 1)
  int SeedField() const { return static_cast<int>(random_seed_); }
  void SetSeedField(int seed) { SetRandomSeed(static_cast<uint32_t>(seed)); }
  void EmitOne();

  // Settings
  float duration_ = 5.0f;
  bool loop_ = true;
  float start_lifetime_ = 5.0f;
  float start_speed_ = 5.0f;
  float start_size_ = 1.0f;
  Color start_color_ = Color(1, 1, 1, 1);
  int max_particles_ = 1000;
  bool play_on_awake_ = true;
  float emission_rate_ = 10.0f;
  bool emission_enabled_ = true;
  float gravity_modifier_ = 0.0f;
  ParticleSystemSimulationSpace simulation_space_ = ParticleSystemSimulationSpace::Local;
  ParticleSystemShape shape_;
  uint32_t random_seed_ = 0;

  // Run time
  bool playing_ = false;
  bool emitting_ = false;
  bool paused_ = false;
  float time_ = 0.0f;
  float emit_carry_ = 0.0f;
  uint32_t random_state_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace engine
