#pragma once

#include <bitset>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

// The keyboard of one frame: which keys are held, which went down or up this frame, and the
// text typed this frame (UTF-8; backspace as '\b', return as '\n').
//
// Like the mouse buttons, held is the state after the frame's events, so a key pressed and
// released within one frame reads down and up but not held. Codes outside 0..kKeyCount-1 read
// false.
class KeyboardState {
 public:
  static constexpr int kKeyCount = 512;

  // Clears the edges and the typed text of the last frame.
  void BeginFrame();
  void Press(int code);
  void Release(int code);
  // Appends one typed character (a Unicode code point); invalid code points are dropped.
  void Type(char32_t character);

  bool GetKey(int code) const { return Valid(code) && held_[code]; }
  bool GetKeyDown(int code) const { return Valid(code) && down_[code]; }
  bool GetKeyUp(int code) const { return Valid(code) && up_[code]; }
  bool GetKey(KeyCode key) const { return GetKey(static_cast<int>(key)); }
  bool GetKeyDown(KeyCode key) const { return GetKeyDown(static_cast<int>(key)); }
  bool GetKeyUp(KeyCode key) const { return GetKeyUp(static_cast<int>(key)); }
  bool AnyKey() const { return held_.any(); }
  bool AnyKeyDown() const { return down_.any(); }
  const std::string& InputString() const { return typed_; }

  static bool Valid(int code) { return code >= 0 && code < kKeyCount; }

 private:
  std::bitset<kKeyCount> held_;
  std::bitset<kKeyCount> down_;
  std::bitset<kKeyCount> up_;
  std::string typed_;
};

// Appends the UTF-8 form of a code point; false (nothing appended) for surrogates and values
// beyond Unicode.
bool AppendUtf8(std::string& out, char32_t character);
// The code points of UTF-8 text; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine
