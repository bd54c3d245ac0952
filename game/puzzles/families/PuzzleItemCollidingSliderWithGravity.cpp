/*
 * Adds a pull along the slide axis to the colliding slider's velocity while no finger holds it;
 * moving and stopping stay with the base class, and the saved record gains no fields.
 */
#include "game/puzzles/families/PuzzleItemCollidingSliderWithGravity.h"

#include <cmath>

namespace cindral {

void CollidingSliderWithGravityState::RegisterFields(
    SavedStateBuilder<CollidingSliderWithGravityState>& b) {
  b.Base<CollidingSliderState>();
}

std::unique_ptr<SavedState> PuzzleItemCollidingSliderWithGravity::CreateSavedState() {
  return std::make_unique<CollidingSliderWithGravityState>();
}

void PuzzleItemCollidingSliderWithGravity::ApplyGravity(bool touched, float dt) {
  if (!use_gravity_ || touched) return;
  CacheHitPointPositions();
  // For a unit axis g is 1 pointing straight down, -1 straight up and 0 when level, so its sign
  // sends the slider toward the lower end.
  float g = engine::Vector3::Dot(WorldAxis(), engine::Vector3::Down());
  if (std::fabs(g) > gravity_threshold_) {
    MutableVelocity() += SlideAxis() * (gravity_scale_ * g * dt * 9.81f);
  }
}

void PuzzleItemCollidingSliderWithGravity::RegisterType(
    engine::TypeBuilder<PuzzleItemCollidingSliderWithGravity>& t) {
  t.Base<PuzzleItemCollidingSlider>()
      .Description("A slider that can be blocked by a selection of colliders")
      .Field("UseGravity", &PuzzleItemCollidingSliderWithGravity::use_gravity_)
      .Field("GravityScale", &PuzzleItemCollidingSliderWithGravity::gravity_scale_)
      .Field("GravityThreshold", &PuzzleItemCollidingSliderWithGravity::gravity_threshold_);
}

}  // namespace cindral
