/*
 * Turns an object towards one of two rotations, chosen each frame from the speed and touch of a
 * slider. Start must run first, since it takes the rotation found then as the resting one and
 * derives the tilted one from it.
 */
#include "game/scenefx/itemparts/SliderTilt.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/GameUtils.h"

namespace cindral {

using engine::Quaternion;

namespace {

void PlayOnce(engine::AudioClip* clip) {
  if (clip != nullptr) GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
}

}  // namespace

void SliderTilt::Start() {
  rest_rotation_ = GetTransform()->LocalRotation();
  // The axis is given in the object's own space; the resting rotation carries it into the parent's
  // space, where the tilt is applied on the left.
  tilted_rotation_ = Quaternion::AngleAxis(tilt_angle_, rest_rotation_ * axis_) * rest_rotation_;
  if (slider_.Get() == nullptr) engine::Log::Error("SliderTilt: no slider; it never tilts", this);
}

void SliderTilt::Update() {
  PuzzleItemSlider* slider = slider_.Get();
  if (slider == nullptr) return;
  // A slider that is held still or drawn back under the finger meets neither branch, so the last
  // state stays until release.
  if (slider->GetSpeedAlongAxis() > 0.05f) {
    if (!tilted_)
      PlayOnce(start_sound_.Get() != nullptr ? start_sound_.Get() : return_sound_.Get());
    tilted_ = true;
  } else if (!slider->IsTouched()) {
    if (tilted_) PlayOnce(return_sound_.Get());
    tilted_ = false;
  }
  engine::Transform* transform = GetTransform();
  // At the default 90 degrees per second, a tilt of 20 degrees takes about 0.22 seconds.
  transform->SetLocalRotation(Quaternion::RotateTowards(transform->LocalRotation(),
                                                        tilted_ ? tilted_rotation_ : rest_rotation_,
                                                        turn_speed_ * engine::Time::DeltaTime()));
}

void SliderTilt::RegisterType(engine::TypeBuilder<SliderTilt>& t) {
  using C = SliderTilt;
  t.Base<engine::Behaviour>()
      .Field("slider", &C::slider_)
      .Field("axis", &C::axis_)
      .Field("tiltAngle", &C::tilt_angle_)
      .Field("turnSpeed", &C::turn_speed_)
      .Field("startSound", &C::start_sound_)
      .Field("returnSound", &C::return_sound_);
}

}  // namespace cindral
