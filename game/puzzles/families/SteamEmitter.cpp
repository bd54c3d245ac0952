/*
 * Scales a particle system's start speed and emission rate by a level and keeps the sound on its
 * object in step. Capture has to come first, because its values are what later levels are
 * multiplied with; without a system the level calls do nothing. Run sets the level, reads the
 * resulting rate back and lets that rate decide both playback and volume.
 */
#include "game/puzzles/families/SteamEmitter.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"

namespace cindral {

using engine::Mathf;

void SteamEmitter::Capture(engine::ParticleSystem* system) {
  system_ = system;
  // Cleared before the null check, so capturing no system also drops the sound of an earlier
  // capture.
  sound_ = nullptr;
  if (system == nullptr) return;
  initial_speed_ = system->StartSpeed();
  initial_rate_ = system->EmissionRate();
  sound_ = system->GetGameObject()->GetComponent<AudioEventSource>();
}

void SteamEmitter::SetLevelFrom(const SteamEmitter& values, float level) {
  engine::ParticleSystem* system = system_.Get();
  if (system == nullptr) return;
  system->SetStartSpeed(Mathf::Lerp(0.0f, values.initial_speed_, level));
  system->SetEmissionRate(Mathf::Lerp(0.0f, values.initial_rate_, level));
}

void SteamEmitter::Run(float level, float volume_blend) {
  engine::ParticleSystem* system = system_.Get();
  if (system == nullptr) return;
  SetLevel(level);
  float rate = system->EmissionRate();
  // A playing system with a rate keeps playing; only a rate of 0 stops it.
  if (rate > 0.0f) {
    if (system->IsStopped()) system->Play();
  } else if (system->IsPlaying()) {
    system->Stop();
  }
  AudioEventSource* sound = sound_.Get();
  if (sound == nullptr) return;
  // A silent start: the fade in begins at 0, not at the volume the source last had.
  if (!sound->IsPlaying()) sound->SetVolume(0.0f);
  // With a captured rate of 20, level 0.5 gives a rate of 10 and so a share of 0.5.
  float share = Mathf::InverseLerp(0.0f, initial_rate_, rate);
  sound->SetVolume(Mathf::Lerp(sound->Volume(), share, MathUtil::Damp(volume_blend)));
  if (std::fabs(sound->Volume()) <= 0.01f) {
    sound->Stop();
  } else if (!sound->IsPlaying()) {
    sound->Play();
  }
}

float SteamEmitter::HandleValue(const PuzzleItemRotateBetweenPoints* handle) {
  if (handle == nullptr) return 0.0f;
  float max = handle->InitialMaxAngle();
  return max == 0.0f ? 0.0f : handle->Angle() / max;
}

}  // namespace cindral
