#pragma once

namespace cindral {

// An unbounded rotation kept as an angle of 0..360 degrees and a count of full turns, as the
// rotating items store it. The total angle is angle + 360 x turns.
struct TurnAngle {
  float angle = 0.0f;
  int turns = 0;

  float Total() const { return angle + 360.0f * static_cast<float>(turns); }
  // The angle modulo 360 (remainder of the division): 360 reads as 0.
  float Modulo() const;

  // Splits a total angle as repeated steps of 360 would: above 360 it counts turns up, below 0
  // down, and 360 itself stays 360 with no turn. A non-finite total gives 0 (with an error
  // logged), so huge and infinite values never loop.
  static TurnAngle FromTotal(float total);

  // Brings the angle back into 0..360 after a step, moving the excess into the turns. The same
  // result as one correction of 360 for any step below a full turn; a non-finite angle becomes 0
  // (with an error logged) and the turns are kept.
  void Wrap();

  friend bool operator==(const TurnAngle&, const TurnAngle&) = default;
};

}  // namespace cindral
