/*
 * Carries an event source's volume multiplier and playing state through a save. Start, SaveState
 * and LoadState all go through ResolveSource, so none of them relies on another having run first.
 */
#include "game/audio/AudioEventSourceSaver.h"

namespace cindral {

AudioEventSource* AudioEventSourceSaver::ResolveSource() {
  if (!source_) source_ = GetComponent<AudioEventSource>();
  return source_.Get();
}

void AudioEventSourceSaver::Start() {
  ResolveSource();
  SetEnabled(false);
}

std::unique_ptr<SavedState> AudioEventSourceSaver::CreateSavedState() {
  return std::make_unique<AudioEventSourceSaverState>();
}

void AudioEventSourceSaver::SaveState(SavedState& state) {
  auto* saved = dynamic_cast<AudioEventSourceSaverState*>(&state);
  AudioEventSource* source = ResolveSource();
  if (saved == nullptr || source == nullptr) return;
  saved->playing = source->IsPlaying();
  // During a fade-out this is the lowered volume of the moment.
  saved->volume = source->Volume();
}

void AudioEventSourceSaver::LoadState(const SavedState& state, int version) {
  const auto* saved = dynamic_cast<const AudioEventSourceSaverState*>(&state);
  AudioEventSource* source = ResolveSource();
  if (saved == nullptr || source == nullptr) return;
  source->SetVolume(saved->volume);
  // Played after the volume is set, so the sound starts at the saved level. Its position is not
  // saved, so it starts afresh.
  if (saved->playing) source->Play();
}

void AudioEventSourceSaver::RegisterType(engine::TypeBuilder<AudioEventSourceSaver>& t) {
  t.Base<SaveableBehaviour>().Field("Source", &AudioEventSourceSaver::source_);
}

}  // namespace cindral
