/*
 * Turns a held control into an area change. Press and Release set the held state, and each change
 * adjusts the area's preload until the hold completes. Activation then starts a coroutine that
 * sets off the one-time effects, asks for the scene if it is not ready, and advances the machines,
 * the camera zoom and a timer frame by frame. It ends when the controller is told to enter the
 * area, or when the controller is gone.
 */
#include "game/mechanisms/scene/AreaEntrySpinUp.h"

#include <algorithm>

#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/mechanisms/scene/PostEffectTransition.h"

namespace cindral {

// Covers a share of the remaining gap each frame, so the speed changes quickly at first and then
// levels off: from 0 towards 1 at rate 2 and a 0.02 s frame it goes to 0.04, then 0.0784. Without
// an animation or a state of that name it does nothing.
void AnimationSpeedRamp::Step(const std::string& state_name) const {
  engine::Animation* anim = animation.Get();
  engine::AnimationState* state = anim != nullptr ? anim->GetState(state_name) : nullptr;
  if (state == nullptr) return;
  state->SetSpeed(
      engine::Mathf::Lerp(state->Speed(), target_speed, rate * engine::Time::DeltaTime()));
}

void AnimationSpeedRamp::RegisterStruct(engine::StructBuilder<AnimationSpeedRamp>& b) {
  b.Field("Animation", &AnimationSpeedRamp::animation)
      .Field("TargetSpeed", &AnimationSpeedRamp::target_speed)
      .Field("Rate", &AnimationSpeedRamp::rate);
}

void AreaEntrySpinUp::Press() {
  // Repeated pointer-down events are dropped, so SetHeld is called only for a real change.
  if (!Held()) SetHeld(true);
}

void AreaEntrySpinUp::Release() {
  if (Held()) SetHeld(false);
}

void AreaEntrySpinUp::OnHeldChanged() {
  // After activation the area is on its way in, so letting go must no longer lower its preload
  // priority.
  if (Activated()) return;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Error(engine::Str(GetGameObject()->Path(),
                                   ": no game controller to preload the area '", area_scene_, "'"),
                       this);
    return;
  }
  // The flag is false while the control is held and true once it is let go, which marks the
  // low-priority request.
  controller->RequestSubLevelPreload(area_scene_, !Held());
}

void AreaEntrySpinUp::OnActivated() {
  StartCoroutine(SpinUp());
  SetActivated(true);
}

engine::Coroutine AreaEntrySpinUp::SpinUp() {
  spinning_ = true;
  for (const AnimationSpeedRamp& ramp : speed_ramps_) {
    engine::Animation* animation = ramp.animation.Get();
    if (animation == nullptr) continue;
    // Stopped before it plays, so that the ramp starts from standstill.
    if (engine::AnimationState* state = animation->GetState(spin_clip_)) state->SetSpeed(0.0f);
    animation->Play();
  }
  if (FadeManager* fade = FadeManager::EnsureInstance())
    fade->Flash(engine::Color::White(), kFlashTime);
  CindralController* controller = CindralController::Instance();
  CameraController* driver = controller != nullptr ? controller->ActiveCameraController() : nullptr;
  if (driver != nullptr) driver->hold_field_of_view = true;
  if (PostEffectTransition* transition =
          controller != nullptr ? controller->TransitionEffect() : nullptr) {
    transition->RunTransition(static_cast<int>(TransitionType::kEaseIn), engine::AnimationCurve(),
                              transition_amount_.x, transition_second_amount_, transition_speed_);
  }
  // The preload only makes the area's assets resident; its scene must be streaming too before
  // it can ever be ready, or the machines would spin for good.
  if (controller != nullptr && !controller->IsSubLevelSceneReady(area_scene_))
    controller->LoadSubLevel(area_scene_);
  spin_timer_ = 0.0f;

  for (;;) {
    // Looked up each frame: the controller may go with its scene while the machines spin.
    controller = CindralController::Instance();
    if (controller == nullptr) {
      engine::Log::Error(engine::Str(GetGameObject()->Path(),
                                     ": the game controller went during the spin-up"),
                         this);
      break;
    }
    // Both conditions must hold: with a minimum of 1 s, a scene ready after 0.4 s still waits for
    // the full second, and one ready after 3 s is entered then. There is no upper limit on the
    // wait.
    if (spin_timer_ >= min_spin_time_ && controller->IsSubLevelSceneReady(area_scene_)) {
      ClearHold();
      controller->EnterSubLevelBlack(area_scene_, kEntryFadeTime);
      break;
    }
    float dt = engine::Time::DeltaTime();
    // Advanced after the check above, so a minimum of 0 with a ready scene enters the area without
    // spinning for a single frame.
    spin_timer_ += dt;
    for (const AnimationSpeedRamp& ramp : speed_ramps_) ramp.Step(spin_clip_);
    // The driver multiplies the rate by the frame time again: rate x dt squared per frame.
    if (CameraController* active = controller->ActiveCameraController())
      active->UpdateFieldOfViewZoom(TargetFieldOfView(), FieldOfViewRate() * dt);
    co_await engine::NextFrame{};
  }
  // Both ways out of the loop end here, so Spinning() also turns false when the controller is
  // lost.
  spinning_ = false;
}

void AreaEntrySpinUp::RegisterType(engine::TypeBuilder<AreaEntrySpinUp>& t) {
  using T = AreaEntrySpinUp;
  t.Base<HoldActivatePanel>()
      .Field("AreaScene", &T::area_scene_)
      .Field("SpinClip", &T::spin_clip_)
      .Field("SpeedRamps", &T::speed_ramps_)
      .Field("TransitionAmount", &T::transition_amount_)
      .Field("TransitionSpeed", &T::transition_speed_)
      .Field("TransitionSecondAmount", &T::transition_second_amount_)
      .Field("MinSpinTime", &T::min_spin_time_)
      .Message("Press", &T::Press)
      .Message("Release", &T::Release);
}

}  // namespace cindral
