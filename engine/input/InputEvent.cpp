/*
 * Builds raw input events for back-ends to push into the queue. Each factory starts from a default
 * InputEvent, sets the type and fills only the fields which that type uses. Values are not checked
 * here; InputState judges them when it applies the event.
 */
#include "engine/input/InputEvent.h"

namespace engine {
namespace {

// The four touch events share one shape; up and cancel carry a position too, which becomes the
// touch's final position.
InputEvent TouchEvent(InputEventType type, int finger_id, Vector2 position) {
  InputEvent e;
  e.type = type;
  e.finger_id = finger_id;
  e.position = position;
  return e;
}

// A button event has no position: InputState takes the pointer from the latest mouse move, so a
// click at a new place needs a MouseMove() pushed before the MouseDown().
InputEvent ButtonEvent(InputEventType type, int button) {
  InputEvent e;
  e.type = type;
  e.button = button;
  return e;
}

InputEvent KeyEvent(InputEventType type, int key_code) {
  InputEvent e;
  e.type = type;
  e.key_code = key_code;
  return e;
}

}  // namespace

InputEvent InputEvent::TouchDown(int finger_id, Vector2 position) {
  return TouchEvent(InputEventType::kTouchDown, finger_id, position);
}
InputEvent InputEvent::TouchMove(int finger_id, Vector2 position) {
  return TouchEvent(InputEventType::kTouchMove, finger_id, position);
}
InputEvent InputEvent::TouchUp(int finger_id, Vector2 position) {
  return TouchEvent(InputEventType::kTouchUp, finger_id, position);
}
InputEvent InputEvent::TouchCancel(int finger_id, Vector2 position) {
  return TouchEvent(InputEventType::kTouchCancel, finger_id, position);
}

InputEvent InputEvent::MouseMove(Vector2 position) {
  InputEvent e;
  e.type = InputEventType::kMouseMove;
  e.position = position;
  return e;
}
InputEvent InputEvent::MouseDown(int button) {
  return ButtonEvent(InputEventType::kMouseDown, button);
}
InputEvent InputEvent::MouseUp(int button) { return ButtonEvent(InputEventType::kMouseUp, button); }

InputEvent InputEvent::Orientation(DeviceOrientation orientation) {
  InputEvent e;
  e.type = InputEventType::kOrientation;
  e.orientation = orientation;
  return e;
}

InputEvent InputEvent::Acceleration(Vector3 acceleration) {
  InputEvent e;
  e.type = InputEventType::kAcceleration;
  e.acceleration = acceleration;
  return e;
}

InputEvent InputEvent::KeyDown(int key_code) {
  return KeyEvent(InputEventType::kKeyDown, key_code);
}
InputEvent InputEvent::KeyUp(int key_code) { return KeyEvent(InputEventType::kKeyUp, key_code); }
// Typed text is separate from key presses: InputState handles the two event types independently,
// so a key that types a letter needs both KeyDown() and Character().
InputEvent InputEvent::Character(char32_t character) {
  InputEvent e;
  e.type = InputEventType::kCharacter;
  e.character = character;
  return e;
}

}  // namespace engine
