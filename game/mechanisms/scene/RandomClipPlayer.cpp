/*
 * Update drives a two-step loop on a RandomCountdown: a count that runs out calls PlayClip, and
 * the negative timer it leaves behind makes later frames wait for silence and then draw anew.
 * PlayClip picks from the list that current_set_ selects, so a changed set is heard from the next
 * clip on and does not cut off the one playing. Start has to run first, since it creates the
 * source that the other methods reach through source_. Saving carries current_set_ alone; the
 * countdown is not stored.
 */
#include "game/mechanisms/scene/RandomClipPlayer.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void RandomClipPlayer::Start() {
  started_ = true;
  countdown_.Draw(min_interval_, max_interval_);
  // A set chosen through SetClipSet before this point is replaced by 0; one that came from
  // LoadState is kept.
  if (!restored_before_start_) current_set_ = 0;
  engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
  source->SetLoop(false);
  source->SetPlayOnAwake(false);
  // Volume and mixer group are handed to the source only here, so SetVolume and SetOutput have to
  // be called before Start to be heard.
  source->SetVolume(volume_);
  source->SetOutputAudioMixerGroup(output_.Get());
  source_ = source;
}

void RandomClipPlayer::SetClipSet(int set) {
  current_set_ = engine::Mathf::Clamp(set, 0, kSetCount - 1);
}

RandomClipPlayer::ClipList* RandomClipPlayer::Set(int set) {
  switch (set) {
    case 0:
      return &clip_set_0_;
    case 1:
      return &clip_set_1_;
    case 2:
      return &clip_set_2_;
    default:
      return nullptr;
  }
}

void RandomClipPlayer::SetClips(int set, ClipList clips) {
  ClipList* list = Set(set);
  // Unlike SetClipSet, a set outside 0..2 is not clamped: the error is logged and no list changes.
  if (list == nullptr) {
    engine::Log::Error(engine::Str("There is no clip set ", set), this);
    return;
  }
  *list = std::move(clips);
}

void RandomClipPlayer::Update() {
  engine::AudioSource* source = source_.Get();
  if (countdown_.NeedsDraw()) {
    // The timer stays negative while the clip sounds, so each frame ends here until it has
    // finished.
    if (source != nullptr && source->IsPlaying()) return;
    countdown_.Draw(min_interval_, max_interval_);
    return;
  }
  if (countdown_.Tick(engine::Time::DeltaTime())) PlayClip();
}

void RandomClipPlayer::PlayClip() {
  engine::AudioSource* source = source_.Get();
  if (source == nullptr) {
    engine::Log::Error("The random clip player has lost its audio source; nothing plays", this);
    return;
  }
  // Any other set value plays nothing.
  const ClipList* list = Set(current_set_);
  // Returning without a sound does not stall the loop: the timer is already negative, so the next
  // Update draws again.
  if (list == nullptr || list->empty()) return;
  const ClipList& clips = *list;
  // size() is passed as the upper bound, which relies on the integer Range leaving that bound out.
  engine::AudioClip* clip = clips[engine::Random::Range(0, static_cast<int>(clips.size()))].Get();
  if (clip == nullptr) {
    engine::Log::Error(engine::Str("A clip of set ", current_set_, " is missing; nothing plays"),
                       this);
    return;
  }
  source->SetClip(clip);
  source->Play();
}

std::unique_ptr<SavedState> RandomClipPlayer::CreateSavedState() {
  return std::make_unique<RandomClipPlayerState>();
}

void RandomClipPlayer::SaveState(SavedState& state) {
  SaveableBehaviour::SaveState(state);
  if (auto* saved = dynamic_cast<RandomClipPlayerState*>(&state)) saved->current_set = current_set_;
}

void RandomClipPlayer::LoadState(const SavedState& state, int version) {
  SaveableBehaviour::LoadState(state, version);
  const auto* saved = dynamic_cast<const RandomClipPlayerState*>(&state);
  if (saved == nullptr) return;
  current_set_ = saved->current_set;
  if (!started_) restored_before_start_ = true;
}

void RandomClipPlayer::RegisterType(engine::TypeBuilder<RandomClipPlayer>& t) {
  using C = RandomClipPlayer;
  t.Base<SaveableBehaviour>()
      .Field("ClipSet0", &C::clip_set_0_)
      .Field("ClipSet1", &C::clip_set_1_)
      .Field("ClipSet2", &C::clip_set_2_)
      .Field("Output", &C::output_)
      .Field("MinInterval", &C::min_interval_)
      .Field("MaxInterval", &C::max_interval_)
      .Field("Volume", &C::volume_)
      .Message("SetClipSet", &C::SetClipSet);
}

}  // namespace cindral
