#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Poses a legacy clip at the time its driver's angle gives only when that time moves (or after
// each enable); between samples the state is disabled and takes no part in blending.
class RotationDrivenAnimationOnChange : public engine::Behaviour {
 public:
  void Start() override;
  void OnEnable() override { resample_ = true; }
  void Update() override;

  void SetDriver(PuzzleItemRotatable* driver);
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetClipName(const std::string& name) { clip_name_ = name; }
  void SetRate(float degrees_per_second) { degrees_per_second_ = degrees_per_second; }
  void SetAngleOffset(float offset) { angle_offset_ = offset; }
  void SetUseAbsoluteValue(bool absolute) { use_absolute_value_ = absolute; }
  engine::AnimationState* State() const { return state_.Get(); }

  static void RegisterType(engine::TypeBuilder<RotationDrivenAnimationOnChange>& t);

 private:
  float degrees_per_second_ = 60.0f;
  bool use_absolute_value_ = false;
  float angle_offset_ = 0.0f;
  engine::Ref<PuzzleItemRotatable> driver_;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;

  engine::Ref<engine::AnimationState> state_;
  bool resample_ = true;
};

}  // namespace cindral
