#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputEventQueue.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The input of the current frame, rebuilt from the back-end's events at the start of each frame.
//
// Touch list rules:
// - Touches that were down last frame come first, in the order they went down; touches that
//   began this frame follow in event order. So a held finger keeps its index.
// - Each touch has one entry a frame: kBegan, kMoved (moves merged, delta summed), kStationary
//   (down but no event), kEnded or kCanceled (with any moves of the frame merged in).
// - A touch that begins and ends within one frame has two entries, kBegan then kEnded.
// - A touch that begins and moves within one frame reports kBegan at the down point and kMoved
//   to the new point next frame, so the start is never lost.
// - A down for a finger already down ends the old touch first (with a warning); moves and ups of
//   fingers that are not down are ignored with a warning.
//
// Mouse buttons (0 left, 1 right, 2 middle): held is the state after the frame's events, so a
// click within one frame gives Down and Up but not held. Other buttons read false.
class InputState {
 public:
  // A second tap counts as a multi-tap when it begins this soon after, and this near to, the
  // end of the previous tap; a touch is a tap when it ends this near to where it began.
  static constexpr float kMultiTapInterval = 0.5f;
  static constexpr float kTapRadius = 50.0f;
  static constexpr int kMouseButtonCount = 3;

  InputState() = default;

  // Starts a frame: applies the events in order and consumes them (the queue is left empty).
  void BeginFrame(InputEventQueue& events, float unscaled_delta);
  void BeginFrame(std::span<const InputEvent> events, float unscaled_delta);

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  // Out of range: a default Touch (finger -1, kCanceled) and an error in the log.
  Touch GetTouch(int index) const;
  // Valid until the next BeginFrame.
  const std::vector<Touch>& Touches() const { return touches_; }

  // z is 0.
  Vector3 MousePosition() const { return Vector3(mouse_position_.x, mouse_position_.y, 0.0f); }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  DeviceOrientation GetDeviceOrientation() const { return orientation_; }
  // Starts as a phone lying flat on its back reports gravity: (0, 0, -1).
  Vector3 Acceleration() const { return acceleration_; }

  // What the device offers; phones and tablets by default.
  bool TouchSupported() const { return touch_supported_; }
  void SetTouchSupported(bool supported) { touch_supported_ = supported; }
  bool MousePresent() const { return mouse_present_; }
  void SetMousePresent(bool present) { mouse_present_ = present; }
  // When on, the first finger down also drives the mouse position and button 0, as the
  // platform does for code written against the mouse. Off by default.
  bool SimulateMouseWithTouches() const { return simulate_mouse_; }
  void SetSimulateMouseWithTouches(bool simulate) { simulate_mouse_ = simulate; }

  // Keys and typed text of this frame.
  const KeyboardState& Keys() const { return keys_; }
  // The desktop pointer; set by the game, kept across frames.
  CursorState& GetCursor() { return cursor_; }
  const CursorState& GetCursor() const { return cursor_; }

 private:
  struct ActiveTouch {
    int finger_id = 0;
    Vector2 position;           // latest, including moves not yet reported
    Vector2 reported_position;  // as of the touch's last entry
    Vector2 start_position;
    double last_change_time = 0.0;
    int tap_count = 1;
    bool move_pending = false;
    bool ended = false;
    // Index into carried_ when the touch was down at the start of the frame, else -1.
    int carried_index = -1;
  };

  void Apply(const InputEvent& event);
  void TouchDown(int finger_id, Vector2 position);
  void TouchMove(int finger_id, Vector2 position);
  void TouchEnd(int finger_id, Vector2 position, TouchPhase phase);
  void EndTouch(ActiveTouch& touch, TouchPhase phase);
  ActiveTouch* FindLive(int finger_id);
  void PressMouse(int button);
  void ReleaseMouse(int button);

  std::vector<Touch> touches_;
  std::vector<ActiveTouch> active_;  // in the order the touches went down
  // Finger id to its index in active_, for the touches not yet ended: many events of one frame
  // each find their touch in constant time.
  std::unordered_map<int, size_t> live_;
  std::vector<std::optional<Touch>> carried_;
  std::vector<Touch> began_;  // entries of touches that began this frame, in event order
  double time_ = 0.0;

  // The last tap that ended, for counting multi-taps.
  bool has_last_tap_ = false;
  Vector2 last_tap_position_;
  double last_tap_time_ = 0.0;
  int last_tap_count_ = 0;

  Vector2 mouse_position_;
  bool mouse_held_[kMouseButtonCount] = {};
  bool mouse_down_[kMouseButtonCount] = {};
  bool mouse_up_[kMouseButtonCount] = {};
  int mouse_finger_ = -1;  // the finger driving the simulated mouse

  DeviceOrientation orientation_ = DeviceOrientation::kUnknown;
  Vector3 acceleration_{0.0f, 0.0f, -1.0f};
  bool touch_supported_ = true;
  bool mouse_present_ = false;
  bool simulate_mouse_ = false;
  KeyboardState keys_;
  CursorState cursor_;
};

}  // namespace engine
