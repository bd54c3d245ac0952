#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// What the legacy-clip animations driven by a rotatable's angle share: the clip, its driver,
// the rate and offset that turn an angle into a time, and the state set up at start.
class RotationDrivenAnimationBase : public engine::Behaviour {
 public:
  void Start() override;

  void SetDriver(PuzzleItemRotatable* driver);
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetClipName(const std::string& name) { clip_name_ = name; }
  const std::string& ClipName() const { return clip_name_; }
  void SetRate(float degrees_per_second) { degrees_per_second_ = degrees_per_second; }
  void SetAngleOffset(float offset) { angle_offset_ = offset; }
  void SetUseAbsoluteValue(bool absolute) { use_absolute_value_ = absolute; }
  engine::AnimationState* State() const { return state_.Get(); }

 protected:
  // The shared settings, in the order every subclass registers them first.
  template <class T>
  static engine::TypeBuilder<T>& RegisterSettings(engine::TypeBuilder<T>& t) {
    using C = RotationDrivenAnimationBase;
    return t.Field("DegreesPerSecond", &C::degrees_per_second_)
        .Field("UseAbsoluteValue", &C::use_absolute_value_)
        .Field("AngleOffset", &C::angle_offset_)
        .Field("Driver", &C::driver_)
        .Field("Animation", &C::animation_)
        .Field("ClipName", &C::clip_name_);
  }

  float degrees_per_second_ = 60.0f;
  bool use_absolute_value_ = false;
  float angle_offset_ = 0.0f;
  engine::Ref<PuzzleItemRotatable> driver_;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;

  engine::Ref<engine::AnimationState> state_;
};

}  // namespace cindral
