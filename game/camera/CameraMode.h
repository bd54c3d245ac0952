#pragma once

namespace cindral {

// What the camera driver is doing.
enum class CameraMode : int {
  FreeLook = 0,        // looking around inside the current face's limits
  FocusMove = 1,       // easing to another face
  CutsceneFollow = 2,  // waiting for a transition cutscene to hand the camera back
  SplineMove = 3,      // flying along a camera path
  WithinFace = 4,      // moving inside the current face toward a point
  Suspended = 5,       // the camera is left alone
};

}  // namespace cindral
