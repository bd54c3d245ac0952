/*
 * Holds a clip's curves and events and poses an object from them at a given time. SampleAnimation
 * does it in one go: BindCurves resolves the curves below the root, SampleBound wraps the time and
 * hands each bound value to a pose, and the pose is finished last. A caller that samples often can
 * keep the bindings and call SampleBound itself. Bindings and curves are matched by index, so a
 * kept list belongs to the curve order it was made from.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationBinding.h"
#include "engine/anim/AnimationPose.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {

AnimationClip::AnimationClip() = default;
AnimationClip::AnimationClip(std::string name, float length) : Object(std::move(name)) {
  SetLength(length);
}
AnimationClip::~AnimationClip() = default;

float AnimationClip::Length() const {
  // A length of its own wins even when keys or events lie beyond it. Otherwise the latest one
  // counts, and a clip with neither lasts 0 seconds.
  if (length_ > 0.0f) return length_;
  float end = 0.0f;
  for (const auto& c : curves_) {
    if (!c.curve.Keys().empty()) end = std::max(end, c.curve.Keys().back().time);
  }
  for (const auto& e : events_) end = std::max(end, e.time);
  return end;
}

void AnimationClip::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Warning(Str("Animation clip '", Name(), "' was given a bad length ", seconds,
                     "; using 0"),
                 this);
    seconds = 0.0f;
  }
  length_ = seconds;
}

void AnimationClip::SetCurve(const std::string& path, const std::string& type,
                             const std::string& property, const AnimationCurve& curve) {
  for (auto& c : curves_) {
    // Replacing in place keeps the curve's index, so bindings made earlier still line up with it.
    if (c.path == path && c.type == type && c.property == property) {
      c.curve = curve;
      return;
    }
  }
  curves_.push_back({path, type, property, curve});
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  events_.push_back(event);
  SortEvents();
}

void AnimationClip::SetEvents(std::vector<AnimationEvent> events) {
  events_ = std::move(events);
  SortEvents();
}

void AnimationClip::SortEvents() {
  for (auto& e : events_) {
    // A NaN has to go before the sort, because it breaks the ordering that std::stable_sort
    // requires.
    if (!std::isfinite(e.time)) {
      Log::Warning(Str("Animation clip '", Name(), "' has an event '", e.function_name,
                       "' at a bad time; using 0"),
                   this);
      e.time = 0.0f;
    }
  }
  // Events at the same time keep the order in which they were added.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::WrapTime(float time, float length, WrapMode mode) {
  // Also keeps fmod from dividing by zero, which would give NaN.
  if (length <= 0.0f) return 0.0f;
  switch (mode) {
    case WrapMode::Loop: {
      float t = std::fmod(time, length);
      // fmod keeps the sign of the time: with length 1, -0.25 stays -0.25 and becomes 0.75 here.
      if (t < 0.0f) t += length;
      // The end of a loop shows the end, not the start again.
      if (t == 0.0f && time > 0.0f) return length;
      return t;
    }
    case WrapMode::PingPong: {
      float period = 2.0f * length;
      float t = std::fmod(time, period);
      if (t < 0.0f) t += period;
      // The second half of the period runs backwards: with length 1, time 1.25 poses at 0.75.
      return t <= length ? t : period - t;
    }
    default:
      return std::clamp(time, 0.0f, length);
  }
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
  if (root == nullptr || root->IsDestroyed()) {
    Log::Error(Str("Animation clip '", Name(), "' was sampled on no object"), this);
    return;
  }
  if (!std::isfinite(time)) {
    Log::Error(Str("Animation clip '", Name(), "' was sampled at a bad time"), this);
    return;
  }
  std::vector<AnimationBinding> bindings;
  BindCurves(root, bindings);
  AnimationPose pose;
  SampleBound(bindings, time, pose);
  pose.Finish();
}

void AnimationClip::BindCurves(GameObject* root, std::vector<AnimationBinding>& out) const {
  out.clear();
  for (const auto& c : curves_) {
    // An unbound curve still takes its place in the list, or the later indexes would shift.
    out.push_back(AnimationBinding::Bind(root, c));
    if (!out.back().IsBound()) {
      Log::Warning(Str("Animation clip '", Name(), "' has a curve bound to nothing on '",
                       root != nullptr ? root->Name() : std::string(), "': ", DescribeCurve(c)),
                   this);
    }
  }
}

void AnimationClip::SampleBound(const std::vector<AnimationBinding>& bindings, float time,
                                AnimationPose& pose) const {
  if (!std::isfinite(time)) return;
  float t = WrapTime(time, Length(), wrap_mode_);
  for (size_t i = 0; i < curves_.size() && i < bindings.size(); ++i) {
    // Checked again at each sample, since a target may have been destroyed after binding.
    if (bindings[i].IsBound()) pose.Write(bindings[i], curves_[i].curve.Evaluate(t));
  }
}

void AnimationClip::RegisterType(TypeBuilder<AnimationClip>& t) {
  // Length is saved as stored, not as Length() derives it: a clip of length 0 whose last key is at
  // 2 saves 0 and goes on following its keys. Loaded events pass through SetEvents and so end up
  // sorted.
  t.Property("name", &Object::Name, &Object::SetName)
      .Property("length", &AnimationClip::StoredLength, &AnimationClip::SetLength)
      .Field("frameRate", &AnimationClip::frame_rate_)
      .Field("wrapMode", &AnimationClip::wrap_mode_)
      .Field("curves", &AnimationClip::curves_)
      .Property("events", &AnimationClip::Events, &AnimationClip::SetEvents);
}

}  // namespace engine
