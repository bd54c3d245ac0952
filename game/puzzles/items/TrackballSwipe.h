#pragma once

#include "engine/math/Vector3.h"

namespace cindral {

class TouchRecord;

// The spin a one-finger swipe gives a ball: the finger's travel since the last frame, measured
// on a plane at a fixed depth before the touch's camera, turns the ball about the axis at right
// angles to the travel and the view.
class TrackballSwipe {
 public:
  // Depth of the plane in which a swipe is measured.
  static constexpr float kSwipeDepth = 10.0f;

  struct Result {
    // False without a camera, or for no travel or travel along the view (no axis): the
    // caller stops the spin.
    bool moved = false;
    // Unit world axis.
    engine::Vector3 axis;
    // World units of travel.
    float travel = 0.0f;
    bool has_camera = false;
  };

  static Result Measure(const TouchRecord& touch, const engine::Vector3& ball_position);
};

}  // namespace cindral
