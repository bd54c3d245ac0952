#pragma once

namespace cindral {

// Counts how long an item has been at rest, so that it can switch its update off after a
// linger time and cost nothing while idle.
class LingerTimer {
 public:
  // Adds the frame while resting (else starts again from 0); true once the time spent at rest
  // exceeds `linger`.
  bool Tick(bool resting, float delta_time, float linger) {
    if (!resting) {
      elapsed_ = 0.0f;
      return false;
    }
    elapsed_ += delta_time;
    return elapsed_ > linger;
  }
  void Reset() { elapsed_ = 0.0f; }
  float Elapsed() const { return elapsed_; }

 private:
  float elapsed_ = 0.0f;
};

}  // namespace cindral
