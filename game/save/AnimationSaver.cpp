/*
 * Plays clips on the object's Animation component, keeps one record per clip name and puts the
 * recorded poses or loops back after a load. The Record methods all end in RecordClip, which only
 * writes the list; Apply is the one place where a record acts on the animation. RecordAndApply
 * runs both at once, and LoadState applies each saved record whose clip still exists.
 */
#include "game/save/AnimationSaver.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cindral {

void AnimationSaver::Awake() {
  SaveableBehaviour::Awake();
  animation_ = GetComponent<engine::Animation>();
  records_.clear();
}

// For callers that cannot go on without the component: each failed call logs an error. WrapModeOf
// and LoadState read animation_ directly, so a missing component passes silently there.
engine::Animation* AnimationSaver::GetAnimation() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr)
    engine::Log::Error(
        engine::Str("Animation saver on '", GetGameObject()->Name(), "' has no animation to play"),
        this);
  return animation;
}

void AnimationSaver::PlayAndRecord(const std::string& clip_name, bool forward) {
  engine::Animation* animation = GetAnimation();
  // Without an animation nothing is recorded either, so no record claims a play that did not
  // happen.
  if (animation == nullptr) return;
  animation->Play(clip_name);
  // The direction is only recorded; Play is not told of it.
  RecordClip(clip_name, forward, WrapModeOf(clip_name), false, std::string());
}

void AnimationSaver::RecordClip(const std::string& clip_name, bool forward,
                                engine::WrapMode wrap_mode, bool keep_others,
                                const std::string& mixing_path) {
  // Recording a clip again overwrites its record and keeps its place in the list.
  AnimationPlaybackRecord::FindOrAppend(records_, clip_name)
      .Set(clip_name, forward, wrap_mode, keep_others, mixing_path);
}

void AnimationSaver::RecordClipShort(const std::string& clip_name, bool forward,
                                     engine::WrapMode wrap_mode) {
  RecordClip(clip_name, forward, wrap_mode, false, std::string());
}

// Reached through the message named RecordClipShort, which carries only a clip name. The direction
// is therefore taken as forward and the wrap mode is read from the animation.
void AnimationSaver::RecordPlayedClip(std::string clip_name) {
  RecordClipShort(clip_name, true, WrapModeOf(clip_name));
}

void AnimationSaver::RecordAndApply(const std::string& clip_name, bool forward,
                                    engine::WrapMode wrap_mode, bool keep_others,
                                    const std::string& mixing_path) {
  RecordClip(clip_name, forward, wrap_mode, keep_others, mixing_path);
  // Apply takes its own copy: the record may move when the list grows.
  AnimationPlaybackRecord record = AnimationPlaybackRecord::FindOrAppend(records_, clip_name);
  Apply(record);
}

void AnimationSaver::ForgetClip(const std::string& clip_name) {
  if (AnimationPlaybackRecord::Forget(records_, clip_name)) return;
  engine::Log::Warning(engine::Str("Animation saver: no record of clip '", clip_name, "' on '",
                                   GetGameObject()->Name(), "' to forget"),
                       this);
}

// A missing component or unknown clip gives Default, which Set records as not looping.
engine::WrapMode AnimationSaver::WrapModeOf(const std::string& clip_name) const {
  engine::Animation* animation = animation_.Get();
  engine::AnimationState* state = animation != nullptr ? animation->GetState(clip_name) : nullptr;
  return state != nullptr ? state->EffectiveWrapMode() : engine::WrapMode::Default;
}

// Restores one record: a loop is started again, while any other clip is sampled once at its
// resting end and then stopped.
void AnimationSaver::Apply(const AnimationPlaybackRecord& record) {
  engine::Animation* animation = GetAnimation();
  if (animation == nullptr) return;
  engine::AnimationState* state = animation->GetState(record.clip_name);
  if (state == nullptr) {
    engine::Log::Warning(engine::Str("Animation saver on '", GetGameObject()->Name(),
                                     "': no clip '", record.clip_name, "' to apply"),
                         this);
    return;
  }
  // Used by both branches below. With keep_others the state is switched on at full weight without
  // calling Play, so starting it leaves the other animations alone.
  auto play_or_blend = [&] {
    if (record.keep_others) {
      state->SetWeight(1.0f);
      state->SetEnabled(true);
    } else {
      animation->Play(record.clip_name);
    }
  };
  if (record.looping) {
    // A loop starts again in its recorded direction and keeps running, so it returns before the
    // sampling below. The mixing path is not used for loops.
    state->SetSpeed(record.forward ? 1.0f : -1.0f);
    state->SetWrapMode(engine::WrapMode::Loop);
    play_or_blend();
    return;
  }
  play_or_blend();
  if (!record.mixing_path.empty()) {
    // A mixing transform that is gone (changed content) is skipped; the pose still applies.
    if (engine::Transform* mixing = GetTransform()->Find(record.mixing_path)) {
      // The mixing transform is added before Sample, so the sampled pose is already limited to it.
      state->AddMixingTransform(mixing);
    } else {
      engine::Log::Warning(engine::Str("Animation saver on '", GetGameObject()->Name(),
                                       "': no transform at mixing path '", record.mixing_path,
                                       "' for clip '", record.clip_name, "'"),
                           this);
    }
  }
  // The fraction is 1 after a forward play and 0 after a backward one, so a 1.5 s clip rests at
  // 1.5 s or at 0 s.
  state->SetTime(state->Length() * record.end_fraction);
  state->SetSpeed(0.0f);
  // Sample writes the pose to the object now, without waiting for a frame. It must come after the
  // time is set and before the state is disabled and the animation stopped.
  animation->Sample();
  if (record.keep_others) state->SetEnabled(false);
  animation->Stop();
}

std::unique_ptr<SavedState> AnimationSaver::CreateSavedState() {
  return std::make_unique<AnimationSaverState>();
}

void AnimationSaver::SaveState(SavedState& state) {
  // A state of another type is left unchanged.
  if (auto* record = dynamic_cast<AnimationSaverState*>(&state)) record->records = records_;
}

void AnimationSaver::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const AnimationSaverState*>(&state);
  if (record == nullptr) return;
  // The records are taken over before the component is looked up, so they survive into the next
  // save even if there is no animation to apply them to.
  records_ = record->records;
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  // Copies: applying may not touch the list, but a clip may be gone from changed content.
  for (const AnimationPlaybackRecord& played : std::vector<AnimationPlaybackRecord>(records_))
    if (animation->GetClip(played.clip_name) != nullptr) Apply(played);
}

void AnimationSaver::RegisterType(engine::TypeBuilder<AnimationSaver>& t) {
  // No fields are registered here; the records travel only in the saved state.
  t.Base<SaveableBehaviour>()
      .Description("Common/Savers/Animation Saver")
      .Message("RecordClipShort", &AnimationSaver::RecordPlayedClip);
}

}  // namespace cindral
