#pragma once

#include <string>
#include <vector>

#include "engine/input/DeviceOrientation.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyCode.h"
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

  // Keys by code (see KeyCode), and the text typed this frame.
  static bool GetKey(int code);
  static bool GetKeyDown(int code);
  static bool GetKeyUp(int code);
  static bool GetKey(KeyCode key) { return GetKey(static_cast<int>(key)); }
  static bool GetKeyDown(KeyCode key) { return GetKeyDown(static_cast<int>(key)); }
  static bool GetKeyUp(KeyCode key) { return GetKeyUp(static_cast<int>(key)); }
  static bool AnyKey();
  static bool AnyKeyDown();
  static std::string InputString();

  static bool TouchSupported();
  static bool MousePresent();
};

}  // namespace engine
