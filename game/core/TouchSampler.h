#pragma once

#include <vector>

#include "engine/math/Vector2.h"

namespace cindral {

// One finger seen by the sampler.
struct TouchState {
  static constexpr int kBegan = 0;
  static constexpr int kStillDown = 1;
  static constexpr int kEnded = 2;

  engine::Vector2 position;  // pixels, origin bottom left, clamped to the screen
  int id = 0;
  int phase = kBegan;
};

// Real touches on desktop systems with a touch screen: one entry per finger with a phase, read
// from the engine's touch list at each poll.
class TouchSampler {
 public:
  // A reported count of exactly this value is the platform's overflow marker.
  static constexpr int kOverflowCount = 128;

  // Whether this desktop system samples touches (decided from the operating system text).
  static bool CheckOperatingSystem();

  void Sample();
  TouchState* FindById(int id);
  void RemoveEnded();

  const std::vector<TouchState>& Touches() const { return touches_; }
  int TouchCount() const { return static_cast<int>(touches_.size()); }

 private:
  std::vector<TouchState> touches_;
};

}  // namespace cindral
