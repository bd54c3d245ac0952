#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Builds a string from any streamable values; the log texts are made with it.
template <class... Args>
std::string Str(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool Contains(std::string_view text, std::string_view part);
std::string Trim(std::string_view text);
// A label of a graph's table: the prefix and the number with at least `digits` digits ("N007").
std::string NumberedLabel(std::string_view prefix, int n, int digits = 3);
// Splits at every separator; empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Parsing of outside text: false on anything but a whole, in-range number.
bool TryParseInt(std::string_view text, int& out);
bool TryParseFloat(std::string_view text, float& out);
// "true" in any case is true; everything else is false (answers from native dialogs).
bool ParseBoolText(std::string_view text);

}  // namespace engine
