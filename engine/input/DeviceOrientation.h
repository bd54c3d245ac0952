#pragma once

namespace engine {

// The device's physical orientation as the accelerometer sees it; the values are the ones the
// game stores and compares, so they are fixed.
enum class DeviceOrientation {
  kUnknown = 0,
  kPortrait = 1,
  kPortraitUpsideDown = 2,
  kLandscapeLeft = 3,
  kLandscapeRight = 4,
  kFaceUp = 5,
  kFaceDown = 6,
};

}  // namespace engine
