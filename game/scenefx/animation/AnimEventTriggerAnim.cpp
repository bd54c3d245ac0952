/*
 * Turns a named animation event into a clip started on another Animation. The name selects an
 * entry, the entry's direction guard is asked about this object's own animation, and the target
 * must have the clip. Then the play is recorded with the target's saver, if it has one, and the
 * clip is started at the entry's speed.
 */
#include "game/scenefx/animation/AnimEventTriggerAnim.h"

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/animation/AnimationDirectionGuard.h"

namespace cindral {

const TriggerEntry* AnimEventTriggerAnim::Find(const std::string& name) const {
  for (const TriggerEntry& entry : triggers_)
    if (entry.name == name) return &entry;
  return nullptr;
}

void AnimEventTriggerAnim::Trigger(std::string name) {
  const TriggerEntry* entry = Find(name);
  if (entry == nullptr) {
    engine::Log::Error(engine::Str("AnimEventTriggerAnim on '", GetGameObject()->Name(),
                                   "' has no trigger named '", name, "'"),
                       this);
    return;
  }
  auto* own = GetGameObject()->GetComponent<engine::Animation>();
  // The guard judges the animation on this object, not the target's. The sign of the entry's speed
  // plays no part in it.
  bool allowed = entry->reverse_only ? AnimationDirectionGuard::ReverseAllowed(own)
                                     : AnimationDirectionGuard::ForwardAllowed(own);
  if (!allowed) return;
  engine::Animation* target = entry->target.Get();
  if (target == nullptr || target->GetClip(entry->clip_name) == nullptr) return;
  // Copied: the handlers below may change the list.
  const std::string clip = entry->clip_name;
  const float speed = entry->speed;
  const bool stop_all = entry->stop_all;
  // Recorded as forward only for a speed above zero, so -2 and 0 are both stored as not forward.
  if (auto* saver = target->GetGameObject()->GetComponent<AnimationSaver>())
    saver->RecordClipShort(clip, speed > 0.0f, engine::WrapMode::Once);
  engine::AnimationState* state = target->GetState(clip);
  if (state == nullptr) return;
  state->SetSpeed(speed);
  if (stop_all) target->Play(engine::PlayMode::StopAll);
  // A backward play has to begin at the end, since at time 0 it would have nothing left to run. A
  // clip 2 seconds long at speed -2 starts at time 2 and needs one second.
  if (speed < 0.0f) state->SetTime(state->Length());
  target->Play(clip);
}

void AnimEventTriggerAnim::RegisterType(engine::TypeBuilder<AnimEventTriggerAnim>& t) {
  t.Base<engine::Behaviour>()
      .Field("Triggers", &AnimEventTriggerAnim::triggers_)
      .Message("Trigger", &AnimEventTriggerAnim::Trigger);
}

}  // namespace cindral
