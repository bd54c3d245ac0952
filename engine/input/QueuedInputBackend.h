#pragma once

#include <map>
#include <string>

#include "engine/input/DeviceOrientation.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventQueue.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Input injected by code (tests, tools): each call queues an event now, and the next Poll
// delivers everything queued, so a test injects, steps a frame, and reads.
class QueuedInputBackend : public InputBackend {
 public:
  void TouchDown(int finger_id, float x, float y) { TouchDown(finger_id, Vector2(x, y)); }
  void TouchDown(int finger_id, Vector2 position);
  void TouchMove(int finger_id, float x, float y) { TouchMove(finger_id, Vector2(x, y)); }
  void TouchMove(int finger_id, Vector2 position);
  // Up and cancel happen where the finger last was (the origin for a finger never put down).
  void TouchUp(int finger_id);
  void TouchCancel(int finger_id);

  void MouseMove(float x, float y) { MouseMove(Vector2(x, y)); }
  void MouseMove(Vector2 position);
  void MouseDown(int button);
  void MouseUp(int button);

  void SetOrientation(DeviceOrientation orientation);
  void SetAcceleration(Vector3 acceleration);

  void KeyDown(int key_code) { pending_.Push(InputEvent::KeyDown(key_code)); }
  void KeyUp(int key_code) { pending_.Push(InputEvent::KeyUp(key_code)); }
  // A press and release within one frame.
  void PressKey(int key_code);
  // One character event for each code point of the UTF-8 text.
  void TypeText(const std::string& text);

  void Push(const InputEvent& event) { pending_.Push(event); }
  size_t PendingCount() const { return pending_.Size(); }

  void Poll(double unscaled_time, int frame, InputEventQueue& out) override;

 private:
  InputEventQueue pending_;
  std::map<int, Vector2> finger_positions_;
};

}  // namespace engine
