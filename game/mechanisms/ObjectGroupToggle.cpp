/*
 * Start, direct calls and restored records all go through SetActive, which switches the particle
 * systems with their optional audio sources and notes the request in is_playing_. That flag is the
 * one value saved, and two more flags settle whether Start or an earlier load decides the first
 * state.
 */
#include "game/mechanisms/ObjectGroupToggle.h"

#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"

namespace cindral {

void ObjectGroupToggle::Start() {
  started_ = true;
  // A record restored before the first frame holds the state to keep.
  if (!loaded_before_start_) SetActive(play_on_start_, true);
}

void ObjectGroupToggle::SetActive(bool active, bool clear_on_stop) {
  for (const auto& entry : particle_systems_) {
    engine::ParticleSystem* system = entry.Get();
    if (system == nullptr) continue;
    AudioEventSource* source = system->GetGameObject()->GetComponent<AudioEventSource>();
    if (active) {
      system->Play(true);
      if (source != nullptr) source->Play();
    } else {
      system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
      if (clear_on_stop) system->Clear(true);
      if (source != nullptr) source->Stop();
    }
  }
  // Holds what was last asked for, not what the systems report, so it changes even when the list
  // is empty.
  is_playing_ = active;
}

std::unique_ptr<SavedState> ObjectGroupToggle::CreateSavedState() {
  return std::make_unique<ObjectGroupToggleState>();
}

void ObjectGroupToggle::SaveState(SavedState& state) {
  if (auto* saved = dynamic_cast<ObjectGroupToggleState*>(&state)) saved->is_playing = is_playing_;
}

void ObjectGroupToggle::LoadState(const SavedState& state, int /*version*/) {
  const auto* saved = dynamic_cast<const ObjectGroupToggleState*>(&state);
  // Opting out also leaves loaded_before_start_ unset, so Start still applies play_on_start_.
  if (saved == nullptr || !restore_on_load_) return;
  SetActive(saved->is_playing, true);
  // After Start there is nothing left to override the restored state, so the mark is needed only
  // before it.
  if (!started_) loaded_before_start_ = true;
}

void ObjectGroupToggle::RegisterType(engine::TypeBuilder<ObjectGroupToggle>& t) {
  t.Base<SaveableBehaviour>()
      .Field("PlayOnStart", &ObjectGroupToggle::play_on_start_)
      .Field("ParticleSystems", &ObjectGroupToggle::particle_systems_)
      .Field("RestoreOnLoad", &ObjectGroupToggle::restore_on_load_);
}

}  // namespace cindral
