/*
 * Adds a spring to the limited free rotation: while the item is not touched, each Update changes
 * its velocity toward the target angle, then hands over to the base for motion, limits and
 * solving.
 */
#include "game/puzzles/families/PuzzleItemFreeRotateBetweenPointsWithSpring.h"

#include <cmath>

#include "engine/scene/Time.h"

namespace cindral {

void PuzzleItemFreeRotateBetweenPointsWithSpring::Awake() {
  PuzzleItemFreeRotateBetweenPoints::Awake();
  OnUnSolved.Add(this, &PuzzleItemFreeRotateBetweenPointsWithSpring::OnUnsolved);
}

void PuzzleItemFreeRotateBetweenPointsWithSpring::OnUnsolved(engine::Object*,
                                                             const engine::EventArgs&) {
  // The spring acts in Update, so a resting item has to be woken before it can be pulled again.
  Wake();
}

void PuzzleItemFreeRotateBetweenPointsWithSpring::Update() {
  if (!IsTouched()) {
    // The pull grows with the distance and changes sign past the target. At 30 degrees with target
    // 90, strength 2 and a frame of 0.02 seconds, it adds 60 * 2 * 0.02 = 2.4.
    Velocity() +=
        (spring_target_angle_ - TotalAngle()) * spring_strength_ * engine::Time::DeltaTime();
  }
  PuzzleItemFreeRotateBetweenPoints::Update();
}

void PuzzleItemFreeRotateBetweenPointsWithSpring::SetSpringTargetAngle(float angle) {
  // A non-finite target would pass through the spring into the velocity, so the previous one
  // stays.
  if (!std::isfinite(angle)) {
    ReportNonFinite("SetSpringTargetAngle");
    return;
  }
  spring_target_angle_ = angle;
}

void PuzzleItemFreeRotateBetweenPointsWithSpring::RegisterType(
    engine::TypeBuilder<PuzzleItemFreeRotateBetweenPointsWithSpring>& t) {
  t.Base<PuzzleItemFreeRotateBetweenPoints>()
      .Description(
          "Spin freely with damping and limits and a spring to take it to the target angle. "
          "Optional gravity.")
      .Field("SpringStrength", &PuzzleItemFreeRotateBetweenPointsWithSpring::spring_strength_)
      .Field("SpringTargetAngle",
             &PuzzleItemFreeRotateBetweenPointsWithSpring::spring_target_angle_);
}

}  // namespace cindral
