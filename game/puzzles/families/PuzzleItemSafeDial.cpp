/*
 * Turns the angle of a rotatable item into progress through an ordered list of numbers. On each
 * Update the base class moves the dial first, a tick plays if a 15 degree step was crossed, and
 * then the index of the number under the dial is compared with progress_: equal advances, higher
 * resets, lower is ignored. PlayBolt keeps bolt_open_ in line with those changes, and LoadState
 * replays it from the saved progress. Clips share one source, made on first use.
 */
#include "game/puzzles/families/PuzzleItemSafeDial.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/TouchInterface.h"

namespace cindral {

using engine::Mathf;

namespace {
constexpr float kTickStep = 15.0f;
constexpr const char* kSoundObjectName = "DialSounds";
}  // namespace

void PuzzleItemSafeDialState::RegisterFields(SavedStateBuilder<PuzzleItemSafeDialState>& b) {
  b.Base<PuzzleItemState>().Field("Progress", &PuzzleItemSafeDialState::progress);
}

void SafeDialNumber::RegisterStruct(engine::StructBuilder<SafeDialNumber>& b) {
  b.Field("NumberAngle", &SafeDialNumber::number_angle).Field("Bolt", &SafeDialNumber::bolt);
}

// All flags start closed for the new list, but progress_ is left as it was, so call this before
// any number has been entered.
void PuzzleItemSafeDial::SetNumbers(std::vector<SafeDialNumber> numbers) {
  numbers_ = std::move(numbers);
  bolt_open_.assign(numbers_.size(), false);
}

bool PuzzleItemSafeDial::IsBoltOpen(int index) const {
  // Bounded by the flags and not by numbers_, since the two sizes can differ until PlayBolt has
  // run.
  return index >= 0 && index < static_cast<int>(bolt_open_.size()) &&
         bolt_open_[static_cast<size_t>(index)];
}

engine::AudioSource* PuzzleItemSafeDial::SoundSource() {
  if (engine::AudioSource* source = sound_source_.Get()) return source;
  engine::GameObject* holder = engine::GameObject::Create(kSoundObjectName, GetTransform());
  holder->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
  engine::AudioSource* source = holder->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetSpatialBlend(1.0f);
  sound_source_ = source;
  return source;
}

void PuzzleItemSafeDial::PlayClip(engine::AudioClip* clip) {
  if (clip == nullptr) return;
  engine::AudioSource* source = SoundSource();
  source->SetOutputAudioMixerGroup(AmbientAudioManager::EffectsGroup());
  source->PlayOneShot(clip, 1.0f);
}

void PuzzleItemSafeDial::PlayBolt(int index, bool forward) {
  if (index < 0 || index >= static_cast<int>(numbers_.size())) return;
  // A list filled in through the registered Numbers field does not pass through SetNumbers, so the
  // flags are sized here before one is written.
  if (bolt_open_.size() != numbers_.size()) bolt_open_.resize(numbers_.size(), false);
  // An entry without a bolt is skipped; the animation itself is the bolt component's.
  if (numbers_[static_cast<size_t>(index)].bolt.Get() == nullptr) return;
  bolt_open_[static_cast<size_t>(index)] = forward;
}

int PuzzleItemSafeDial::FindNumber() const {
  for (size_t i = 0; i < numbers_.size(); ++i) {
    // The comparison is strict: with a tolerance of 10 and a number at 40, 45 matches and 50 does
    // not. Where two ranges overlap, the lower index wins.
    if (std::fabs(Mathf::DeltaAngle(RawAngle(), numbers_[i].number_angle)) < number_tolerance_)
      return static_cast<int>(i);
  }
  return -1;
}

void PuzzleItemSafeDial::Update() {
  // Has to be read before the base class turns the dial; afterwards both angles would be equal and
  // no tick could play.
  float old = RawAngle();
  PuzzleItemRotatable::Update();
  // Compares whole steps: 29 to 31 goes from step 1 to step 2 and ticks, 31 to 43 stays in step 2.
  // Crossing several steps in one frame still plays one clip.
  if (!tick_clips_.empty() && std::trunc(old / kTickStep) != std::trunc(RawAngle() / kTickStep)) {
    int pick = engine::Random::Range(0, static_cast<int>(tick_clips_.size()));
    PlayClip(tick_clips_[static_cast<size_t>(pick)].Get());
  }
  int found = FindNumber();
  if (found < 0) return;
  engine::Log::Info(engine::Str("Safe dial on number ", found), this);
  int count = static_cast<int>(numbers_.size());
  // Staying on an accepted number does nothing more, because its index is then below progress_ and
  // neither branch runs.
  if (found == progress_) {
    progress_ = found + 1;
    PlayBolt(found, true);
    PlayClip(correct_clip_.Get());
    engine::Log::Info(engine::Str("Safe dial accepted number ", found), this);
    if (progress_ == count) {
      ItemSolved();
      CancelTouches();
    }
  } else if (found > progress_ && progress_ >= 1) {
    engine::Log::Info("Safe dial entry reset", this);
    // Needs the old progress_: with 2 entered and index 3 found, bolts 0 and 1 close. Once it is
    // 0, resting on the same number does not reset again.
    for (int i = 0; i < progress_; ++i) PlayBolt(i, false);
    PlayClip(reset_clip_.Get());
    progress_ = 0;
  }
}

std::unique_ptr<SavedState> PuzzleItemSafeDial::CreateSavedState() {
  return std::make_unique<PuzzleItemSafeDialState>();
}

void PuzzleItemSafeDial::SaveState(SavedState& state) {
  PuzzleItemRotatable::SaveState(state);
  if (auto* record = dynamic_cast<PuzzleItemSafeDialState*>(&state)) record->progress = progress_;
}

void PuzzleItemSafeDial::LoadState(const SavedState& state, int version) {
  PuzzleItemRotatable::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemSafeDialState*>(&state);
  if (record == nullptr) return;
  int count = static_cast<int>(numbers_.size());
  progress_ = record->progress;
  if (progress_ < 0 || progress_ > count) {
    engine::Log::Warning(engine::Str("A saved dial progress of ", progress_,
                                     " does not fit the combination; it is clamped"),
                         this);
    progress_ = Mathf::Clamp(progress_, 0, count);
  }
  // Bolts are reopened without the accept clip.
  for (int i = 0; i < progress_; ++i) PlayBolt(i, true);
}

void PuzzleItemSafeDial::RegisterType(engine::TypeBuilder<PuzzleItemSafeDial>& t) {
  t.Base<PuzzleItemRotatable>()
      .Description(
          "Rotate forwards and backwards to release bolts in a specific order, defined by Numbers "
          "array")
      .Field("Numbers", &PuzzleItemSafeDial::numbers_)
      .Field("NumberTolerance", &PuzzleItemSafeDial::number_tolerance_)
      .Field("TickClips", &PuzzleItemSafeDial::tick_clips_)
      .Field("CorrectClip", &PuzzleItemSafeDial::correct_clip_)
      .Field("ResetClip", &PuzzleItemSafeDial::reset_clip_);
}

}  // namespace cindral
