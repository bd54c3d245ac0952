#pragma once

namespace cindral {

// The countdown of the random-interval components: a drawn interval counts down on the frame
// time and is due once it turns negative; a negative timer asks for the next draw. A timer of
// exactly 0 (an interval range of 0..0, or a count landing on 0) is due as well, or the
// component would wait on it for ever.
class RandomCountdown {
 public:
  // Uniform in min..max, both ends included.
  void Draw(float min, float max);
  // Counts dt off; true on the frame the interval runs out.
  bool Tick(float dt);
  bool NeedsDraw() const { return timer_ < 0.0f; }
  float Remaining() const { return timer_; }

 private:
  float timer_ = 0.0f;
};

}  // namespace cindral
