/*
 * Gives access to one clip's playback data inside a graph, through a handle that may outlive both.
 * The accessors go through Live, so on a dead handle getters return a neutral value and setters do
 * nothing. The data is shared, so copies of a handle see each other's changes.
 */
#include "engine/anim/AnimationClipPlayable.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

detail::ClipPlayableData* AnimationClipPlayable::Live() const {
  if (!graph_.IsValid()) return nullptr;
  auto data = data_.lock();
  // The graph holds the data while it is valid, so the pointer outlives this call.
  return data != nullptr && !data->destroyed ? data.get() : nullptr;
}

bool AnimationClipPlayable::IsValid() const { return Live() != nullptr; }

AnimationClip* AnimationClipPlayable::GetAnimationClip() const {
  auto* data = Live();
  return data != nullptr ? data->clip.Get() : nullptr;
}

double AnimationClipPlayable::GetTime() const {
  auto* data = Live();
  return data != nullptr ? data->time : 0.0;
}

void AnimationClipPlayable::SetTime(double time) {
  // Comes before the validity check, so a bad time is logged even on a dead handle.
  if (!std::isfinite(time)) {
    Log::Error(Str("AnimationClipPlayable refused the time ", time));
    return;
  }
  if (auto* data = Live()) data->time = time;
}

double AnimationClipPlayable::GetDuration() const {
  auto* data = Live();
  return data != nullptr ? data->duration : 0.0;
}

void AnimationClipPlayable::SetDuration(double duration) {
  // Unlike time and speed, a duration may be infinite; IsDone then stays false at any finite time.
  if (std::isnan(duration)) {
    Log::Error("AnimationClipPlayable refused a duration that is not a number");
    return;
  }
  if (auto* data = Live()) data->duration = duration;
}

double AnimationClipPlayable::GetSpeed() const {
  auto* data = Live();
  return data != nullptr ? data->speed : 0.0;
}

void AnimationClipPlayable::SetSpeed(double speed) {
  if (!std::isfinite(speed)) {
    Log::Error(Str("AnimationClipPlayable refused the speed ", speed));
    return;
  }
  if (auto* data = Live()) data->speed = speed;
}

PlayState AnimationClipPlayable::GetPlayState() const {
  auto* data = Live();
  return data != nullptr ? data->state : PlayState::Paused;
}

void AnimationClipPlayable::SetPlayState(PlayState state) {
  if (auto* data = Live()) data->state = state;
}

bool AnimationClipPlayable::IsDone() const {
  auto* data = Live();
  // Worked out on each call, not latched: setting the time back below the duration makes the
  // playable not done again.
  return data != nullptr && data->time >= data->duration;
}

void AnimationClipPlayable::Destroy() {
  // Only marks the shared data. From then on Live gives null for this handle and its copies, while
  // the graph's list keeps its entry.
  if (auto* data = Live()) data->destroyed = true;
}

}  // namespace engine
