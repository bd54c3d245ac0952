#pragma once

#include "engine/math/Ray.h"

namespace cindral {

class TouchRecord;

// The camera driver's two-finger report.
struct CameraPinchArgs {
  TouchRecord* touch0 = nullptr;
  TouchRecord* touch1 = nullptr;
  // Current finger distance over the distance when the second finger came down.
  float ratio = 1.0f;
};

// The second of two quick taps.
struct CameraDoubleTapArgs {
  TouchRecord* touch = nullptr;
  // The main camera's ray through the first tap.
  engine::Ray first_ray;
};

}  // namespace cindral
