#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipPlayable.h"
#include "engine/anim/Animator.h"
#include "engine/anim/PlayableGraph.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class PuzzleItemRotatable;

// Holds a clip played on an animator through a playable graph at the time its driver's total
// angle gives, clamped to the clip. The page viewer sets the driver and calls Evaluate itself.
class RotationDrivenAnimationPlayable : public engine::Behaviour {
 public:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  // Writes the clip time for the driver's angle now.
  void Evaluate();

  void SetDriver(PuzzleItemRotatable* driver);
  void SetAnimator(engine::Animator* animator) { animator_ = animator; }
  void SetClip(engine::AnimationClip* clip) { clip_ = clip; }
  void SetRate(float degrees_per_second) { degrees_per_second_ = degrees_per_second; }
  void SetAngleOffset(float offset) { angle_offset_ = offset; }
  void SetUseAbsoluteValue(bool absolute) { use_absolute_value_ = absolute; }
  void SetInvert(bool invert) { invert_ = invert; }
  const engine::AnimationClipPlayable& Playable() const { return playable_; }
  const engine::PlayableGraph& Graph() const { return graph_; }

  static void RegisterType(engine::TypeBuilder<RotationDrivenAnimationPlayable>& t);

 private:
  float degrees_per_second_ = 60.0f;
  bool use_absolute_value_ = false;
  float angle_offset_ = 0.0f;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<PuzzleItemRotatable> driver_;
  engine::Ref<engine::AnimationClip> clip_;
  bool invert_ = false;

  engine::AnimationClipPlayable playable_;
  engine::PlayableGraph graph_;
};

}  // namespace cindral
