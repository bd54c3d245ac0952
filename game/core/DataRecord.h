#pragma once

#include "engine/math/Vector2.h"

namespace cindral {

// One sampled touch in the form diagnostics write it: whole pixels, y counted from the top of
// the screen.
struct DataRecord {
  int X = 0;
  int Y = 0;
  int FingerId = 0;

  // position: pixels, origin bottom left.
  static DataRecord FromTouch(int finger_id, const engine::Vector2& position, int screen_height) {
    return DataRecord{static_cast<int>(position.x),
                      static_cast<int>(static_cast<float>(screen_height) - position.y), finger_id};
  }
};

}  // namespace cindral
