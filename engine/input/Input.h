#pragma once

#include <vector>

#include "engine/input/DeviceOrientation.h"
#include "engine/input/InputState.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

namespace engine {

// The game's view of input: reads the current InputState, which the World sets. With none set
// it answers as a device without input: no touches, zero positions and acceleration, buttons
// up, orientation kUnknown, neither touch nor mouse.
class Input {
 public:
  Input() = delete;

  static void SetCurrent(InputState* state);
  static InputState* Current();

  static int TouchCount();
  // Out of range: a default Touch (finger -1, kCanceled) and an error in the log.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& Touches();

  static Vector3 MousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  static DeviceOrientation GetDeviceOrientation();
  static Vector3 Acceleration();

  static bool TouchSupported();
  static bool MousePresent();
};

}  // namespace engine
