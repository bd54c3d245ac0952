#pragma once

#include <string>
#include <string_view>

namespace cindral {

// Standard Base64 (with padding) for the scene data carried inside the save file's XML.
class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(std::string_view bytes);
  // False for text that is not whole, well-formed Base64.
  static bool Decode(std::string_view text, std::string& bytes);
};

}  // namespace cindral
