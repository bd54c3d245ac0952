#pragma once

namespace cindral {

// A component that offers a normalised value (0 to 1) for a MotionValueDriver.
class ValueSource {
 public:
  virtual ~ValueSource() = default;
  virtual float Value() const = 0;
};

}  // namespace cindral
