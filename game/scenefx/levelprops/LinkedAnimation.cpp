/*
 * Exchanges one clip's pose with the blackboard as a normalised time under the link's key. A push
 * reads the time from the animation state and divides it by the clip length; a pull multiplies it
 * back and samples the clip without leaving it playing. Both directions share time_ and
 * clip_name_, and the state is found by that name. The wake must have cached the animation first,
 * since without it nothing is written or posed.
 */
#include "game/scenefx/levelprops/LinkedAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral {

// The animation and its clip name are in place before the base class's wake runs. With no clip the
// name stays empty, and State() then returns null.
void LinkedAnimation::Awake() {
  animation_ = GetComponent<engine::Animation>();
  if (engine::Animation* animation = animation_.Get()) {
    if (engine::AnimationClip* clip = animation->Clip()) clip_name_ = clip->Name();
  } else {
    engine::Log::Error(
        engine::Str("The linked animation ", GetGameObject()->Name(), " has no animation"), this);
  }
  CrossSceneLink::Awake();
}

void LinkedAnimation::Update() {
  // The pull comes first, so a link that does both writes back the pose it has just read. The
  // other way round it would overwrite the stored pose with its own before reading it.
  if (follow_) Pull();
  if (lead_) Push();
}

// Looked up by name on each call, because a pull may have changed clip_name_.
engine::AnimationState* LinkedAnimation::State() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr || clip_name_.empty()) return nullptr;
  return animation->GetState(clip_name_);
}

float LinkedAnimation::ClipLength() {
  engine::AnimationState* state = State();
  return state != nullptr ? state->Length() : 0.0f;
}

void LinkedAnimation::WriteToBlackboard() {
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  engine::Animation* animation = animation_.Get();
  if (blackboard == nullptr || animation == nullptr) return;
  engine::AnimationState* state = State();
  // Without a state time_ keeps its last value, but the length is then 0 and the stored time is 0.
  // With one, 1 s into a 2 s clip is stored as 0.5.
  if (state != nullptr) time_ = state->Time();
  float length = ClipLength();
  blackboard->Set(Key(), kIsPlayingKey, engine::Variant(animation->IsPlaying()));
  blackboard->Set(Key(), kClipNameKey, engine::Variant(clip_name_));
  blackboard->Set(Key(), kNormalizedTimeKey, engine::Variant(length > 0.0f ? time_ / length : 0.0f));
}

void LinkedAnimation::ReadFromBlackboard() {
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  if (blackboard == nullptr) return;
  // The name is replaced before State() and ClipLength() use it, so the stored fraction is scaled
  // by the stored clip's length: 0.5 of a 2 s clip gives 1 s. With no fraction stored, the state's
  // own normalised time is the fallback.
  clip_name_ = blackboard->GetValue<std::string>(Key(), kClipNameKey, clip_name_);
  engine::AnimationState* state = State();
  float current = state != nullptr ? state->NormalizedTime() : 0.0f;
  time_ = ClipLength() * blackboard->GetValue<float>(Key(), kNormalizedTimeKey, current);
  Sample(false);
}

void LinkedAnimation::Sample(bool push) {
  engine::AnimationState* state = State();
  if (state == nullptr) {
    engine::Log::Warning(engine::Str("The linked animation ", GetGameObject()->Name(),
                                     " has no clip named '", clip_name_, "' to sample"),
                         this);
    return;
  }
  state->SetTime(time_);
  // Enabled at full weight just for the one sample and disabled again afterwards, so that the clip
  // is posed but not left playing.
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  animation_->Sample();
  state->SetEnabled(false);
  if (push) Push();
}

void LinkedAnimation::SetPosition(bool lead, int position) {
  float length = ClipLength();
  switch (position) {
    case kStart:
      time_ = 0.0f;
      break;
    case kMiddle:
      time_ = length * 0.5f;
      break;
    case kEnd:
      // Just before the end, so that a clamped clip shows its last pose.
      time_ = length - 0.01f;
      break;
    // An unlisted value leaves time_ alone, but it is not kKeep, so the clip is still sampled at
    // that time.
    default:
      break;
  }
  // Uses the lead flag from before this call: the call that first turns leading on poses without
  // pushing, and the next one pushes.
  if (position != kKeep) Sample(lead_);
  lead_ = lead;
}

// Does not start or stop the animation itself, and a pull does not read this flag. A later push
// replaces it with what the animation reports.
void LinkedAnimation::SetPlaying(bool playing) {
  if (ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance())
    blackboard->Set(Key(), kIsPlayingKey, engine::Variant(playing));
}

void LinkedAnimation::RegisterType(engine::TypeBuilder<LinkedAnimation>& t) {
  t.Base<CrossSceneLink>()
      .Field("followEachFrame", &LinkedAnimation::follow_)
      .Field("leadEachFrame", &LinkedAnimation::lead_)
      .Message("SetPlaying", &LinkedAnimation::SetPlaying);
}

}  // namespace cindral
