#pragma once

#include <string>

namespace cindral {

// Text conversions at the plug-in's C boundary.
class PluginUtils {
 public:
  PluginUtils() = delete;

  // A C string as text; null gives the empty text.
  static std::string CharToString(const char* text);
  // A newly allocated copy the receiver frees with free(); null gives null.
  static char* MakeStringCopy(const char* text);
  static char* StringToCharCopy(const std::string& text);
};

}  // namespace cindral
