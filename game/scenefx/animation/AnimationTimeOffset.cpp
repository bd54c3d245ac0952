/*
 * Copies a named animation state's time into a field and writes it back on request, looking the
 * state up afresh on each call.
 */
#include "game/scenefx/animation/AnimationTimeOffset.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"

namespace cindral {

namespace {

// Null stands for a missing animation component as well as an unknown state, so callers need one
// check.
engine::AnimationState* StateOf(engine::Behaviour& owner, const std::string& name) {
  auto* animation = owner.GetComponent<engine::Animation>();
  return animation != nullptr ? animation->GetState(name) : nullptr;
}

}  // namespace

void AnimationTimeOffset::CaptureTime() {
  // When the state is missing, the time stored earlier is kept.
  if (engine::AnimationState* state = StateOf(*this, animation_name_)) time_ = state->Time();
}

void AnimationTimeOffset::ApplyTime() {
  // Only the time is written; whether the state is enabled and its weight stay as they were.
  if (engine::AnimationState* state = StateOf(*this, animation_name_)) state->SetTime(time_);
}

void AnimationTimeOffset::RegisterType(engine::TypeBuilder<AnimationTimeOffset>& t) {
  t.Base<engine::Behaviour>()
      .Field("AnimationName", &AnimationTimeOffset::animation_name_)
      .Field("Time", &AnimationTimeOffset::time_)
      .Message("CaptureTime", &AnimationTimeOffset::CaptureTime)
      .Message("ApplyTime", &AnimationTimeOffset::ApplyTime);
}

}  // namespace cindral
