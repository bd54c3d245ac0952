#pragma once

#include <memory>

#include "game/puzzles/families/PuzzleItemCollidingSlider.h"

namespace cindral {

// The saved record of the gravity variant: the same fields as the colliding slider's.
struct CollidingSliderWithGravityState : CollidingSliderState {
  static void RegisterFields(SavedStateBuilder<CollidingSliderWithGravityState>& b);
};

// The colliding slider with a pull of gravity along its axis while released. It sweeps only
// the distance moved, sounds collisions at once, is solved only by marker and target, and
// always stops moving up while solved.
class PuzzleItemCollidingSliderWithGravity : public PuzzleItemCollidingSlider {
 public:
  std::unique_ptr<SavedState> CreateSavedState() override;

  void SetUseGravity(bool use) { use_gravity_ = use; }
  void SetGravityScale(float scale) { gravity_scale_ = scale; }
  void SetGravityThreshold(float threshold) { gravity_threshold_ = threshold; }

  static void RegisterType(engine::TypeBuilder<PuzzleItemCollidingSliderWithGravity>& t);

 protected:
  bool WithGravity() const override { return true; }
  void ApplyGravity(bool touched, float dt) override;

 private:
  bool use_gravity_ = false;
  float gravity_scale_ = 1.0f;
  float gravity_threshold_ = 0.1f;
};

}  // namespace cindral
