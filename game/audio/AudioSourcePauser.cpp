/*
 * Start collects the sources and subscribes to the pause manager's two events. OnPaused then
 * records each playing source with its time, and OnResumed plays that list on and empties it.
 */
#include "game/audio/AudioSourcePauser.h"

#include "engine/scene/GameObject.h"
#include "game/frontend/PauseManager.h"

namespace cindral {

void AudioSourcePauser::Start() {
  sources_.clear();
  for (engine::AudioSource* source :
       GetGameObject()->GetComponentsInChildren<engine::AudioSource>()) {
    sources_.emplace_back(source);
  }
  if (PauseManager* pause = PauseManager::Instance()) {
    pause->Paused.Add(this, &AudioSourcePauser::OnPaused);
    pause->Resumed.Add(this, &AudioSourcePauser::OnResumed);
    // Lets OnDestroy skip the manager when Start found none and added no handlers.
    subscribed_ = true;
  }
}

void AudioSourcePauser::OnDestroy() {
  paused_clips_.clear();
  if (!subscribed_) return;
  if (PauseManager* pause = PauseManager::Instance()) {
    pause->Paused.Remove(this, &AudioSourcePauser::OnPaused);
    pause->Resumed.Remove(this, &AudioSourcePauser::OnResumed);
  }
  subscribed_ = false;
}

void AudioSourcePauser::OnPaused(engine::Object*, const engine::EventArgs&) {
  for (const auto& ref : sources_) {
    engine::AudioSource* source = ref.Get();
    // Idle sources are left out of the list, so resuming does not start them. A second pause
    // without a resume finds the recorded ones no longer playing and adds no duplicates.
    if (source == nullptr || !source->IsPlaying()) continue;
    source->Pause();
    paused_clips_.push_back({ref, source->Time()});
  }
}

void AudioSourcePauser::OnResumed(engine::Object*, const engine::EventArgs&) {
  for (const auto& clip : paused_clips_) {
    engine::AudioSource* source = clip.source.Get();
    // The reference can outlive its source while the game is paused.
    if (source == nullptr) continue;
    source->SetTime(clip.time);
    source->Play();
  }
  paused_clips_.clear();
}

void AudioSourcePauser::RegisterType(engine::TypeBuilder<AudioSourcePauser>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
