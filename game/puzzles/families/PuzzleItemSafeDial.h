#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace engine {
class AudioSource;
class Component;
}  // namespace engine

namespace cindral {

// The saved record of a safe dial: how many numbers have been entered (the angle is not saved).
struct PuzzleItemSafeDialState : PuzzleItemState {
  int progress = 0;

  static void RegisterFields(SavedStateBuilder<PuzzleItemSafeDialState>& b);
};

// One number of a dial's combination and the bolt it releases.
struct SafeDialNumber {
  float number_angle = 0.0f;
  // The bolt's animation component.
  engine::Ref<engine::Component> bolt;

  static void RegisterStruct(engine::StructBuilder<SafeDialNumber>& b);
};

// A combination dial: turned onto the numbers of its list in order it releases one bolt per
// number; landing on a later number out of order closes the released bolts again. Solved when
// every number has been entered. Ticks every 15 degrees.
class PuzzleItemSafeDial : public PuzzleItemRotatable {
 public:
  void Update() override;

  int Progress() const { return progress_; }
  // Whether the bolt of the entry has been released (played forward last).
  bool IsBoltOpen(int index) const;

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  void SetNumbers(std::vector<SafeDialNumber> numbers);
  void SetNumberTolerance(float tolerance) { number_tolerance_ = tolerance; }
  void SetTickClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    tick_clips_ = std::move(clips);
  }
  void SetCorrectClip(engine::AudioClip* clip) { correct_clip_ = clip; }
  void SetResetClip(engine::AudioClip* clip) { reset_clip_ = clip; }
  // The source the dial's one-shots play on (made on first use), for tests.
  engine::AudioSource* SoundSource();

  static void RegisterType(engine::TypeBuilder<PuzzleItemSafeDial>& t);

 private:
  // The entry whose number the dial stands on, or -1.
  int FindNumber() const;
  void PlayBolt(int index, bool forward);
  void PlayClip(engine::AudioClip* clip);

  std::vector<SafeDialNumber> numbers_;
  float number_tolerance_ = 10.0f;
  std::vector<engine::Ref<engine::AudioClip>> tick_clips_;
  engine::Ref<engine::AudioClip> correct_clip_;
  engine::Ref<engine::AudioClip> reset_clip_;

  int progress_ = 0;
  std::vector<bool> bolt_open_;
  engine::Ref<engine::AudioSource> sound_source_;
};

}  // namespace cindral
