/*
 * Opens a clock case in set windows of the day, ticks with each clock event and strikes the hours.
 * Start reads the opening time and subscribes to the real-time clock; OnTick then decides about
 * strokes and opening, while Update runs down the open time and the pause between strokes. Update
 * is enabled just while one of these is pending, so whatever starts one must call
 * SetEnabled(true). A negative open_timer_ means shut. Solving the inner item solves the clock,
 * ends the subscription and leaves a short time before the case closes.
 */
#include "game/puzzles/items/PuzzleItemGrandfatherClock.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

namespace {
constexpr int kMinutesPerDay = 1440;
constexpr int64_t kMsPerMinute = 60000;
constexpr float kCloseDelay = 0.5f;
}  // namespace

void PuzzleItemGrandfatherClock::SetCaseAnimation(engine::Animation* animation, std::string open,
                                                  std::string close) {
  case_animation_ = animation;
  open_animation_name_ = std::move(open);
  close_animation_name_ = std::move(close);
}

void PuzzleItemGrandfatherClock::Start() {
  PuzzleItem::Start();
  // Settled before the first tick, as InWindow divides by the interval and treats 0 as a single
  // window a day.
  if (open_interval_ < 0) {
    engine::Log::Warning(engine::Str("The clock ", GetGameObject()->Path(), " has an interval of ",
                                     open_interval_, " minutes; it opens once a day"),
                         this);
    open_interval_ = 0;
  }
  // Without a readable time the clock never subscribes, so ticks, strokes and a forced opening all
  // stay out, because they are handled in OnTick.
  if (std::optional<engine::DateTime> parsed =
          engine::DateTime::ParseExact(open_time_, kOpenTimeFormat)) {
    opening_ = *parsed;
    window_end_ = opening_.AddMinutes(open_window_);
    // A clock restored solved before its start stays shut.
    RealTimeClock* clock = clock_.Get();
    if (clock == nullptr) {
      engine::Log::Error("No real-time clock drives the clock " + GetGameObject()->Path(), this);
    } else if (!IsSolved()) {
      clock->Ticked.Add(this, &PuzzleItemGrandfatherClock::OnTick);
      // Remembers that the handler was added, so StopListening can be called from several places
      // and removes it once.
      listening_ = true;
    }
  } else {
    engine::Log::Error(engine::Str("The clock ", GetGameObject()->Path(),
                                   " cannot read its opening time \"", open_time_, "\" (as ",
                                   kOpenTimeFormat, "); it never opens"),
                       this);
  }
  // Independent of the opening time: solving the inner item solves the clock even when it could
  // not be read.
  if (PuzzleItem* inner = inner_item_.Get()) {
    inner->OnSolved.Add(this, &PuzzleItemGrandfatherClock::OnInnerSolved);
    inner_subscribed_ = true;
  }
  // Ticks come in as events and need no Update; an opening or the strokes enable it again.
  SetEnabled(false);
}

void PuzzleItemGrandfatherClock::StopListening() {
  if (!listening_) return;
  listening_ = false;
  if (RealTimeClock* clock = clock_.Get())
    clock->Ticked.Remove(this, &PuzzleItemGrandfatherClock::OnTick);
}

void PuzzleItemGrandfatherClock::OnDestroy() {
  StopListening();
  if (PuzzleItem* inner = inner_item_.Get(); inner != nullptr && inner_subscribed_)
    inner->OnSolved.Remove(this, &PuzzleItemGrandfatherClock::OnInnerSolved);
  PuzzleItem::OnDestroy();
}

// The index moves on before it is used: starting at -1, three sources play as 0, 1, 2, 0.
// Afterwards it names the source just taken, which Update uses to stop the previous stroke.
engine::AudioSource* PuzzleItemGrandfatherClock::Next(
    const std::vector<engine::Ref<engine::AudioSource>>& sources, int& index) {
  // No sources: the sound is left out rather than read past an empty list.
  if (sources.empty()) return nullptr;
  index = (index + 1) % static_cast<int>(sources.size());
  return sources[static_cast<size_t>(index)].Get();
}

bool PuzzleItemGrandfatherClock::InWindow(const engine::DateTime& now) const {
  const int64_t time = now.TimeOfDayMilliseconds();
  const int64_t start = opening_.TimeOfDayMilliseconds();
  const int64_t length = window_end_.TotalMilliseconds() - opening_.TotalMilliseconds();
  // An interval of 0 gives one window and avoids the division; 60 gives 24. From an opening at
  // 12:00, k = 11 then starts at 23:00.
  const int windows = open_interval_ == 0 ? 1 : kMinutesPerDay / open_interval_;
  for (int k = 0; k < windows; ++k) {
    const int64_t from = start + static_cast<int64_t>(k) * open_interval_ * kMsPerMinute;
    // Both ends belong to the window: with a length of one minute from 12:00, a tick at 12:00:57
    // is inside and one at 12:01:01 is not.
    if (time >= from && time <= from + length) return true;
  }
  return false;
}

void PuzzleItemGrandfatherClock::OnTick(engine::Object*, const engine::DateTime& now) {
  // The first tick just marks the start: it makes no sound and opens nothing, even within the
  // window.
  if (!first_tick_seen_) {
    first_tick_seen_ = true;
    return;
  }
  if (engine::AudioSource* tick = Next(tick_sources_, tick_index_)) tick->Play();
  const bool in_window = InWindow(now);
  // Strokes are set before the opening below, since Open leaves out its own sound while strokes
  // are pending. At 15:00 the hour format gives "3", so three strokes; a timer of 0 lets the first
  // fall in the next Update.
  if (!chime_sources_.empty() && strokes_ == 0 && now.Second() == 0 && now.Minute() == 0) {
    strokes_ = std::atoi(now.ToString(kHourFormat).c_str());
    stroke_timer_ = 0.0f;
    SetEnabled(true);
  }
  // A forced opening ignores the window and also restarts the duration of a case already open. The
  // request is used up even when the solved inner item then keeps the case shut.
  if ((open_timer_ < 0.0f && in_window) || force_open_) {
    force_open_ = false;
    PuzzleItem* inner = inner_item_.Get();
    if (inner != nullptr && inner->IsSolved()) return;
    Open();
  }
}

void PuzzleItemGrandfatherClock::Open() {
  open_timer_ = open_duration_;
  if (engine::Animation* animation = case_animation_.Get())
    animation->Play(open_animation_name_);
  PuzzleItem* inner = inner_item_.Get();
  if (inner != nullptr && !inner->IsSolved()) inner->SetState(kActive);
  // The strokes are the opening's sound when it falls on the hour.
  if (engine::AudioSource* sound = open_sound_.Get(); sound != nullptr && strokes_ == 0)
    sound->Play();
  SetEnabled(true);
}

void PuzzleItemGrandfatherClock::Update() {
  const float dt = engine::Time::DeltaTime();
  if (open_timer_ >= 0.0f) {
    open_timer_ -= dt;
    // The timer passes below 0 in one frame and the outer test fails afterwards, so the closing
    // animation starts once per opening.
    if (open_timer_ < 0.0f) {
      if (engine::Animation* animation = case_animation_.Get())
        animation->Play(close_animation_name_);
      if (PuzzleItem* inner = inner_item_.Get()) inner->SetState(kDisabled);
      // Strokes still to come need Update, so the last of them switches it off instead.
      if (strokes_ == 0) SetEnabled(false);
    }
  }
  if (strokes_ > 0) {
    stroke_timer_ -= dt;
    if (stroke_timer_ < 0.0f) {
      // Cuts off a stroke still sounding before the next one. Before the very first stroke the
      // index is -1 and there is nothing to stop.
      if (stroke_index_ >= 0 && stroke_index_ < static_cast<int>(chime_sources_.size()))
        if (engine::AudioSource* last = chime_sources_[static_cast<size_t>(stroke_index_)].Get();
            last != nullptr && last->IsPlaying())
          last->Stop();
      if (engine::AudioSource* stroke = Next(chime_sources_, stroke_index_)) stroke->Play();
      --strokes_;
      stroke_timer_ = chime_interval_;
      // If the case is still open, Update has to stay enabled to close it.
      if (strokes_ == 0 && open_timer_ < 0.0f) {
        stroke_timer_ = 0.0f;
        SetEnabled(false);
      }
    }
  }
}

void PuzzleItemGrandfatherClock::OnInnerSolved(engine::Object*, const engine::EventArgs&) {
  ItemSolved();
  StopListening();
  // Replaces what is left of the open time, perhaps most of a minute, so that Update shuts the
  // case half a second after the solving. Enabling makes sure it runs.
  open_timer_ = kCloseDelay;
  SetEnabled(true);
}

// An opening is not resumed, so the inner item is disabled. Loading may come before or after
// Start: afterwards the subscription is removed here, and before it there is none yet and Start
// adds none to a solved clock.
void PuzzleItemGrandfatherClock::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  if (PuzzleItem* inner = inner_item_.Get()) inner->SetState(kDisabled);
  if (IsSolved()) {
    StopListening();
    SetEnabled(false);
  }
}

void PuzzleItemGrandfatherClock::RegisterType(engine::TypeBuilder<PuzzleItemGrandfatherClock>& t) {
  using C = PuzzleItemGrandfatherClock;
  t.Base<PuzzleItem>()
      .Field("CaseAnimation", &C::case_animation_)
      .Field("OpenAnimationName", &C::open_animation_name_)
      .Field("CloseAnimationName", &C::close_animation_name_)
      .Field("InnerItem", &C::inner_item_)
      .Field("OpenTime", &C::open_time_)
      .Field("OpenInterval", &C::open_interval_)
      .Field("OpenDuration", &C::open_duration_)
      .Field("OpenWindow", &C::open_window_)
      .Field("OpenSound", &C::open_sound_)
      .Field("Clock", &C::clock_)
      .Field("ForceOpen", &C::force_open_)
      .Field("ChimeSources", &C::chime_sources_)
      .Field("ChimeInterval", &C::chime_interval_)
      .Field("TickSources", &C::tick_sources_);
}

}  // namespace cindral
