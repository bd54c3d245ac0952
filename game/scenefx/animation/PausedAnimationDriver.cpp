/*
 * Advances an object's animation by unscaled time during a pause. Start makes an empty record for
 * each state and subscribes to the pause events; OnPaused enables the component and notes which
 * states are playing. Update then moves those states by hand and samples once, until OnResumed
 * disables the component again.
 */
#include "game/scenefx/animation/PausedAnimationDriver.h"

#include "engine/anim/AnimationState.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/frontend/PauseManager.h"

namespace cindral {

void PausedAnimationDriver::Start() {
  started_ = true;
  animation_ = GetComponent<engine::Animation>();
  // This has to come before any capture, since Capture fills only records that already exist.
  records_.Reset(animation_.Get());
  PauseManager* pause = PauseManager::Instance();
  if (pause == nullptr) return;
  paused_ = pause->Paused.Add(this, &PausedAnimationDriver::OnPaused);
  resumed_ = pause->Resumed.Add(this, &PausedAnimationDriver::OnResumed);
  // An object started in the middle of a pause has missed the event, so the handler is called
  // directly.
  if (pause->IsPaused()) {
    OnPaused(nullptr, {});
  } else {
    SetEnabled(false);
  }
}

void PausedAnimationDriver::OnEnable() {
  // Before the first start there is nothing recorded yet; Start decides then.
  if (!started_) return;
  PauseManager* pause = PauseManager::Instance();
  engine::Animation* animation = animation_.Get();
  if (pause == nullptr || !pause->IsPaused() || animation == nullptr ||
      !animation->PlayAutomatically())
    return;
  animation->Play();
  // Recorded after Play, so that the clip just started counts as playing and Update advances it.
  RecordStates();
}

void PausedAnimationDriver::OnDestroy() {
  paused_ = {};
  resumed_ = {};
}

void PausedAnimationDriver::OnPaused(engine::Object*, const engine::EventArgs&) {
  SetEnabled(true);
  RecordStates();
}

void PausedAnimationDriver::RecordStates() {
  records_.Capture(
      animation_.Get(), [](engine::AnimationState& state, bool playing, StateRecord& record) {
        // A state that is not playing gets a blank record, which clears what an earlier pause left
        // in it.
        record = playing ? StateRecord{true, state.Weight(), state.Speed()} : StateRecord{};
      });
}

void PausedAnimationDriver::OnResumed(engine::Object*, const engine::EventArgs&) {
  SetEnabled(false);
}

void PausedAnimationDriver::Update() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  float dt = engine::Time::UnscaledDeltaTime();
  for (const auto& [name, record] : records_.All()) {
    if (!record.playing) continue;
    engine::AnimationState* state = animation->GetState(name);
    if (state == nullptr) continue;
    state->SetWeight(record.weight);
    state->SetEnabled(true);
    state->SetTime(state->Time() + dt * state->Speed());
    // Holds a finished state at its end: a 2 second clip pushed to 2.1 has normalized time 1.05,
    // which becomes 1.
    state->SetNormalizedTime(engine::Mathf::Clamp01(state->NormalizedTime()));
  }
  animation->Sample();
}

void PausedAnimationDriver::RegisterType(engine::TypeBuilder<PausedAnimationDriver>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
