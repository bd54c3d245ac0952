#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/setpieces/HopToken.h"

namespace cindral {

// The token-swapping puzzle: a row of slots with one gap; the tokens left of the gap move
// towards higher slots and those right of it towards lower ones, each on its own button
// (HopToken). Solved when the two groups have changed sides. A reset button sends every token
// home with a looping sound, the two groups passing at different heights.
class PuzzleItemSoundSequence : public PuzzleItem {
 public:
  static constexpr int kDefaultSlots = 5;
  static constexpr int kDefaultGap = 2;

  PuzzleItemSoundSequence() : slots_(kDefaultSlots) {}

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // One token as the reset plan sees it.
  struct PlannedToken {
    int slot = 0;
    int direction = 0;
  };
  // The move of each token (in the order given) that takes the left group (direction 0), in
  // the order of its slots, to slots 0, 1, ... below the gap and the right group, from its
  // highest slot down, to the last slots above it. A token left without a home slot on its
  // side stays (move 0) and sets *crowded.
  static std::vector<int> PlanReset(const std::vector<PlannedToken>& tokens, int gap,
                                    int slot_count, bool* crowded);

  // Board operations for the tokens.
  const std::vector<engine::Ref<HopToken>>& Slots() const { return slots_; }
  int SlotCount() const { return static_cast<int>(slots_.size()); }
  // Null outside the board (logged) or for an empty slot.
  HopToken* GetSlot(int index) const;
  void SetSlot(int index, HopToken* token);
  void IncrementCount() { ++arrived_; }
  bool AllArrived() const;
  bool AllIdle() const;
  void SetAllButtonsState(int state);
  void CheckSolved();
  // Subscribed to the reset button's release.
  void OnResetReleased(engine::Object* sender, const engine::EventArgs& args);
  void Reset();
  bool IsResetting() const { return resetting_; }

  const std::vector<engine::Ref<HopToken>>& Tokens() const { return tokens_; }
  void SetTokens(std::vector<engine::Ref<HopToken>> tokens) { tokens_ = std::move(tokens); }
  void SetResetButton(PuzzleItemButton* button) { reset_button_ = button; }
  int GapIndex() const { return gap_index_; }
  void SetGapIndex(int index) { gap_index_ = index; }
  float PauseTime() const { return pause_time_; }
  void SetPauseTime(float seconds) { pause_time_ = seconds; }
  float SlotSpacing() const { return slot_spacing_; }
  float LiftHeight() const { return lift_height_; }
  float ResetLiftHeight() const { return reset_lift_height_; }
  void SetResetLiftHeight(float height) { reset_lift_height_ = height; }
  float BounceLift() const { return bounce_lift_; }
  float SlideSpeed() const { return slide_speed_; }
  float LiftSpeed() const { return lift_speed_; }
  void SetSpeeds(float slide, float lift) {
    slide_speed_ = slide;
    lift_speed_ = lift;
  }
  const std::vector<engine::Ref<engine::AudioClip>>& LandingClips() const { return landing_clips_; }
  void SetLandingClips(std::vector<engine::Ref<engine::AudioClip>> clips) {
    landing_clips_ = std::move(clips);
  }
  engine::AudioClip* AllHomeClip() const { return all_home_clip_.Get(); }
  void SetAllHomeClip(engine::AudioClip* clip) { all_home_clip_ = clip; }
  void SetLoopClip(engine::AudioClip* clip) { loop_clip_ = clip; }
  void SetSlideClips(engine::AudioClip* a, engine::AudioClip* b, engine::AudioClip* c) {
    clip_a_ = a;
    clip_b_ = b;
    clip_c_ = c;
  }
  engine::AudioSource* LoopSource() const { return loop_source_.Get(); }

  static void RegisterType(engine::TypeBuilder<PuzzleItemSoundSequence>& t);

 private:
  engine::AudioSource* MakeSource(engine::GameObject* object, engine::AudioClip* clip);

  std::vector<engine::Ref<HopToken>> tokens_;
  engine::Ref<PuzzleItemButton> reset_button_;
  float pause_time_ = 0.5f;
  float slot_spacing_ = 0.65f;
  float lift_height_ = 0.1f;
  float reset_lift_height_ = 0.1f;
  float bounce_lift_ = 0.1f;
  float slide_speed_ = 1.0f;
  float lift_speed_ = 1.0f;
  engine::Ref<engine::AudioClip> clip_a_;
  engine::Ref<engine::AudioClip> clip_b_;
  engine::Ref<engine::AudioClip> clip_c_;
  engine::Ref<engine::AudioClip> loop_clip_;
  std::vector<engine::Ref<engine::AudioClip>> landing_clips_;
  engine::Ref<engine::AudioClip> all_home_clip_;
  std::vector<engine::Ref<HopToken>> slots_;
  int gap_index_ = kDefaultGap;

  std::vector<engine::Ref<HopToken>> placed_;
  int arrived_ = 0;
  bool crowded_logged_ = false;
  bool resetting_ = false;
  engine::Ref<engine::AudioSource> loop_source_;
  engine::ScopedSubscription reset_released_;
};

}  // namespace cindral
