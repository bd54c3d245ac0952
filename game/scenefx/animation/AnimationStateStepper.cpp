/*
 * Turns each change of the driver into trail points and hands them to a line renderer. Start looks
 * up the clip's state and subscribes, after which the work happens in OnDriverChanged. That
 * handler appends sampled in-between positions and the present one, then trims from the front by
 * RemovalCount. The position and clip time left by one call are where the next segment begins.
 */
#include "game/scenefx/animation/AnimationStateStepper.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace cindral {

void AnimationStateStepper::Start() {
  if (engine::Animation* animation = animation_.Get()) state_ = animation->GetState(clip_name_);
  RotationDrivenAnimation* driver = driver_.Get();
  if (driver == nullptr) {
    engine::Log::Error("Trail: there is no driver to follow", this);
    return;
  }
  changed_ = driver->Changed.Add(this, &AnimationStateStepper::OnDriverChanged);
}

void AnimationStateStepper::OnDestroy() { changed_.Reset(); }

int AnimationStateStepper::RemovalCount(int length, int fewest, int most, float factor,
                                        bool plain_count) {
  float low = static_cast<float>(fewest);
  float high = static_cast<float>(most);
  // The count rises linearly up to a length of 200 and stays flat beyond it. With 5 and 50, a
  // length of 40 gives 5 + 45 * 0.2 = 14.
  float grown = engine::Mathf::Lerp(low, high, engine::Mathf::Clamp01(length / 200.0f));
  int n = engine::Mathf::RoundToInt(engine::Mathf::Clamp(grown, low, high));
  if (plain_count) return n;
  return engine::Mathf::RoundToInt(static_cast<float>(n == 0 ? 1 : n) * factor);
}

void AnimationStateStepper::OnDriverChanged(engine::Object* /*sender*/,
                                            const engine::EventArgs& /*args*/) {
  engine::Transform* transform = GetTransform();
  engine::AnimationState* state = state_.Get();
  engine::Animation* animation = animation_.Get();
  bool added = false;
  engine::Vector3 position = transform->Position();
  if (engine::Vector3::Distance(position, last_position_) > minimum_move_) {
    if (state != nullptr && animation != nullptr) {
      float time = state->Time();
      // The divisor is one more than the substeps, so the end time itself is never sampled here:
      // two substeps land at 1/3 and 2/3 of the way.
      for (int k = 1; k <= substeps_; ++k) {
        state->SetEnabled(true);
        state->SetWeight(1.0f);
        state->SetTime(engine::Mathf::Lerp(previous_time_, time,
                                           static_cast<float>(k) / (substeps_ + 1)));
        animation->Sample();
        engine::Vector3 between = transform->Position();
        if (between != position) trail_.push_back(between);
      }
      // Sampling moved the object, so the driver's time is put back and sampled again before
      // anything else reads the pose.
      state->SetTime(time);
      animation->Sample();
      state->SetEnabled(false);
    }
    trail_.push_back(position);
    added = true;
  }
  int length = static_cast<int>(trail_.size());
  // The count can exceed the trail, as with a short trail under a large factor; the clamp keeps
  // the erase range valid.
  int remove = std::clamp(
      RemovalCount(length, fewest_removed_, most_removed_, removal_factor_, plain_count_), 0,
      length);
  trail_.erase(trail_.begin(), trail_.begin() + remove);
  if (added || remove > 0) {
    if (engine::LineRenderer* line = line_.Get()) {
      line->SetPositionCount(static_cast<int>(trail_.size()));
      line->SetPositions(trail_);
    }
  }
  // Updated even when nothing was added, so the next fill-in starts from this call's time.
  if (state != nullptr) previous_time_ = state->Time();
  last_position_ = transform->Position();
}

void AnimationStateStepper::RegisterType(engine::TypeBuilder<AnimationStateStepper>& t) {
  using C = AnimationStateStepper;
  t.Base<engine::Behaviour>()
      .Field("driver", &C::driver_)
      .Field("line", &C::line_)
      .Field("animation", &C::animation_)
      .Field("clipName", &C::clip_name_)
      .Field("minimumMove", &C::minimum_move_)
      .Field("substeps", &C::substeps_)
      .Field("fewestRemoved", &C::fewest_removed_)
      .Field("mostRemoved", &C::most_removed_)
      .Field("removalFactor", &C::removal_factor_)
      .Field("plainCount", &C::plain_count_);
}

}  // namespace cindral
