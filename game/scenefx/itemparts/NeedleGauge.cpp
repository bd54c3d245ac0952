/*
 * Turns a needle by easing a reading towards a target a little each frame. SetTarget stores the
 * goal and switches the component on, Update closes the distance and switches it off on arrival,
 * and PlaceNeedle turns the reading into a rotation on top of the rest pose.
 */
#include "game/scenefx/itemparts/NeedleGauge.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"

namespace cindral {

using engine::Mathf;

void NeedleGauge::Awake() {
  if (engine::Transform* needle = needle_.Get()) rest_rotation_ = needle->LocalRotation();
  SetEnabled(false);
}

void NeedleGauge::SetTarget(float value) {
  // NaN must not get in: it would spread into value_, and the arrival test would stay false, so
  // the gauge would run on.
  if (!std::isfinite(value)) {
    engine::Log::Warning("A gauge was given a target that is not a number; it keeps its own", this);
    return;
  }
  target_ = value;
  if (value != 0.0f) {
    if (engine::AudioClip* clip = clip_.Get())
      GameUtils::PlayOneShotAt(clip, AmbientAudioManager::EffectsGroup(),
                               GetTransform()->Position(), 1.0f);
  }
  // A non-zero target switches the gauge on even if the needle is already there; the next Update
  // then switches it off again.
  if (value != 0.0f || std::fabs(value_ - target_) > kArrived) SetEnabled(true);
}

void NeedleGauge::Update() {
  // At rate 2 and a frame of 0.1 s the needle covers 0.2 of what is left: 0 to 0.2 to 0.36 for a
  // target of 1. The clamp keeps a long frame from overshooting.
  value_ = Mathf::Lerp(value_, target_, Mathf::Clamp01(rate_ * engine::Time::DeltaTime()));
  if (std::fabs(value_ - target_) <= kArrived) {
    value_ = target_;
    SetEnabled(false);
  }
  PlaceNeedle();
}

void NeedleGauge::PlaceNeedle() {
  engine::Transform* needle = needle_.Get();
  if (needle == nullptr) return;
  float angle = Mathf::LerpUnclamped(empty_angle_, full_angle_, value_);
  // Built from the rest pose each time, not from the last pose, so rounding does not pile up. A
  // reading of 0.25 between 0 and 180 degrees turns it by 45.
  needle->SetLocalRotation(rest_rotation_ * engine::Quaternion::AngleAxis(angle, axis_));
}

void NeedleGauge::RegisterType(engine::TypeBuilder<NeedleGauge>& t) {
  t.Base<engine::Behaviour>()
      .Field("needle", &NeedleGauge::needle_)
      .Field("axis", &NeedleGauge::axis_)
      .Field("emptyAngle", &NeedleGauge::empty_angle_)
      .Field("fullAngle", &NeedleGauge::full_angle_)
      .Field("rate", &NeedleGauge::rate_)
      .Field("clip", &NeedleGauge::clip_)
      .Message("SetTarget", &NeedleGauge::SetTarget);
}

}  // namespace cindral
