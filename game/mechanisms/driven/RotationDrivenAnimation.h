#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Holds a legacy clip at the time its driver's angle gives and poses it at once; Changed is
// raised on every update that has a driver and a state, moved or not (listeners step from it).
class RotationDrivenAnimation : public engine::Behaviour {
 public:
  engine::Event<> Changed;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void SetDriver(PuzzleItemRotatable* driver);
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetClipName(const std::string& name) { clip_name_ = name; }
  const std::string& ClipName() const { return clip_name_; }
  void SetRate(float degrees_per_second) { degrees_per_second_ = degrees_per_second; }
  void SetAngleOffset(float offset) { angle_offset_ = offset; }
  void SetUseAbsoluteValue(bool absolute) { use_absolute_value_ = absolute; }
  void SetInvert(bool invert) { invert_ = invert; }
  void SetUseWrappedAngle(bool wrapped) { use_wrapped_angle_ = wrapped; }
  engine::AnimationState* State() const { return state_.Get(); }

  static void RegisterType(engine::TypeBuilder<RotationDrivenAnimation>& t);

 private:
  float degrees_per_second_ = 60.0f;
  bool use_absolute_value_ = false;
  float angle_offset_ = 0.0f;
  engine::Ref<PuzzleItemRotatable> driver_;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  bool invert_ = false;
  bool use_wrapped_angle_ = false;

  engine::Ref<engine::AnimationState> state_;
};

}  // namespace cindral
