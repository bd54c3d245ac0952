#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// Plays a sound in three parts on the object's audio source: a start clip once, a loop clip
// for as long as the sound is wanted, then a stop clip once. The start clip may instead run on
// a second source over the beginning of the loop, and the sound may switch itself off a set
// time after its loop began. It works only while a change is under way and switches itself
// off once the sound has ended.
class StartLoopAudioPlayer : public engine::Behaviour {
 public:
  void Awake() override;
  void Update() override;

  bool Playing() const { return playing_; }
  void SetPlaying(bool playing);
  void Play();
  void Stop();

  void SetClips(engine::AudioClip* start, engine::AudioClip* loop, engine::AudioClip* stop) {
    start_clip_ = start;
    loop_clip_ = loop;
    stop_clip_ = stop;
  }
  void SetAutoStopTime(float seconds) { auto_stop_time_ = seconds; }
  void SetOverlapStart(bool overlap) { overlap_start_ = overlap; }
  void SetSecondSource(engine::AudioSource* source) { second_source_ = source; }
  engine::AudioSource* MainSource() const { return main_source_.Get(); }

  static void RegisterType(engine::TypeBuilder<StartLoopAudioPlayer>& t);

 private:
  void ArmCountdown();
  void PlayOn(engine::AudioSource& source, engine::AudioClip* clip);
  void StepWanted(engine::AudioSource& main);
  void StepUnwanted(engine::AudioSource& main);

  engine::Ref<engine::AudioClip> start_clip_;
  engine::Ref<engine::AudioClip> loop_clip_;
  engine::Ref<engine::AudioClip> stop_clip_;
  float auto_stop_time_ = -1.0f;
  bool overlap_start_ = false;
  engine::Ref<engine::AudioSource> main_source_;
  engine::Ref<engine::AudioSource> second_source_;
  bool playing_ = false;
  float countdown_ = 0.0f;
  bool missing_logged_ = false;
};

}  // namespace cindral
