#pragma once

#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (with padding): the save file's scene data, the fields of key documents.
class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(std::string_view bytes);
  // False for text that is not whole, well-formed Base64.
  static bool Decode(std::string_view text, std::string& bytes);
};

}  // namespace engine
