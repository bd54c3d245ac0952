#pragma once

#include <string>

namespace engine {

// The device's on-screen keyboard, for the current World (see TextSystem). Without a World
// reads give the defaults and writes do nothing.
class TouchScreenKeyboard {
 public:
  TouchScreenKeyboard() = delete;
  // When set, the keyboard shows no input line of its own: typing goes straight to the field.
  static bool HideInput();
  static void SetHideInput(bool hide);
  static bool Visible();
  static void Open(const std::string& text);
};

}  // namespace engine
