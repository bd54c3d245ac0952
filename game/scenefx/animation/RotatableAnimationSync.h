#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Poses a legacy animation at the time a rotatable item's total angle gives. Nothing is driven
// until the first Resync, which picks a whole number of double turns to add so that the angle
// read stays within about two turns.
class RotatableAnimationSync : public SaveableBehaviour {
 public:
  // The whole double turns to add to a total angle: keeps total + offset in about 0..720.
  // Non-finite angles give 0.
  static float OffsetFor(float total_angle);

  void Start() override;
  void Update() override;

  void Resync();
  bool Active() const { return active_; }
  float AngleOffset() const { return angle_offset_; }

  void SetRotatable(PuzzleItemRotatable* rotatable) { rotatable_ = rotatable; }
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }
  void SetDegreesPerSecond(float degrees) { degrees_per_second_ = degrees; }

  static void RegisterType(engine::TypeBuilder<RotatableAnimationSync>& t);

 private:
  float degrees_per_second_ = 288.0f;
  engine::Ref<PuzzleItemRotatable> rotatable_;
  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  float angle_offset_ = 0.0f;
  bool active_ = false;
  engine::Ref<engine::AnimationState> state_;
  bool rate_logged_ = false;
};

}  // namespace cindral
