#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/DateTime.h"
#include "game/mechanisms/scene/RealTimeClock.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

// A clock case on the device's real time: it ticks every second, strikes the hour, and at set
// times of day opens for a while so the puzzle inside can be touched. Solving that puzzle solves
// the clock, which then stays shut.
class PuzzleItemGrandfatherClock : public PuzzleItem {
 public:
  static constexpr const char* kDefaultOpenTime = "12:00";
  static constexpr const char* kOpenTimeFormat = "HH:mm";
  // Twelve-hour striking: one stroke at one o'clock, twelve at noon and midnight.
  static constexpr const char* kHourFormat = "h";

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void LoadState(const SavedState& state, int version) override;

  void OnTick(engine::Object* sender, const engine::DateTime& now);

  bool IsOpen() const { return open_timer_ >= 0.0f; }
  int PendingStrokes() const { return strokes_; }

  void SetCaseAnimation(engine::Animation* animation, std::string open, std::string close);
  void SetInnerItem(PuzzleItem* item) { inner_item_ = item; }
  void SetOpenTime(std::string text) { open_time_ = std::move(text); }
  void SetOpenInterval(int minutes) { open_interval_ = minutes; }
  void SetOpenDuration(float seconds) { open_duration_ = seconds; }
  void SetOpenWindow(float minutes) { open_window_ = minutes; }
  void SetOpenSound(engine::AudioSource* source) { open_sound_ = source; }
  void SetClock(RealTimeClock* clock) { clock_ = clock; }
  void SetForceOpen(bool force) { force_open_ = force; }
  void SetChimeSources(std::vector<engine::Ref<engine::AudioSource>> sources) {
    chime_sources_ = std::move(sources);
  }
  void SetChimeInterval(float seconds) { chime_interval_ = seconds; }
  void SetTickSources(std::vector<engine::Ref<engine::AudioSource>> sources) {
    tick_sources_ = std::move(sources);
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemGrandfatherClock>& t);

 private:
  bool InWindow(const engine::DateTime& now) const;
  void Open();
  void StopListening();
  void OnInnerSolved(engine::Object* sender, const engine::EventArgs& args);
  // The next source of the list, cycling; null when the list or the entry is empty.
  static engine::AudioSource* Next(const std::vector<engine::Ref<engine::AudioSource>>& sources,
                                   int& index);

  engine::Ref<engine::Animation> case_animation_;
  std::string open_animation_name_;
  std::string close_animation_name_;
  engine::Ref<PuzzleItem> inner_item_;
  std::string open_time_ = kDefaultOpenTime;
  int open_interval_ = 0;
  float open_duration_ = 60.0f;
  float open_window_ = 0.0f;
  engine::Ref<engine::AudioSource> open_sound_;
  engine::Ref<RealTimeClock> clock_;
  bool force_open_ = false;
  std::vector<engine::Ref<engine::AudioSource>> chime_sources_;
  float chime_interval_ = 1.5f;
  std::vector<engine::Ref<engine::AudioSource>> tick_sources_;

  engine::DateTime opening_;
  engine::DateTime window_end_;
  float open_timer_ = -1.0f;
  int strokes_ = 0;
  bool first_tick_seen_ = false;
  int stroke_index_ = -1;
  float stroke_timer_ = 0.0f;
  int tick_index_ = -1;
  bool listening_ = false;
  bool inner_subscribed_ = false;
};

}  // namespace cindral
