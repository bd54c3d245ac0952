/*
 * Poses an animator from the driver's angle through a playable that is kept paused, so its time
 * comes from the angle and not from the clock. Start builds the graph and the playable, enabling
 * and disabling play and stop the graph, and OnDestroy releases both. Without a clip nothing is
 * built and updates do nothing.
 */
#include "game/mechanisms/driven/RotationDrivenAnimationPlayable.h"

#include <cmath>

#include "engine/anim/AnimationPlayableUtilities.h"
#include "engine/math/Mathf.h"
#include "game/core/MathUtil.h"
#include "game/mechanisms/driven/DriverAngle.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral {

void RotationDrivenAnimationPlayable::Start() {
  engine::AnimationClip* clip = clip_.Get();
  if (clip == nullptr) return;
  playable_ = engine::AnimationPlayableUtilities::PlayClip(animator_.Get(), clip, graph_);
  if (!playable_.IsValid()) return;
  playable_.SetDuration(clip->Length());
  playable_.SetTime(0.0);
  playable_.Pause();
}

void RotationDrivenAnimationPlayable::OnEnable() {
  // The graph is built in Start, so an enable before that finds it invalid and skips it.
  if (clip_.Get() != nullptr && graph_.IsValid()) graph_.Play();
}

void RotationDrivenAnimationPlayable::OnDisable() {
  if (clip_.Get() != nullptr) graph_.Stop();
}

void RotationDrivenAnimationPlayable::OnDestroy() {
  if (graph_.IsValid()) graph_.Destroy();
  // Tested after the graph is destroyed, so a playable that went with it is not destroyed a second
  // time.
  if (playable_.IsValid()) playable_.Destroy();
}

void RotationDrivenAnimationPlayable::Update() {
  if (driver_.Get() != nullptr && clip_.Get() != nullptr) Evaluate();
}

void RotationDrivenAnimationPlayable::Evaluate() {
  PuzzleItemRotatable* driver = driver_.Get();
  engine::AnimationClip* clip = clip_.Get();
  // Checks the driver and clip itself instead of relying on Update, and also covers a playable
  // that Start could not make.
  if (driver == nullptr || clip == nullptr || !playable_.IsValid()) return;
  std::optional<float> t = DriverAngle::ClipTime(driver->TotalAngle(), angle_offset_,
                                                 use_absolute_value_, degrees_per_second_, invert_);
  if (!t) return;
  // Angles beyond the clip hold its first or last pose: for a clip of length 2, a time of 2.5
  // becomes 2 and -1 becomes 0.
  float time = engine::Mathf::Clamp(*t, 0.0f, clip->Length());
  if (MathUtil::ApproxEqual(static_cast<float>(playable_.GetTime()), time, 0.001f) &&
      playable_.GetPlayState() == engine::PlayState::Playing) {
    return;
  }
  playable_.SetTime(time);
  playable_.Pause();
}

void RotationDrivenAnimationPlayable::SetDriver(PuzzleItemRotatable* driver) { driver_ = driver; }

void RotationDrivenAnimationPlayable::RegisterType(
    engine::TypeBuilder<RotationDrivenAnimationPlayable>& t) {
  using C = RotationDrivenAnimationPlayable;
  t.Base<engine::Behaviour>()
      .Field("DegreesPerSecond", &C::degrees_per_second_)
      .Field("UseAbsoluteValue", &C::use_absolute_value_)
      .Field("AngleOffset", &C::angle_offset_)
      .Field("Animator", &C::animator_)
      .Field("Driver", &C::driver_)
      .Field("Clip", &C::clip_)
      .Field("Invert", &C::invert_);
}

}  // namespace cindral
