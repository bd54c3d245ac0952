/*
 * Gives rotating buttons their turning sound and their speed without keeping any state. The owner
 * keeps the source that Add returns and hands it to Start and Stop, which both accept the null
 * that Add gives for a missing clip.
 */
#include "game/puzzles/families/RotatingButtonLoop.h"

#include <cmath>
#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"

namespace cindral {

engine::AudioSource* RotatingButtonLoop::Add(engine::Component& owner, engine::AudioClip* clip) {
  if (clip == nullptr) return nullptr;
  auto* source = owner.GetGameObject()->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetLoop(true);
  source->SetClip(clip);
  source->SetVolume(1.0f);
  return source;
}

void RotatingButtonLoop::Start(engine::AudioSource* loop) {
  // Leaving a playing loop alone lets a caller start it on each update without the sound jumping
  // to a new point.
  if (loop == nullptr || loop->IsPlaying()) return;
  loop->Play();
  if (engine::AudioClip* clip = loop->Clip()) {
    loop->SetTime(engine::Random::Range(0.0f, clip->Length()));
  }
}

void RotatingButtonLoop::Stop(engine::AudioSource* loop) {
  if (loop != nullptr && loop->IsPlaying()) loop->Stop();
}

void RotatingButtonLoop::PlayStopClip(engine::AudioClip* clip) {
  if (clip != nullptr) GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
}

float RotatingButtonLoop::StepOf(float amount, float seconds) {
  // The negated test also catches NaN.
  if (!(seconds > 0.0f)) return std::numeric_limits<float>::infinity();
  // For 90 degrees in 0.5 seconds, a frame of 0.02 seconds may turn 3.6 degrees.
  return engine::Time::DeltaTime() * amount / seconds;
}

}  // namespace cindral
