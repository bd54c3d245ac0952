/*
 * Listens to the pause manager from Start to OnDestroy, recording the animation's states at each
 * pause and restarting the recorded ones on resume. If there is no pause manager at Start, nothing
 * is subscribed and the component stays idle.
 */
#include "game/scenefx/animation/AnimationPauseResume.h"

#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/PauseManager.h"

namespace cindral {

void AnimationPauseResume::Start() {
  animation_ = GetComponent<engine::Animation>();
  records_.Reset(animation_.Get());
  if (PauseManager* pause = PauseManager::Instance()) {
    paused_ = pause->Paused.Add(this, &AnimationPauseResume::OnPaused);
    resumed_ = pause->Resumed.Add(this, &AnimationPauseResume::OnResumed);
  }
}

void AnimationPauseResume::OnDestroy() {
  paused_ = {};
  resumed_ = {};
}

void AnimationPauseResume::OnPaused(engine::Object*, const engine::EventArgs&) {
  records_.Capture(
      animation_.Get(), [](engine::AnimationState& state, bool playing, StateRecord& record) {
        // A state that is not playing gets a blank record, which clears what an earlier pause left
        // and keeps it from starting on resume.
        record = playing ? StateRecord{true, state.Time(), state.Speed()} : StateRecord{};
      });
}

void AnimationPauseResume::OnResumed(engine::Object*, const engine::EventArgs&) {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  for (const auto& [name, record] : records_.All()) {
    if (!record.playing) continue;
    engine::AnimationState* state = animation->GetState(name);
    if (state == nullptr) continue;
    // Time and speed are put back before Play, whatever changed them during the pause.
    state->SetTime(record.time);
    state->SetSpeed(record.speed);
    animation->Play(name);
  }
}

void AnimationPauseResume::RegisterType(engine::TypeBuilder<AnimationPauseResume>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
