/*
 * Text helpers that return new strings and leave their input alone. Case handling goes byte by
 * byte through the C library, and the cast to unsigned char there is needed because a negative
 * char is not a valid argument. The parsers trim first, then accept the text only if the number
 * uses up all of it, and write out only on success.
 */
#include "engine/base/StringUtil.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace engine {

std::string ToLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string ToUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a prefix longer than the text compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: the unsigned subtraction would wrap for a longer suffix and
  // substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string NumberedLabel(std::string_view prefix, int n, int digits) {
  std::string number = std::to_string(n < 0 ? -n : n);
  // The sign is kept apart from the padding, so prefix "N" with -7 and 3 digits gives "N-007".
  if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
  return Str(prefix, n < 0 ? "-" : "", number);
}

std::string Trim(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return std::string(text.substr(begin, end - begin));
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t pos = text.find(separator, start);
    if (pos == std::string_view::npos) {
      // The rest after the last separator is added even when empty: "a,,b" gives "a", "", "b", and
      // an empty text gives one empty piece.
      out.emplace_back(text.substr(start));
      return out;
    }
    out.emplace_back(text.substr(start, pos - start));
    start = pos + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty pattern matches everywhere without moving start, so the loop would never end.
  if (from.empty()) return std::string(text);
  std::string out;
  size_t start = 0;
  while (true) {
    size_t pos = text.find(from, start);
    if (pos == std::string_view::npos) break;
    out.append(text.substr(start, pos - start));
    out.append(to);
    // The search resumes behind the match, so inserted text is not searched again: "aa" to "b"
    // turns "aaa" into "ba".
    start = pos + from.size();
  }
  out.append(text.substr(start));
  return out;
}

bool TryParseInt(std::string_view text, int& out) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  // strtol leaves errno alone on success, so an older error would look like a failure of this
  // call.
  errno = 0;
  char* end = nullptr;
  long value = std::strtol(s.c_str(), &end, 10);
  if (errno != 0 || end != s.c_str() + s.size()) return false;
  // long can be wider than int, so a value may pass strtol and still not fit.
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool TryParseFloat(std::string_view text, float& out) {
  std::string s = Trim(text);
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  float value = std::strtof(s.c_str(), &end);
  if (errno == ERANGE || end != s.c_str() + s.size()) return false;
  out = value;
  return true;
}

bool ParseBoolText(std::string_view text) { return EqualsIgnoreCase(Trim(text), "true"); }

}  // namespace engine
