#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "game/mechanisms/scene/RandomCountdown.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct RandomClipPlayerState : SavedState {
  int current_set = 0;

  static void RegisterFields(SavedStateBuilder<RandomClipPlayerState>& b) {
    b.Base<SavedState>().Field("CurrentSet", &RandomClipPlayerState::current_set);
  }
};

// Plays a random clip of the current one of three sets after each random interval, on an
// audio source of its own; the next interval is drawn once that clip has finished. The chosen
// set survives a save.
class RandomClipPlayer : public SaveableBehaviour {
 public:
  static constexpr int kSetCount = 3;

  void Start() override;
  void Update() override;

  // Clamped to the sets there are.
  void SetClipSet(int set);
  int CurrentSet() const { return current_set_; }
  engine::AudioSource* Source() const { return source_.Get(); }

  void SetClips(int set, std::vector<engine::Ref<engine::AudioClip>> clips);
  void SetInterval(float min, float max) {
    min_interval_ = min;
    max_interval_ = max;
  }
  void SetVolume(float volume) { volume_ = volume; }
  void SetOutput(engine::AudioMixerGroup* group) { output_ = group; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<RandomClipPlayer>& t);

 private:
  void PlayClip();

  using ClipList = std::vector<engine::Ref<engine::AudioClip>>;
  ClipList* Set(int set);

  ClipList clip_set_0_;
  ClipList clip_set_1_;
  ClipList clip_set_2_;
  engine::Ref<engine::AudioMixerGroup> output_;
  float min_interval_ = 5.0f;
  float max_interval_ = 10.0f;
  float volume_ = 1.0f;
  int current_set_ = 0;

  RandomCountdown countdown_;
  engine::Ref<engine::AudioSource> source_;
  // A restore before the first frame keeps its set; the start would otherwise reset it.
  bool restored_before_start_ = false;
  bool started_ = false;
};

}  // namespace cindral
