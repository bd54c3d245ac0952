/*
 * Opens and closes the canvas by moving a timer between 0 and the open time and posing the clip at
 * the matching fraction. SetOpen only flips the flag and calls the hook; Update then moves the
 * timer, poses the clip, takes or gives back the camera lock and switches the child behaviours.
 * Awake has to come first, because it finds the graphic, the clip name and the children that
 * Update works on. OnAreaLeft bypasses the timer and closes in one go, while OnDisable gives back
 * the camera lock and leaves the open flag alone.
 */
#include "game/playeraids/AnimatedWorldCanvas.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/CindralController.h"

namespace cindral {

void AnimatedWorldCanvas::Awake() {
  canvas_ = GetComponentInChildren<engine::Canvas>(true);
  if (engine::Canvas* canvas = canvas_.Get()) {
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas_group_ = canvas->GetComponent<engine::CanvasGroup>();
  }
  graphic_ = GetComponentInChildren<engine::Graphic>(true);
  child_behaviours_.clear();
  for (engine::Behaviour* behaviour :
       GetGameObject()->GetComponentsInChildren<engine::Behaviour>(true)) {
    // Never itself: closed, it would switch off its own update and could not open again.
    if (behaviour == this || behaviour == graphic_.Get()) continue;
    child_behaviours_.emplace_back(behaviour);
  }
  // Each component is clamped by itself: (1, 0) becomes (0.99, 0.01).
  range_.x = std::clamp(range_.x, 0.0f, 0.99f);
  range_.y = std::clamp(range_.y, 0.01f, 1.0f);
  // The subscription is tried only here; without a controller at this moment, leaving an area does
  // not close the canvas.
  if (CindralController* controller = CindralController::Instance())
    area_left_ = controller->SubLevelUnloaded.Add(this, &AnimatedWorldCanvas::OnAreaLeft);
  animation_ = GetComponent<engine::Animation>();
  if (engine::Animation* animation = animation_.Get()) {
    if (engine::AnimationClip* clip = animation->Clip()) clip_name_ = clip->Name();
  }
  if (clip_name_.empty()) {
    engine::Log::Warning(engine::Str("The world canvas ", GetGameObject()->Name(),
                                     " has no animation clip; it opens without posing"),
                         this);
  }
}

// With an open time of 1.5 and the timer at 0.75 this gives 0.5. The negated test sends zero,
// negative and NaN open times to the flag alone, which avoids dividing by zero.
float AnimatedWorldCanvas::Fraction() const {
  if (!(open_time_ > 0.0f)) return open_ ? 1.0f : 0.0f;
  return timer_ / open_time_;
}

// A missing animation or clip counts as length 0, so Update then asks for time 0.
float AnimatedWorldCanvas::ClipLength() const {
  engine::Animation* animation = animation_.Get();
  engine::AnimationClip* clip = animation != nullptr ? animation->GetClip(clip_name_) : nullptr;
  return clip != nullptr ? clip->Length() : 0.0f;
}

void AnimatedWorldCanvas::Update() {
  engine::Graphic* graphic = graphic_.Get();
  if (halted_ || graphic == nullptr) return;
  float dt = engine::Time::DeltaTime();
  // std::clamp needs its upper bound at or above the lower one, so a negative open time is taken
  // as 0.
  float open_time = std::max(open_time_, 0.0f);
  if (open_) {
    timer_ = std::clamp(timer_ + dt, 0.0f, open_time);
    ForbidCameraDrag();
    // Tested after the timer has moved and before the pose, so the hook already runs in the frame
    // that reaches the end.
    if (open_time - timer_ <= 0.0f) OnFullyOpen();
    SampleAt(ClipLength() * Fraction());
  } else {
    timer_ = std::clamp(timer_ - dt, 0.0f, open_time);
    SampleAt(ClipLength() * Fraction());
    ReleaseCameraDrag();
    engine::Transform* transform = graphic->GetTransform();
    // Moves by a share of the distance still left, so it slows down as it nears the target: with
    // an open time of 1.5 and a frame of 1/60 s the share is 0.025. An open time of 0 makes the
    // share 0 and leaves the scale as it is.
    transform->SetLocalScale(engine::Vector3::Lerp(
        transform->LocalScale(), engine::Vector3::One() * closed_scale_, open_time * dt));
  }
  // Read after the timer has moved, so the children go off in the very frame the close completes.
  // They are set on every update, which overrides an enabled state given to them elsewhere.
  bool children_on = Fraction() > 0.0f;
  for (const auto& entry : child_behaviours_) {
    if (engine::Behaviour* behaviour = entry.Get()) behaviour->SetEnabled(children_on);
  }
}

void AnimatedWorldCanvas::OnDisable() {
  // A canvas switched off while open must not leave the camera locked.
  ReleaseCameraDrag();
}

void AnimatedWorldCanvas::ForbidCameraDrag() {
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return;
  controller->SetAllowCameraDrag(false);
  holds_camera_drag_ = true;
}

void AnimatedWorldCanvas::ReleaseCameraDrag() {
  // Only a lock of its own: a closed canvas must not free the camera another one holds.
  if (!holds_camera_drag_) return;
  // Cleared before anything can return, so another canvas that releases later does not find a
  // stale hold here.
  holds_camera_drag_ = false;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) return;
  // The search runs only when a held lock is given back, not in every closed frame.
  for (const AnimatedWorldCanvas* other : engine::FindObjectsOfType<AnimatedWorldCanvas>(true)) {
    if (other != this && other->holds_camera_drag_) return;
  }
  controller->SetAllowCameraDrag(true);
}

// Repeating the current state does not call the hook again. The timer is kept, so a canvas
// reversed at 0.6 s of 1.5 closes in 0.6 s.
void AnimatedWorldCanvas::SetOpen(bool open) {
  if (open == open_) return;
  open_ = open;
  OnOpenChanged();
}

void AnimatedWorldCanvas::ResetScale() {
  if (engine::Graphic* graphic = graphic_.Get())
    graphic->GetTransform()->SetLocalScale(engine::Vector3::One() * closed_scale_);
  halted_ = false;
}

// The state is enabled just around the sample and left disabled, so the pose follows the time
// passed in.
void AnimatedWorldCanvas::SampleAt(float time) {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr || clip_name_.empty()) return;
  engine::AnimationState* state = animation->GetState(clip_name_);
  if (state == nullptr) return;
  state->SetEnabled(true);
  state->SetTime(time);
  animation->Sample();
  state->SetWeight(1.0f);
  state->SetEnabled(false);
}

// Works on a halted canvas too, since nothing here waits for Update; ResetScale also lifts the
// halt. SetOpen comes first, so the hook runs if the canvas was open.
void AnimatedWorldCanvas::OnAreaLeft(engine::Object*, const SubLevelEventArgs&) {
  SetOpen(false);
  timer_ = 0.0f;
  SampleAt(0.0f);
  ResetScale();
  for (const auto& entry : child_behaviours_) {
    if (engine::Behaviour* behaviour = entry.Get()) behaviour->SetEnabled(false);
  }
  ReleaseCameraDrag();
}

void AnimatedWorldCanvas::RegisterType(engine::TypeBuilder<AnimatedWorldCanvas>& t) {
  t.Base<engine::Behaviour>()
      .Field("range", &AnimatedWorldCanvas::range_)
      .Field("closedScale", &AnimatedWorldCanvas::closed_scale_)
      .Field("secondScale", &AnimatedWorldCanvas::second_scale_)
      .Field("sizeRange", &AnimatedWorldCanvas::size_range_)
      .Field("factor", &AnimatedWorldCanvas::factor_)
      .Field("openTime", &AnimatedWorldCanvas::open_time_)
      .Message("SetOpen", &AnimatedWorldCanvas::SetOpen)
      .Message("ResetScale", &AnimatedWorldCanvas::ResetScale);
}

}  // namespace cindral
