#pragma once

#include "engine/base/Event.h"
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPoints.h"

namespace cindral {

// A free-rotate item between limits with a spring toward a target total angle while released.
// Unsolving wakes it, so that a resting item starts toward its target again.
class PuzzleItemFreeRotateBetweenPointsWithSpring : public PuzzleItemFreeRotateBetweenPoints {
 public:
  void Awake() override;
  void Update() override;

  float SpringStrength() const { return spring_strength_; }
  void SetSpringStrength(float strength) { spring_strength_ = strength; }
  void SetSpringTargetAngle(float angle);

  static void RegisterType(engine::TypeBuilder<PuzzleItemFreeRotateBetweenPointsWithSpring>& t);

 private:
  void OnUnsolved(engine::Object* sender, const engine::EventArgs& args);

  float spring_strength_ = 0.0f;
  float spring_target_angle_ = 0.0f;
};

}  // namespace cindral
