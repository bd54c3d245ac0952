/*
 * Turns the followed panel's alpha into three numbers, a master and one weight per backdrop, and
 * shows each backdrop at master times weight. SetTarget chooses what is followed, and Update moves
 * the numbers each frame. A running solo fade-out takes precedence over the target and leaves the
 * weights untouched.
 */
#include "game/frontend/CanvasGroupTween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace cindral {

void CanvasGroupTween::SetTarget(engine::CanvasGroup* group, engine::CanvasGroup* fallback,
                                 bool animate) {
  // No group leaves the present target and weights as they are, even when a jump is asked for.
  if (!group) return;
  target_in_b_ = Contains(list_b_, group);
  target_known_ = target_in_b_ || Contains(list_a_, group);
  target_ = target_known_ ? group : fallback;
  if (!animate) JumpWeights();
}

void CanvasGroupTween::SetAlphaImmediate(float seconds) {
  // Zero is accepted: Update then never enters its hold branch, so nothing is divided by a zero
  // duration.
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    engine::Log::Error("CanvasGroupTween: bad fade-out time; the backdrop is left as it is", this);
    return;
  }
  hold_timer_ = hold_duration_ = seconds;
}

// The lists are consulted only in SetTarget, so new lists take effect from the next target on.
void CanvasGroupTween::SetLists(std::vector<engine::Ref<engine::CanvasGroup>> list_a,
                                std::vector<engine::Ref<engine::CanvasGroup>> list_b) {
  list_a_ = std::move(list_a);
  list_b_ = std::move(list_b);
}

void CanvasGroupTween::SetBackdrops(engine::CanvasGroup* of_a, engine::CanvasGroup* of_b) {
  backdrop_of_a_ = of_a;
  backdrop_of_b_ = of_b;
}

void CanvasGroupTween::OnEnable() {
  if (!backdrop_of_a_ || !backdrop_of_b_)
    engine::Log::Error("CanvasGroupTween: a backdrop is missing; it is not faded", this);
  if (target_known_) {
    JumpWeights();
  } else {
    master_ = weight_of_a_ = weight_of_b_ = 0.0f;
  }
  ShowWeights();
}

void CanvasGroupTween::Update() {
  if (hold_timer_ > 0.0f) {
    // Counts down in unscaled time. Of 2 s, 0.5 s gone leaves 1.5 / 2 = 0.75; the clamp makes the
    // last frame show exactly 0.
    hold_timer_ = std::max(hold_timer_ - engine::Time::UnscaledDeltaTime(), 0.0f);
    master_ = 1.0f;
    SetAlphaOf(backdrop_of_b_, hold_timer_ / hold_duration_);
    SetAlphaOf(backdrop_of_a_, 0.0f);
    return;
  }
  if (!target_) return;
  float alpha = target_->Alpha();
  if (target_known_) {
    if (target_in_b_) {
      // The maximum keeps the weight from falling if the panel's alpha dips. The first backdrop
      // stays at full weight until this one reaches 1, then drops out in a single frame.
      weight_of_b_ = std::max(weight_of_b_, alpha);
      weight_of_a_ = weight_of_b_ >= 1.0f ? 0.0f : 1.0f;
    } else {
      weight_of_a_ = std::max(weight_of_a_, alpha);
      // In this direction the two weights always add up to 1: at 0.3 for the first, the second has
      // 0.7.
      weight_of_b_ = 1.0f - weight_of_a_;
    }
    master_ = std::max(master_, alpha);
    ShowWeights();
    return;
  }
  master_ = std::min(master_, alpha);
  // Capping each backdrop by its own present alpha keeps one that is already hidden from being
  // raised to the master.
  SetAlphaOf(backdrop_of_a_, std::min(master_, AlphaOf(backdrop_of_a_)));
  SetAlphaOf(backdrop_of_b_, std::min(master_, AlphaOf(backdrop_of_b_)));
  // The alphas now showing become the weights from which a later listed panel carries on.
  weight_of_a_ = AlphaOf(backdrop_of_a_);
  weight_of_b_ = AlphaOf(backdrop_of_b_);
}

bool CanvasGroupTween::Contains(const std::vector<engine::Ref<engine::CanvasGroup>>& list,
                                const engine::CanvasGroup* group) {
  return std::any_of(list.begin(), list.end(),
                     [group](const auto& ref) { return ref.Get() == group; });
}

void CanvasGroupTween::JumpWeights() {
  if (target_known_) {
    master_ = 1.0f;
    weight_of_b_ = target_in_b_ ? 1.0f : 0.0f;
    weight_of_a_ = 1.0f - weight_of_b_;
  } else {
    // A master of 0 hides both backdrops whatever the weights are.
    master_ = 0.0f;
    weight_of_a_ = 0.0f;
    weight_of_b_ = 1.0f;
  }
}

void CanvasGroupTween::ShowWeights() {
  SetAlphaOf(backdrop_of_b_, master_ * weight_of_b_);
  SetAlphaOf(backdrop_of_a_, master_ * weight_of_a_);
}

// A missing backdrop counts as hidden, so it contributes a weight of 0.
float CanvasGroupTween::AlphaOf(const engine::Ref<engine::CanvasGroup>& group) {
  return group ? group->Alpha() : 0.0f;
}

void CanvasGroupTween::SetAlphaOf(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

void CanvasGroupTween::RegisterType(engine::TypeBuilder<CanvasGroupTween>& t) {
  t.Base<engine::Behaviour>()
      .Field("listA", &CanvasGroupTween::list_a_)
      .Field("listB", &CanvasGroupTween::list_b_)
      .Field("backdropOfA", &CanvasGroupTween::backdrop_of_a_)
      .Field("backdropOfB", &CanvasGroupTween::backdrop_of_b_)
      .Field("master", &CanvasGroupTween::master_)
      .Field("weightOfA", &CanvasGroupTween::weight_of_a_)
      .Field("weightOfB", &CanvasGroupTween::weight_of_b_)
      .Field("target", &CanvasGroupTween::target_)
      .Field("targetKnown", &CanvasGroupTween::target_known_)
      .Field("targetInB", &CanvasGroupTween::target_in_b_)
      .Field("holdTimer", &CanvasGroupTween::hold_timer_)
      .Field("holdDuration", &CanvasGroupTween::hold_duration_);
}

}  // namespace cindral
