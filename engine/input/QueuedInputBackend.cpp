/*
 * Turns calls into input events and holds them in arrival order until the next poll. Touch calls
 * also keep a map of each finger's last position, since the end of a touch is given without one.
 */
#include "engine/input/QueuedInputBackend.h"

#include "engine/input/KeyboardState.h"

namespace engine {

void QueuedInputBackend::TouchDown(int finger_id, Vector2 position) {
  finger_positions_[finger_id] = position;
  pending_.Push(InputEvent::TouchDown(finger_id, position));
}

void QueuedInputBackend::TouchMove(int finger_id, Vector2 position) {
  finger_positions_[finger_id] = position;
  pending_.Push(InputEvent::TouchMove(finger_id, position));
}

// The position is read before the entry is erased. For an unknown finger the lookup inserts a
// default entry, which the erase removes again, so nothing is left behind.
void QueuedInputBackend::TouchUp(int finger_id) {
  pending_.Push(InputEvent::TouchUp(finger_id, finger_positions_[finger_id]));
  finger_positions_.erase(finger_id);
}

void QueuedInputBackend::TouchCancel(int finger_id) {
  pending_.Push(InputEvent::TouchCancel(finger_id, finger_positions_[finger_id]));
  finger_positions_.erase(finger_id);
}

void QueuedInputBackend::MouseMove(Vector2 position) {
  pending_.Push(InputEvent::MouseMove(position));
}
void QueuedInputBackend::MouseDown(int button) { pending_.Push(InputEvent::MouseDown(button)); }
void QueuedInputBackend::MouseUp(int button) { pending_.Push(InputEvent::MouseUp(button)); }

void QueuedInputBackend::SetOrientation(DeviceOrientation orientation) {
  pending_.Push(InputEvent::Orientation(orientation));
}
void QueuedInputBackend::SetAcceleration(Vector3 acceleration) {
  pending_.Push(InputEvent::Acceleration(acceleration));
}

void QueuedInputBackend::PressKey(int key_code) {
  KeyDown(key_code);
  KeyUp(key_code);
}

// Sends character events only; a newline in the text brings no return key press with it.
void QueuedInputBackend::TypeText(const std::string& text) {
  for (char32_t c : DecodeUtf8(text)) pending_.Push(InputEvent::Character(c));
}

// Time and frame play no part here. Events are appended, so whatever the caller left in `out`
// stays in front of them.
void QueuedInputBackend::Poll(double unscaled_time, int frame, InputEventQueue& out) {
  for (const InputEvent& event : pending_.Events()) out.Push(event);
  pending_.Clear();
}

}  // namespace engine
