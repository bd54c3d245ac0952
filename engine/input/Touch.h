#pragma once

#include <iosfwd>

#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

const char* TouchPhaseName(TouchPhase phase);
std::ostream& operator<<(std::ostream& os, TouchPhase phase);

// One finger's entry in a frame's touch list. Positions are in pixels, origin bottom left.
class Touch {
 public:
  Touch() = default;
  Touch(int finger_id, Vector2 position, Vector2 delta_position, float delta_time, int tap_count,
        TouchPhase phase)
      : finger_id_(finger_id),
        position_(position),
        delta_position_(delta_position),
        delta_time_(delta_time),
        tap_count_(tap_count),
        phase_(phase) {}

  int FingerId() const { return finger_id_; }
  void SetFingerId(int id) { finger_id_ = id; }
  Vector2 Position() const { return position_; }
  void SetPosition(Vector2 position) { position_ = position; }
  // Movement since the touch's previous entry.
  Vector2 DeltaPosition() const { return delta_position_; }
  void SetDeltaPosition(Vector2 delta) { delta_position_ = delta; }
  // Unscaled seconds since the touch last began or moved.
  float DeltaTime() const { return delta_time_; }
  void SetDeltaTime(float seconds) { delta_time_ = seconds; }
  // 1 for a single tap, 2 for the second of a quick double tap, ...
  int TapCount() const { return tap_count_; }
  void SetTapCount(int count) { tap_count_ = count; }
  TouchPhase Phase() const { return phase_; }
  void SetPhase(TouchPhase phase) { phase_ = phase; }

 private:
  // A default touch (what an out-of-range GetTouch answers) must not look like a live finger.
  int finger_id_ = -1;
  Vector2 position_;
  Vector2 delta_position_;
  float delta_time_ = 0.0f;
  int tap_count_ = 0;
  TouchPhase phase_ = TouchPhase::kCanceled;
};

// "finger 0 kBegan (1.00, 2.00)", for logs and test failure messages.
std::ostream& operator<<(std::ostream& os, const Touch& touch);

}  // namespace engine
