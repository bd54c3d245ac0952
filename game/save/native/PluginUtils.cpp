/*
 * Converts between C strings and std::string and copies text into memory from malloc for C
 * callers.
 */
#include "game/save/native/PluginUtils.h"

#include <cstdlib>
#include <cstring>

namespace cindral {

std::string PluginUtils::CharToString(const char* text) {
  return text != nullptr ? std::string(text) : std::string();
}

char* PluginUtils::MakeStringCopy(const char* text) {
  if (text == nullptr) return nullptr;
  // One more byte for the terminator: abc takes 4 bytes.
  size_t size = std::strlen(text) + 1;
  char* copy = static_cast<char*>(std::malloc(size));
  if (copy != nullptr) std::memcpy(copy, text, size);
  return copy;
}

char* PluginUtils::StringToCharCopy(const std::string& text) {
  return MakeStringCopy(text.c_str());
}

}  // namespace cindral
