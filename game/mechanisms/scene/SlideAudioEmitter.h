#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

// A sliding sound for anything that puzzle items or mechanisms move: plays its audio event
// whenever the object has moved (in its parent's space) by more than the threshold since the
// last reference, at most once per minimum interval. A move made by loading a save is silent.
class SlideAudioEmitter : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnGameLoaded(engine::Object* sender, const engine::EventArgs& args);

  void SetAudioEvent(const AudioEventReference& event) { audio_event_ = event; }
  void SetMovementThreshold(float threshold) { movement_threshold_ = threshold; }
  void SetMinimumInterval(float seconds) { minimum_interval_ = seconds; }
  const engine::Vector3& LastPosition() const { return last_position_; }

  static void RegisterType(engine::TypeBuilder<SlideAudioEmitter>& t);

 private:
  void TakeReference();

  AudioEventReference audio_event_;
  float movement_threshold_ = 0.0f;
  float minimum_interval_ = 0.1f;
  engine::Vector3 last_position_;
  float last_play_time_ = 0.0f;
  engine::ScopedSubscription game_loaded_;
};

}  // namespace cindral
