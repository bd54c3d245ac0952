/*
 * Turns touch phases and touches into readable text for streams; the Touch operator prints its
 * phase through the phase operator, which takes the name from TouchPhaseName.
 */
#include "engine/input/Touch.h"

#include <ostream>

namespace engine {

const char* TouchPhaseName(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::kBegan:
      return "kBegan";
    case TouchPhase::kMoved:
      return "kMoved";
    case TouchPhase::kStationary:
      return "kStationary";
    case TouchPhase::kEnded:
      return "kEnded";
    case TouchPhase::kCanceled:
      return "kCanceled";
  }
  // Reached only by a value outside the enumerators, such as one cast from an int.
  return "?";
}

std::ostream& operator<<(std::ostream& os, TouchPhase phase) { return os << TouchPhaseName(phase); }

std::ostream& operator<<(std::ostream& os, const Touch& touch) {
  return os << "finger " << touch.FingerId() << " " << touch.Phase() << " "
            << touch.Position().ToString();
}

}  // namespace engine
