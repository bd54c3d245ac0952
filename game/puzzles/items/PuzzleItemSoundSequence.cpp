/*
 * Keeps the board of a puzzle in which two groups of tokens trade sides across one gap. Start lays
 * the tokens out in list order around the gap and hands each of them this board; slots_ then
 * records which token stands where. Direction 0 marks the group that starts below the gap and 1
 * the group above it, and CheckSolved asks for the opposite arrangement. Reset works out every
 * placed token's way home with PlanReset and starts them all, after which Update waits until they
 * are idle and enables their buttons again. Start must have run first, as it fills slots_ and
 * placed_.
 */
#include "game/puzzles/items/PuzzleItemSoundSequence.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace cindral {

HopToken* PuzzleItemSoundSequence::GetSlot(int index) const {
  // Checked while the index is still signed: a negative one cast to size_t would become a huge
  // position.
  if (index < 0 || index >= SlotCount()) {
    engine::Log::Error("PuzzleItemSoundSequence: slot " + std::to_string(index) +
                           " is off the board; it reads as empty",
                       this);
    return nullptr;
  }
  return slots_[static_cast<size_t>(index)].Get();
}

// Changes the board's record only. The token's own Slot() is left alone, so a caller moving a
// token has to update both. Null empties the slot.
void PuzzleItemSoundSequence::SetSlot(int index, HopToken* token) {
  if (index < 0 || index >= SlotCount()) {
    engine::Log::Error("PuzzleItemSoundSequence: slot " + std::to_string(index) +
                           " is off the board; it is not set",
                       this);
    return;
  }
  slots_[static_cast<size_t>(index)] = token;
}

// The source loops and does not start by itself, so whoever uses it has to call Play and Stop, as
// Reset and Update do for the loop sound.
engine::AudioSource* PuzzleItemSoundSequence::MakeSource(engine::GameObject* object,
                                                         engine::AudioClip* clip) {
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  source->SetPlayOnAwake(false);
  source->SetClip(clip);
  return source;
}

void PuzzleItemSoundSequence::Start() {
  PuzzleItem::Start();
  // Checked before anything is placed or subscribed. A misconfigured board therefore stays empty,
  // and Reset turns it away at its first line.
  if (gap_index_ < 0 || gap_index_ >= SlotCount()) {
    ReportConfigurationError("gapIndex", "the gap lies off the board");
    return;
  }
  std::fill(slots_.begin(), slots_.end(), engine::Ref<HopToken>());
  placed_.clear();
  size_t next = 0;
  // With five slots and the gap at 2, four tokens go to slots 0, 1, 3 and 4; two tokens go to 0
  // and 1 and leave the upper side empty.
  for (int j = 0; j < SlotCount(); ++j) {
    if (j == gap_index_) continue;
    if (next >= tokens_.size()) {
      engine::Log::Error(
          engine::Str("Configuration error in the token puzzle ", GetGameObject()->Name(),
                      ": only ", tokens_.size(), " pieces for ", SlotCount() - 1,
                      " slots; the rest stay empty"),
          this);
      break;
    }
    // The list advances even for a missing token, so the tokens after it keep their places: with
    // the second of four missing, slot 1 stays empty and the third still goes to slot 3.
    HopToken* token = tokens_[next++].Get();
    if (token == nullptr) {
      engine::Log::Error(
          "PuzzleItemSoundSequence: a missing token leaves slot " + std::to_string(j) + " empty",
          this);
      continue;
    }
    slots_[static_cast<size_t>(j)] = token;
    // placed_ leaves out tokens without a slot. AllArrived counts against it and Reset moves only
    // its members.
    placed_.emplace_back(token);
    token->Configure(this);
    token->set_Slot(j);
    token->set_Direction(j >= gap_index_ ? 1 : 0);
  }
  // Six tokens for four free slots, for example, leave next at 4 and report two.
  if (next < tokens_.size())
    engine::Log::Error(engine::Str("PuzzleItemSoundSequence: ", tokens_.size() - next,
                                   " pieces find no slot on the board; they do not play"),
                       this);
  if (PuzzleItemButton* button = reset_button_.Get())
    reset_released_ = button->ButtonReleased.Add(this, &PuzzleItemSoundSequence::OnResetReleased);
  // Without a loop clip loop_source_ stays null, which Reset and Update both check for.
  if (engine::AudioClip* clip = loop_clip_.Get()) loop_source_ = MakeSource(GetGameObject(), clip);
  engine::AudioSource* sources[3] = {nullptr, nullptr, nullptr};
  const engine::Ref<engine::AudioClip>* clips[3] = {&clip_a_, &clip_b_, &clip_c_};
  const char* names[3] = {"SlideSoundA", "SlideSoundB", "SlideSoundC"};
  for (int i = 0; i < 3; ++i) {
    engine::AudioClip* clip = clips[i]->Get();
    // A missing clip leaves its source null, and the tokens are handed that null below.
    if (clip == nullptr) continue;
    engine::GameObject* child = engine::GameObject::Create(names[i], GetTransform());
    child->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
    sources[i] = MakeSource(child, clip);
  }
  // Goes over tokens_, so a token that found no slot gets the sources as well.
  for (const engine::Ref<HopToken>& ref : tokens_)
    if (HopToken* token = ref.Get()) token->SetAudioSources(sources[0], sources[2], sources[1]);
}

// True with no token placed, as 0 equals 0. The count grows through IncrementCount and returns to
// 0 when Update ends a reset.
bool PuzzleItemSoundSequence::AllArrived() const {
  // Only the tokens on the board go home.
  return arrived_ == static_cast<int>(placed_.size());
}

// A missing token counts as idle, otherwise it would block every reset and keep a running one from
// ending.
bool PuzzleItemSoundSequence::AllIdle() const {
  return std::all_of(tokens_.begin(), tokens_.end(), [](const engine::Ref<HopToken>& t) {
    return t.Get() == nullptr || t->IsIdle();
  });
}

void PuzzleItemSoundSequence::SetAllButtonsState(int state) {
  for (const engine::Ref<HopToken>& ref : tokens_) {
    HopToken* token = ref.Get();
    if (token == nullptr) continue;
    if (PuzzleItemButton* button = token->Button()) button->SetState(state);
  }
}

// With the gap at 2, slots 0 and 1 must hold direction 1 and slots 3 and 4 direction 0. One empty
// slot outside the gap is enough to leave the puzzle unsolved.
void PuzzleItemSoundSequence::CheckSolved() {
  for (int i = 0; i < SlotCount(); ++i) {
    if (i == gap_index_) continue;  // whatever it holds
    const HopToken* token = slots_[static_cast<size_t>(i)].Get();
    if (token == nullptr) return;
    if (token->Direction() != (i < gap_index_ ? 1 : 0)) return;
  }
  ItemSolved();
}

void PuzzleItemSoundSequence::OnResetReleased(engine::Object*, const engine::EventArgs&) {
  Reset();
}

std::vector<int> PuzzleItemSoundSequence::PlanReset(const std::vector<PlannedToken>& tokens,
                                                    int gap, int slot_count, bool* crowded) {
  std::vector<int> steps(tokens.size(), 0);
  std::vector<size_t> left;
  std::vector<size_t> right;
  // Indexes are sorted instead of the tokens themselves, so steps stays in the caller's order.
  for (size_t i = 0; i < tokens.size(); ++i) (tokens[i].direction == 0 ? left : right).push_back(i);
  auto by_slot = [&tokens](size_t a, size_t b) { return tokens[a].slot < tokens[b].slot; };
  std::stable_sort(left.begin(), left.end(), by_slot);
  std::stable_sort(right.begin(), right.end(), by_slot);
  std::reverse(right.begin(), right.end());
  // Left tokens at slots 4 and 2 are taken as 2, 4 and get the targets 0 and 1, so their moves are
  // -3 and -2.
  for (size_t n = 0; n < left.size(); ++n) {
    int target = static_cast<int>(n);
    // With the gap at 2 a third left token would aim at slot 2, so it keeps its move of 0. The
    // flag is only ever raised here; the caller has to start it at false.
    if (target >= gap) {
      if (crowded != nullptr) *crowded = true;
      continue;
    }
    steps[left[n]] = target - tokens[left[n]].slot;
  }
  for (size_t n = 0; n < right.size(); ++n) {
    // Of five slots the highest right token gets 4 and the next 3; a third would aim at 2 and is
    // crowded out if the gap is there.
    int target = slot_count - 1 - static_cast<int>(n);
    if (target <= gap) {
      if (crowded != nullptr) *crowded = true;
      continue;
    }
    steps[right[n]] = target - tokens[right[n]].slot;
  }
  return steps;
}

void PuzzleItemSoundSequence::OnDestroy() {
  // Ends the subscription before the base class is torn down, so a later release of the button
  // cannot call into a destroyed board.
  reset_released_.Reset();
  PuzzleItem::OnDestroy();
}

void PuzzleItemSoundSequence::Reset() {
  if (IsMisconfigured()) return;
  // A token in mid-move has no settled slot to plan from, so the request is dropped, not queued.
  if (resetting_ || !AllIdle()) return;
  resetting_ = true;
  SetAllButtonsState(kDisabled);
  if (engine::AudioSource* source = loop_source_.Get()) source->Play();
  std::vector<HopToken*> moving;
  std::vector<PlannedToken> plan_input;
  // Both lists grow together, so steps[i] below belongs to moving[i] even when a token has been
  // destroyed.
  for (const engine::Ref<HopToken>& ref : placed_) {
    if (HopToken* token = ref.Get()) {
      moving.push_back(token);
      plan_input.push_back(PlannedToken{token->Slot(), token->Direction()});
    }
  }
  bool crowded = false;
  std::vector<int> steps = PlanReset(plan_input, gap_index_, SlotCount(), &crowded);
  if (crowded && !crowded_logged_) {
    crowded_logged_ = true;
    engine::Log::Error(
        "PuzzleItemSoundSequence: more tokens on one side than slots for them; those stay where "
        "they are",
        this);
  }
  // Every offset is set before the board is cleared and the first token starts, so no token sets
  // off with the offset of an earlier reset.
  for (size_t i = 0; i < moving.size(); ++i) moving[i]->set_HomeOffset(steps[i]);
  // Each token writes itself into its home slot; a board with fewer tokens than slots keeps no
  // stale entries.
  std::fill(slots_.begin(), slots_.end(), engine::Ref<HopToken>());
  for (HopToken* token : moving) token->MoveHome(token->Direction());
  SetSlot(gap_index_, nullptr);
}

void PuzzleItemSoundSequence::Update() {
  if (!resetting_) return;
  // Idle tokens mark the end of the reset. The count goes back to 0 here so that the next reset
  // starts counting afresh.
  if (AllIdle()) {
    resetting_ = false;
    arrived_ = 0;
    SetAllButtonsState(kActive);
  }
  engine::AudioSource* source = loop_source_.Get();
  // The loop stops as soon as every placed token has counted itself in, which happens while tokens
  // are still raised. It depends on a frame before the one in which all are idle, because the
  // block above clears the count.
  if (AllArrived() && source != nullptr && source->IsPlaying()) source->Stop();
}

void PuzzleItemSoundSequence::RegisterType(engine::TypeBuilder<PuzzleItemSoundSequence>& t) {
  using C = PuzzleItemSoundSequence;
  // Several registered names differ from their members: LiftHeightA is lift_height_, LiftHeightB
  // is reset_lift_height_ and DropOffset is bounce_lift_. Running state such as slots_ and
  // arrived_ is not registered; Start lays the slots out anew.
  t.Base<PuzzleItem>()
      .Field("Pieces", &C::tokens_)
      .Field("ResetButton", &C::reset_button_)
      .Field("PauseTime", &C::pause_time_)
      .Field("SlotSpacing", &C::slot_spacing_)
      .Field("LiftHeightA", &C::lift_height_)
      .Field("LiftHeightB", &C::reset_lift_height_)
      .Field("DropOffset", &C::bounce_lift_)
      .Field("SlideSpeed", &C::slide_speed_)
      .Field("LiftSpeed", &C::lift_speed_)
      .Field("ClipA", &C::clip_a_)
      .Field("ClipB", &C::clip_b_)
      .Field("ClipC", &C::clip_c_)
      .Field("LoopClip", &C::loop_clip_)
      .Field("LandingClips", &C::landing_clips_)
      .Field("AllHomeClip", &C::all_home_clip_)
      .Field("GapIndex", &C::gap_index_)
      .Message("Reset", &C::Reset);
}

}  // namespace cindral
