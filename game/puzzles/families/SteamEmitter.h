#pragma once

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace cindral {

class AudioEventSource;
class PuzzleItemRotateBetweenPoints;

// A steam particle system of a piston machine run at a level 0..1: start speed and emission
// rate scale from the values it had when captured. Optionally it plays and stops with the
// level and fades the sound source on its object with the rate.
class SteamEmitter {
 public:
  // Remembers the system's start speed and emission rate, and the sound on its object.
  void Capture(engine::ParticleSystem* system);
  engine::ParticleSystem* System() const { return system_.Get(); }
  float InitialStartSpeed() const { return initial_speed_; }
  float InitialRate() const { return initial_rate_; }

  // Start speed and rate at the level (clamped to 0..1) of the captured values (or of another
  // emitter's, for machines whose jets all share the first one's).
  void SetLevel(float level) { SetLevelFrom(*this, level); }
  void SetLevelFrom(const SteamEmitter& values, float level);
  // The level as above; then a system with a rate plays, one without stops, and the sound
  // eases towards the rate's share (damped by volume_blend) and stops near silence.
  void Run(float level, float volume_blend);

  // The handle's angle (0..360) as a share of the maximum angle it started with; 0 for a
  // starting maximum of 0.
  static float HandleValue(const PuzzleItemRotateBetweenPoints* handle);

 private:
  engine::Ref<engine::ParticleSystem> system_;
  engine::Ref<AudioEventSource> sound_;
  float initial_speed_ = 0.0f;
  float initial_rate_ = 0.0f;
};

}  // namespace cindral
