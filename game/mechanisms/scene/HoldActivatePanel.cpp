/*
 * Runs a timer that rises while the control is held and falls while it is not, and poses an
 * animation clip to match. Awake looks up the components and the clip name that the later steps
 * rely on. SetHeld only changes the flag; Update then moves the timer, shows the progress and
 * calls the activation hook, in that order. An unloaded sub-level clears the activated flag and
 * the hold, so the cycle can start over.
 */
#include "game/mechanisms/scene/HoldActivatePanel.h"

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"

namespace cindral {

void HoldActivatePanel::Awake() {
  engine::GameObject* object = GetGameObject();
  canvas_ = object->GetComponentInChildren<engine::Canvas>(true);
  if (engine::Canvas* canvas = canvas_.Get()) {
    canvas->SetWorldCamera(engine::Camera::Main());
    canvas_group_ = canvas->GetComponent<engine::CanvasGroup>();
  }
  animation_ = GetComponent<engine::Animation>();
  collider_ = GetComponent<engine::Collider>();
  graphics_.clear();
  for (engine::Graphic* graphic : object->GetComponentsInChildren<engine::Graphic>(true)) {
    // Graphics on the panel's own object are left out; only those on objects below it are kept.
    if (graphic->GetGameObject() != object) graphics_.emplace_back(graphic);
  }
  // Each end is clamped by itself and the two are not put in order: 0.8 and 0.2 stay as they are
  // and play the clip backwards.
  progress_range_.x = std::clamp(progress_range_.x, 0.0f, 0.99f);
  progress_range_.y = std::clamp(progress_range_.y, 0.01f, 1.0f);
  if (CindralController* controller = CindralController::Instance())
    unloaded_ = controller->SubLevelUnloaded.Add(this, &HoldActivatePanel::OnSubLevelUnloaded);
  engine::Animation* animation = animation_.Get();
  engine::AnimationClip* clip = animation != nullptr ? animation->Clip() : nullptr;
  clip_name_ = clip != nullptr ? clip->Name() : std::string();
}

void HoldActivatePanel::OnDestroy() { unloaded_ = engine::ScopedSubscription(); }

void HoldActivatePanel::SetHeld(bool held) {
  if (held == held_) return;
  held_ = held;
  OnHeldChanged();
}

float HoldActivatePanel::Progress() const {
  return hold_time_ > 0.0f ? std::clamp(hold_timer_ / hold_time_, 0.0f, 1.0f) : 1.0f;
}

void HoldActivatePanel::Update() {
  // Once activated, the timer and the pose stay frozen until the flag is cleared.
  if (activated_) return;
  float dt = engine::Time::DeltaTime();
  if (held_) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    hold_timer_ = std::clamp(hold_timer_ + dt, 0.0f, std::max(hold_time_, 0.0f));
  } else {
    hold_timer_ = std::max(0.0f, hold_timer_ - dt);
  }
  ShowProgress();
  if (held_ && hold_timer_ >= hold_time_) OnActivated();
}

void HoldActivatePanel::ShowProgress() {
  float progress = Progress();
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr || clip_name_.empty()) return;
  engine::AnimationState* state = animation->GetState(clip_name_);
  if (state == nullptr) return;
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  // At speed 0 only the hold moves the clip. With a range of 0.2 to 0.6, half a hold gives a
  // normalized time of 0.4.
  state->SetSpeed(0.0f);
  state->SetNormalizedTime(engine::Mathf::Lerp(progress_range_.x, progress_range_.y, progress));
  animation->Sample();
}

void HoldActivatePanel::OnSubLevelUnloaded(engine::Object*, const SubLevelEventArgs&) {
  // Back from the area: the control can be used again.
  activated_ = false;
  ClearHold();
  ShowProgress();
}

void HoldActivatePanel::RegisterType(engine::TypeBuilder<HoldActivatePanel>& t) {
  using T = HoldActivatePanel;
  t.Base<engine::Behaviour>()
      .Field("ProgressRange", &T::progress_range_)
      .Field("FadeRange", &T::fade_range_)
      .Field("FieldOfView", &T::field_of_view_)
      .Field("FieldOfViewRate", &T::field_of_view_rate_)
      .Field("Graphics", &T::graphics_)
      .Field("HoldTime", &T::hold_time_);
}

}  // namespace cindral
