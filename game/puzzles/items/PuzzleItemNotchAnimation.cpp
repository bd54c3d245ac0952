/*
 * Poses an animation from the positions of three sliders instead of from running time. Start
 * caches the state of the animation's clip; each Update then averages the three progress values,
 * eases shown_ towards the result, writes it into that state and samples it, and last checks for
 * the solve. The clip must be assigned before Start, because without a cached state Update returns
 * early and neither poses nor solves.
 */
#include "game/puzzles/items/PuzzleItemNotchAnimation.h"

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void PuzzleItemNotchAnimation::SetSliders(PuzzleItemSlider* a, PuzzleItemNotchedSlider* notched,
                                          PuzzleItemSlider* b) {
  slider_a_ = a;
  notched_slider_ = notched;
  slider_b_ = b;
}

void PuzzleItemNotchAnimation::Start() {
  PuzzleItem::Start();
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  if (engine::AnimationClip* clip = animation->Clip()) state_ = animation->GetState(clip->Name());
}

// An offset of half the travel counts as 1, and a negative offset gives a negative share. This
// runs every frame, so travel_logged_ limits the warning to one.
float PuzzleItemNotchAnimation::NotchedTerm(const PuzzleItemNotchedSlider& notched) {
  const float travel = notched.Travel();
  if (travel > 0.0f) return 2.0f * notched.GetSlideOffset() / travel;
  if (!travel_logged_) {
    travel_logged_ = true;
    engine::Log::Warning("The notched slider watched by " + GetGameObject()->Path() +
                             " has no travel; its share of the progress is 0",
                         this);
  }
  return 0.0f;
}

void PuzzleItemNotchAnimation::Update() {
  const float dt = engine::Time::DeltaTime();
  PuzzleItemSlider* a = slider_a_.Get();
  PuzzleItemNotchedSlider* notched = notched_slider_.Get();
  PuzzleItemSlider* b = slider_b_.Get();
  engine::Animation* animation = animation_.Get();
  engine::AnimationState* state = state_.Get();
  // A frame without elapsed time is skipped whole, which keeps a zero step out of SmoothDamp and
  // also puts off the solve check.
  if (dt <= 0.0f || a == nullptr || notched == nullptr || b == nullptr || animation == nullptr ||
      state == nullptr)
    return;
  // Not restarted once solved, or the Stop at the end of this method would be undone on the next
  // frame.
  if (!animation->IsPlaying() && !IsSolved()) animation->Play();
  const float p = (a->NormalisedPosition() + b->NormalisedPosition() + NotchedTerm(*notched)) / 3.0f;
  float q = p;
  if (!IsSolved()) {
    // With a bias of 0.2, an average of 0.5 aims at 0.45 and a full 1 aims at 0.9 + 0.2 = 1.1.
    // After the solve the plain average is used, so the pose settles back to 1.
    q = p * (1.0f - 0.5f * unsolved_bias_);
    if (p >= 1.0f) q += unsolved_bias_;
  }
  shown_ = engine::Mathf::SmoothDamp(shown_, q, shown_velocity_, smooth_time_,
                                     engine::Mathf::Infinity, dt);
  // Full progress lands at the middle of the clip. The zero speed keeps playback from advancing
  // the pose by itself.
  state->SetNormalizedTime(shown_ * 0.5f);
  state->SetSpeed(0.0f);
  animation->Sample();
  // Waits for the player to let go of all three, even when they already stand at their solved
  // positions.
  if (!IsSolved() && a->IsSolved() && notched->IsSolved() && b->IsSolved() && !a->IsTouched() &&
      !notched->IsTouched() && !b->IsTouched())
    ItemSolved();
  if (IsSolved() && shown_ < 0.001f && animation->IsPlaying()) animation->Stop();
}

void PuzzleItemNotchAnimation::RegisterType(engine::TypeBuilder<PuzzleItemNotchAnimation>& t) {
  using C = PuzzleItemNotchAnimation;
  t.Base<PuzzleItem>()
      .Field("SliderA", &C::slider_a_)
      .Field("NotchedSlider", &C::notched_slider_)
      .Field("SliderB", &C::slider_b_)
      .Field("Animation", &C::animation_)
      .Field("SmoothTime", &C::smooth_time_)
      .Field("UnsolvedBias", &C::unsolved_bias_);
}

}  // namespace cindral
