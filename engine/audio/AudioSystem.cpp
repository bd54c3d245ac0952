/*
 * Runs one World's sound. At the end of a frame, EndOfFrame takes both times from the World's
 * clock and hands them to Advance, which steps sources by unscaled time and each mixer by the time
 * its update mode picks. Sources are raw pointers the list does not own, so one must be removed
 * before it is freed; mixers are held through Ref.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

AudioSystem* AudioSystem::Current() {
  World* world = World::Current();
  return world != nullptr ? &world->Module<AudioSystem>() : nullptr;
}

std::vector<AudioSource*> AudioSystem::PlayingSources() const {
  std::vector<AudioSource*> out;
  for (AudioSource* s : sources_) {
    if (!s->IsDestroyed() && s->IsPlaying()) out.push_back(s);
  }
  return out;
}

void AudioSystem::AddSource(AudioSource* source) {
  // A source listed twice would be advanced twice a frame.
  if (std::find(sources_.begin(), sources_.end(), source) == sources_.end())
    sources_.push_back(source);
}

void AudioSystem::RemoveSource(AudioSource* source) { std::erase(sources_, source); }

void AudioSystem::TrackMixer(AudioMixer* mixer) {
  for (const auto& m : mixers_) {
    if (m.Get() == mixer) return;
  }
  mixers_.emplace_back(mixer);
}

void AudioSystem::Advance(float unscaled_seconds, float scaled_seconds) {
  // By index: a source that finishes may not change the list, but stay safe if it does.
  for (size_t i = 0; i < sources_.size(); ++i) {
    AudioSource* source = sources_[i];
    if (!source->IsDestroyed()) source->Advance(unscaled_seconds, listener_paused_);
  }
  for (const auto& m : mixers_) {
    AudioMixer* mixer = m.Get();
    if (mixer == nullptr) continue;
    mixer->Advance(mixer->UpdateMode() == AudioMixerUpdateMode::kNormal ? scaled_seconds
                                                                        : unscaled_seconds);
  }
  // Runs after the step, so a mixer whose transition has just ended leaves at once and needs a new
  // TrackMixer call for its next one.
  std::erase_if(mixers_, [](const Ref<AudioMixer>& m) {
    return m.Get() == nullptr || !m.Get()->IsTransitioning();
  });
}

void AudioSystem::EndOfFrame() {
  World* world = World::Current();
  if (world == nullptr) return;
  const TimeState& clock = world->Clock();
  Advance(clock.unscaled_delta_time, clock.delta_time);
}

}  // namespace engine
