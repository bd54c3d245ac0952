#pragma once

namespace engine {

// Keys by the numbers the game compares (ASCII for printable keys, as the platform numbers them).
enum class KeyCode : int {
  kNone = 0,
  kBackspace = 8,
  kTab = 9,
  kReturn = 13,
  kEscape = 27,
  kSpace = 32,
  kAlpha0 = 48,
  kAlpha9 = 57,
  kA = 97,
  kL = 108,
  kZ = 122,
  kDelete = 127,
  kUpArrow = 273,
  kDownArrow = 274,
  kRightArrow = 275,
  kLeftArrow = 276,
  kKeypadEnter = 271,
  kF1 = 282,
  kF12 = 293,
  kRightShift = 303,
  kLeftShift = 304,
  kRightControl = 305,
  kLeftControl = 306,
};

}  // namespace engine
