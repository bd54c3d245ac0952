/*
 * Keeps the playback values of one clip and the flags that must change with them. A new time or a
 * switch to enabled marks the state fresh, while a new weight or a switch to disabled cancels a
 * fade. The length is read from the clip at each call, so a state whose clip is gone has length 0.
 * FadeTo with a positive duration only records the target and rate; the weight does not move here.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Values from scripts and files that are not finite are refused with an error.
bool Finite(const AnimationState& state, const char* what, float value) {
  if (std::isfinite(value)) return true;
  Log::Error(Str("Animation state '", state.Name(), "' refused the ", what, " ", value), &state);
  return false;
}

}  // namespace

AnimationState::AnimationState(Animation* owner, AnimationClip* clip, std::string name)
    : Object(std::move(name)), owner_(owner), clip_(clip) {}

AnimationState::~AnimationState() = default;

float AnimationState::Length() const {
  const AnimationClip* clip = clip_.Get();
  return clip != nullptr ? clip->Length() : 0.0f;
}

void AnimationState::SetTime(float time) {
  if (!Finite(*this, "time", time)) return;
  time_ = time;
  fresh_ = true;
  // Drops a pending stop, so a time set after the end was reached is not rewound.
  ending_ = false;
}

float AnimationState::NormalizedTime() const {
  float length = Length();
  return length > 0.0f ? time_ / length : 0.0f;
}

// At length 0 a finite input gives time 0, and an infinite one gives NaN, which SetTime refuses.
void AnimationState::SetNormalizedTime(float normalized) { SetTime(normalized * Length()); }

void AnimationState::SetSpeed(float speed) {
  if (!Finite(*this, "speed", speed)) return;
  speed_ = speed;
}

float AnimationState::NormalizedSpeed() const {
  float length = Length();
  return length > 0.0f ? speed_ / length : 0.0f;
}

void AnimationState::SetNormalizedSpeed(float speed) { SetSpeed(speed * Length()); }

void AnimationState::SetWeight(float weight) {
  if (!Finite(*this, "weight", weight)) return;
  weight_ = weight;
  fading_ = false;
}

void AnimationState::SetEnabled(bool enabled) {
  // Only a change from off to on counts as a start; enabling a running state again must not make
  // it fresh.
  if (enabled && !enabled_) fresh_ = true;
  enabled_ = enabled;
  if (!enabled) fading_ = false;
}

WrapMode AnimationState::EffectiveWrapMode() const {
  if (wrap_mode_ != WrapMode::Default) return wrap_mode_;
  const AnimationClip* clip = clip_.Get();
  if (clip != nullptr && clip->GetWrapMode() != WrapMode::Default) return clip->GetWrapMode();
  WrapMode component = owner_ != nullptr ? owner_->GetWrapMode() : WrapMode::Default;
  return component != WrapMode::Default ? component : WrapMode::Once;
}

void AnimationState::AddMixingTransform(Transform* transform, bool recursive) {
  if (transform == nullptr) {
    Log::Error(Str("Animation state '", Name(), "' was given no mixing transform"), this);
    return;
  }
  for (auto& m : mixing_) {
    if (m.transform == transform) {
      m.recursive = recursive;
      return;
    }
  }
  mixing_.push_back({transform, recursive});
}

void AnimationState::RemoveMixingTransform(Transform* transform) {
  std::erase_if(mixing_, [transform](const Mixing& m) { return m.transform == transform; });
}

bool AnimationState::Mixes(const AnimationBinding& binding) const {
  if (mixing_.empty()) return true;
  const Transform* owner = binding.OwnerTransform();
  if (owner == nullptr) return false;
  for (const auto& m : mixing_) {
    const Transform* t = m.transform.Get();
    // A dead entry matches nothing but still keeps the list non-empty, so a state whose mixing
    // transforms are all gone animates nothing, not the whole object.
    if (t == nullptr) continue;
    if (owner == t || (m.recursive && owner->IsChildOf(t))) return true;
  }
  return false;
}

void AnimationState::FadeTo(float target, float seconds, bool stop_when_faded) {
  if (!std::isfinite(seconds) || seconds <= 0.0f) {
    weight_ = target;
    fading_ = false;
    if (stop_when_faded && target <= 0.0f) {
      Rewind();
      enabled_ = false;
    }
    return;
  }
  fading_ = true;
  fade_target_ = target;
  // The rate ignores the distance to the target: 0.5 seconds gives 2 per second whether the target
  // is 0.6 or 1.
  fade_rate_ = 1.0f / seconds;
  stop_when_faded_ = stop_when_faded;
}

void AnimationState::Rewind() {
  time_ = 0.0f;
  fresh_ = true;
  ending_ = false;
}

void AnimationState::Retire() {
  enabled_ = false;
  fading_ = false;
  MarkDestroyed();
}

}  // namespace engine
