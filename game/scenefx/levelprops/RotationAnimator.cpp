/*
 * Steps a looping gesture through moving, holding and gap phases, with t_ running from 0 to 1 in
 * each. Update advances the phase and ApplyPose turns the progress into a pose measured from the
 * one captured at the start. The running flag drives both the enabled state and the visibility
 * under the type's key; FollowSavedKey carries a change of that key back into the flag. The gap
 * hides the object under a second key, so the two reasons for hiding do not disturb each other.
 */
#include "game/scenefx/levelprops/RotationAnimator.h"

#include <algorithm>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {

void RotationAnimator::Awake() {
  VisibilityController::RegisterKey(typeid(RotationAnimator), true);
  // The gap key's name can be set per object, so it is registered here too; RegisterType knows
  // only the default name.
  VisibilityController::RegisterKeyName(gap_key_, false);
}

void RotationAnimator::Start() {
  visibility_ = GetComponent<VisibilityController>();
  if (!visibility_) {
    engine::Log::Error("The rotation animator's object has no visibility controller", this);
  } else {
    visibility_->VisibilityChanged.Add(this, &RotationAnimator::FollowSavedKey);
  }
  started_ = true;
  // A SetRunning that came before the start holds.
  SetEnabled(running_);
  // If this raises VisibilityChanged, FollowSavedKey finds the key equal to running_ and returns.
  SetVisibleForType(running_);
  engine::Transform* transform = GetTransform();
  // Captured once and never updated by the loop, so each pose is computed from the same base and
  // no error builds up from loop to loop.
  start_position_ = transform->LocalPosition();
  start_rotation_ = transform->LocalRotation();
}

// A change under the gap key may also arrive here, but only the type's key is compared, so the
// hidden gap does not stop the loop. The visibility is not written back, because it already has
// the wanted value.
void RotationAnimator::FollowSavedKey(engine::Object*, const VisibilityChangedArgs&) {
  VisibilityController* visibility = visibility_.Get();
  if (visibility == nullptr || !started_) return;
  bool shown = visibility->IsVisibleForSource(typeid(RotationAnimator));
  if (shown == running_) return;
  running_ = shown;
  SetEnabled(shown);
}

void RotationAnimator::SetRunning(bool running) {
  if (running == running_) return;
  // Stored before the visibility changes below, so that FollowSavedKey sees no difference and does
  // not act a second time. Phase and progress are left alone: stopped in the gap, the object stays
  // hidden under the gap key until it runs again and the gap ends.
  running_ = running;
  // The start applies the flag; before it there is nothing to show or freeze yet.
  if (!started_) return;
  SetEnabled(running);
  SetVisibleForType(running);
}

void RotationAnimator::Update() {
  float dt = engine::Time::DeltaTime();
  switch (phase_) {
    case kMoving:
      // At a speed of 4 and a frame of 1/64 s each step adds 1/16, so a loop takes 16 frames. The
      // clamp returns exactly 1 at the end, which makes the equality test below reliable.
      t_ = std::clamp(t_ + dt * speed_, 0.0f, 1.0f);
      ApplyPose(t_);
      if (t_ == 1.0f) {
        t_ = 0.0f;
        // With neither a hold nor a gap the phase stays kMoving, and the next frame starts the
        // loop over from 0.
        if (hold_time_ > 0.0f) {
          phase_ = kHolding;
        } else if (gap_time_ > 0.0f) {
          phase_ = kGap;
          SetVisibleForGap(false);
        }
      }
      break;
    case kHolding:
      // This phase is entered only with a hold time above 0. A hold of 0.125 s at 1/64 s per frame
      // lasts 8 frames.
      t_ = std::clamp(t_ + dt / hold_time_, 0.0f, 1.0f);
      ApplyPose(1.0f);
      if (t_ == 1.0f) {
        t_ = 0.0f;
        phase_ = kGap;
        SetVisibleForGap(false);
      }
      break;
    case kGap:
      // A gap of 0 after a hold lasts one frame.
      t_ = gap_time_ > 0.0f ? std::clamp(t_ + dt / gap_time_, 0.0f, 1.0f) : 1.0f;
      // The object goes back to its start pose while hidden, so the jump from the end pose is not
      // seen.
      ApplyPose(0.0f);
      if (t_ == 1.0f) {
        t_ = 0.0f;
        phase_ = kMoving;
        SetVisibleForGap(true);
      }
      break;
    default:
      phase_ = kMoving;
      break;
  }
}

void RotationAnimator::ApplyPose(float p) {
  engine::Transform* transform = GetTransform();
  switch (mode_) {
    case kSpin:
      // A quarter of the progress turns it by 360 * 0.25 = 90 degrees.
      transform->SetLocalRotation(start_rotation_ *
                                  engine::Quaternion::AngleAxis(360.0f * p, axis_));
      break;
    case kSlide: {
      offset_ = slide_distance_ * p;
      if (offset_ > slide_distance_) offset_ = 0.0f;
      // Along the object's own axis, as it is turned now.
      transform->SetLocalPosition(start_position_ + (transform->LocalRotation() * axis_) * offset_);
      break;
    }
    case kSwing:
      // Swings one way only, from the start rotation to the full angle: 20 degrees at a progress
      // of 0.25 gives 5. The next loop starts from the start rotation again, without a swing back.
      offset_ = swing_angle_ * p;
      if (offset_ > swing_angle_) offset_ = 0.0f;
      transform->SetLocalRotation(start_rotation_ * engine::Quaternion::AngleAxis(offset_, axis_));
      break;
    default:  // blink, or an unknown mode: no movement
      break;
  }
}

void RotationAnimator::SetVisibleForType(bool visible) {
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisible(visible, typeid(RotationAnimator));
}

void RotationAnimator::SetVisibleForGap(bool visible) {
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisibleForKey(visible, gap_key_);
}

void RotationAnimator::RegisterType(engine::TypeBuilder<RotationAnimator>& t) {
  // Registered with the type as well as in the wake, so that the keys are known before any
  // animator has woken.
  VisibilityController::RegisterKey(typeid(RotationAnimator), true);
  VisibilityController::RegisterKeyName(kDefaultGapKey, false);
  t.Base<engine::Behaviour>()
      .Field("mode", &RotationAnimator::mode_)
      .Field("axis", &RotationAnimator::axis_)
      .Field("slideDistance", &RotationAnimator::slide_distance_)
      .Field("speed", &RotationAnimator::speed_)
      .Field("swingAngle", &RotationAnimator::swing_angle_)
      .Field("holdTime", &RotationAnimator::hold_time_)
      .Field("gapTime", &RotationAnimator::gap_time_)
      .Field("gapKeyName", &RotationAnimator::gap_key_)
      .Message("SetRunning", &RotationAnimator::SetRunning);
}

}  // namespace cindral
