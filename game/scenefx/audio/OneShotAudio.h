#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

// Plays one clip drawn from its list on its object's audio source, at most once per interval,
// optionally after a delay; with play-on-start and destroy-when-done its object goes once the
// clip has ended.
class OneShotAudio : public engine::Behaviour {
 public:
  void Start() override;

  // The clip's length plus the delay when it plays (the delay alone without a clip); 0, and
  // nothing plays, while the interval since the last play has not passed.
  float PlayIfIntervalPassed();
  bool IsPlaying() const;

  void SetClips(std::vector<engine::Ref<engine::AudioClip>> clips) { clips_ = std::move(clips); }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }
  void SetDelay(float seconds) { delay_ = seconds; }
  void SetDestroyWhenDone(bool destroy) { destroy_when_done_ = destroy; }
  void SetVolume(float volume) { volume_ = volume; }
  void SetMinInterval(float seconds) { min_interval_ = seconds; }
  void SetSource(engine::AudioSource* source) { source_ = source; }
  engine::AudioSource* Source() const { return source_.Get(); }

  static void RegisterType(engine::TypeBuilder<OneShotAudio>& t);

 private:
  engine::Coroutine PlayAfter(float seconds);

  std::vector<engine::Ref<engine::AudioClip>> clips_;
  bool play_on_start_ = false;
  float delay_ = 0.0f;
  bool destroy_when_done_ = false;
  float volume_ = 1.0f;
  float min_interval_ = 0.0f;
  engine::Ref<engine::AudioSource> source_;
  float last_play_time_ = 0.0f;
};

}  // namespace cindral
