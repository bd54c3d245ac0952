#pragma once

#include "engine/input/DeviceOrientation.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class InputEventType {
  kTouchDown,
  kTouchMove,
  kTouchUp,
  kTouchCancel,
  kMouseMove,
  kMouseDown,
  kMouseUp,
  kOrientation,
  kAcceleration,
  kKeyDown,
  kKeyUp,
  kCharacter,
};

// One raw event from a back-end. Only the fields of its type mean anything.
struct InputEvent {
  InputEventType type = InputEventType::kTouchDown;
  int finger_id = 0;  // touch events
  int button = 0;     // mouse down / up: 0 left, 1 right, 2 middle
  Vector2 position;   // touch and mouse-move events, pixels from the bottom left
  DeviceOrientation orientation = DeviceOrientation::kUnknown;
  Vector3 acceleration;
  int key_code = 0;        // key events
  char32_t character = 0;  // typed text, one code point an event

  static InputEvent TouchDown(int finger_id, Vector2 position);
  static InputEvent TouchMove(int finger_id, Vector2 position);
  static InputEvent TouchUp(int finger_id, Vector2 position);
  static InputEvent TouchCancel(int finger_id, Vector2 position);
  static InputEvent MouseMove(Vector2 position);
  static InputEvent MouseDown(int button);
  static InputEvent MouseUp(int button);
  static InputEvent Orientation(DeviceOrientation orientation);
  static InputEvent Acceleration(Vector3 acceleration);
  static InputEvent KeyDown(int key_code);
  static InputEvent KeyUp(int key_code);
  static InputEvent Character(char32_t character);
};

}  // namespace engine
