/*
 * Converts a rotatable's total angle to a clip time and poses the animation there. Resync picks an
 * offset from the angle at that moment and switches the component on; Update then adds that same
 * offset each frame, so later turning moves the clip on without a jump. The state's own speed is
 * zero, which leaves Update as the source of its time.
 */
#include "game/scenefx/animation/RotatableAnimationSync.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

float RotatableAnimationSync::OffsetFor(float total_angle) {
  if (!std::isfinite(total_angle)) return 0.0f;
  double turns = std::fabs(static_cast<double>(total_angle) / 360.0);
  // The fewest double turns (at least one) that reach the angle back from below zero, or that
  // bring it down to within two turns from above.
  double doubles;
  if (total_angle < 0.0f) {
    // For -721 degrees the turns are just over 2, so half of them rounds up to 2 double turns and
    // the offset is 1440.
    doubles = std::max(1.0, std::ceil(turns / 2.0));
    return static_cast<float>(doubles * 720.0);
  }
  if (turns < 2.0) return 0.0f;
  // At exactly 720 the ceiling is 0, and the minimum of one brings the angle down to 0. At 1980
  // the 5.5 turns give 1.75, rounded up to 2, so the offset is -1440 and 540 remains.
  doubles = std::max(1.0, std::ceil((turns - 2.0) / 2.0));
  return static_cast<float>(-doubles * 720.0);
}

void RotatableAnimationSync::Start() {
  engine::Animation* animation = animation_.Get();
  if (animation == nullptr) return;
  // Without a configured name the animation's default clip is used.
  if (clip_name_.empty() && animation->Clip() != nullptr) clip_name_ = animation->Clip()->Name();
  state_ = animation->GetState(clip_name_);
  if (engine::AnimationState* state = state_.Get()) state->SetSpeed(0.0f);
}

void RotatableAnimationSync::Resync() {
  PuzzleItemRotatable* rotatable = rotatable_.Get();
  if (rotatable == nullptr) {
    engine::Log::Error("Animation sync: there is no rotatable to resynchronise with", this);
    return;
  }
  float total = rotatable->TotalAngle();
  if (!std::isfinite(total)) {
    engine::Log::Error(engine::Str("Animation sync: a total angle of ", total, " is ignored"),
                       this);
    return;
  }
  angle_offset_ = OffsetFor(total);
  active_ = true;
}

void RotatableAnimationSync::Update() {
  PuzzleItemRotatable* rotatable = rotatable_.Get();
  engine::AnimationState* state = state_.Get();
  engine::Animation* animation = animation_.Get();
  if (!active_ || rotatable == nullptr || state == nullptr || animation == nullptr) return;
  // Zero would divide by zero below; NaN passes the first test and is caught by the second.
  if (!(degrees_per_second_ != 0.0f) || !std::isfinite(degrees_per_second_)) {
    if (!rate_logged_) {
      rate_logged_ = true;
      engine::Log::Error(engine::Str("Animation sync: ", degrees_per_second_,
                                     " degrees a second cannot drive the clip"),
                         this);
    }
    return;
  }
  // With 540 degrees left and 288 degrees a second, the clip stands at 1.875 seconds.
  float time = (rotatable->TotalAngle() + angle_offset_) / degrees_per_second_;
  if (!std::isfinite(time)) return;
  // A pose within a millisecond is left alone, but a state that has been disabled is posed again
  // even at the same time.
  if (std::fabs(state->Time() - time) < 0.001f && state->Enabled()) return;
  state->SetTime(time);
  state->SetEnabled(true);
  state->SetWeight(1.0f);
  animation->Sample();
}

void RotatableAnimationSync::RegisterType(engine::TypeBuilder<RotatableAnimationSync>& t) {
  using C = RotatableAnimationSync;
  // The offset and the active flag are saved together, since either one alone would pose the clip
  // at a wrong time or not at all.
  t.Base<SaveableBehaviour>()
      .Field("degreesPerSecond", &C::degrees_per_second_)
      .Field("rotatable", &C::rotatable_)
      .Field("animation", &C::animation_)
      .Field("clipName", &C::clip_name_)
      .SaveField("angleOffset", &C::angle_offset_)
      .SaveField("active", &C::active_)
      .Message("Resync", &C::Resync);
}

}  // namespace cindral
