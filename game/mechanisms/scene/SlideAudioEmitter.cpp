/*
 * Turns movement of a transform into spaced-out sounds. Start takes a reference position and time,
 * and Update measures each frame against them. A loaded game takes the reference anew, so the jump
 * is not heard as a slide.
 */
#include "game/mechanisms/scene/SlideAudioEmitter.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/save/SaveManager.h"

namespace cindral {

void SlideAudioEmitter::Start() {
  if (SaveManager* saves = SaveManager::Instance())
    game_loaded_ = saves->GameLoaded.Add(this, &SlideAudioEmitter::OnGameLoaded);
  TakeReference();
}

void SlideAudioEmitter::OnDestroy() { game_loaded_.Reset(); }

void SlideAudioEmitter::OnGameLoaded(engine::Object*, const engine::EventArgs&) { TakeReference(); }

void SlideAudioEmitter::TakeReference() {
  last_position_ = GetTransform()->LocalPosition();
  last_play_time_ = engine::Time::CurrentTime();
}

void SlideAudioEmitter::Update() {
  engine::Vector3 position = GetTransform()->LocalPosition();
  // Returning without touching the reference lets small steps add up; at threshold 0 an object at
  // rest still stops here.
  if (engine::Vector3::Distance(last_position_, position) <= movement_threshold_) return;
  float now = engine::Time::CurrentTime();
  if (now - last_play_time_ > minimum_interval_) {
    if (AudioManager* audio = AudioManager::Instance())
      audio->PlayAt(audio_event_, {}, GetTransform()->Position());
    last_play_time_ = now;
  }
  // Moves on even when the interval held the sound back, so that distance is not counted again.
  last_position_ = position;
}

void SlideAudioEmitter::RegisterType(engine::TypeBuilder<SlideAudioEmitter>& t) {
  t.Base<engine::Behaviour>()
      .Field("audioEvent", &SlideAudioEmitter::audio_event_)
      .Field("movementThreshold", &SlideAudioEmitter::movement_threshold_)
      .Field("minimumInterval", &SlideAudioEmitter::minimum_interval_);
}

}  // namespace cindral
