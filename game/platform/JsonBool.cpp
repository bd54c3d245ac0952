/*
 * Recognises the words true and false and writes a boolean as text or as a tag and one byte.
 */
#include "game/platform/JsonBool.h"

#include <cctype>

#include "game/platform/JsonBinaryWriter.h"

namespace cindral {
namespace {

bool SameLetters(std::string_view text, std::string_view lower_word) {
  if (text.size() != lower_word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // The cast is needed because std::tolower is undefined for negative values other than EOF,
    // which a plain char can hold.
    if (std::tolower(static_cast<unsigned char>(text[i])) != lower_word[i]) return false;
  }
  return true;
}

}  // namespace

// value_ needs its false first, since SetValue leaves it alone when the text is neither word.
JsonBool::JsonBool(std::string_view text) : value_(false) { SetValue(text); }

std::optional<bool> JsonBool::ParseWord(std::string_view text) {
  auto white = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!text.empty() && white(text.front())) text.remove_prefix(1);
  while (!text.empty() && white(text.back())) text.remove_suffix(1);
  if (SameLetters(text, "true")) return true;
  if (SameLetters(text, "false")) return false;
  return std::nullopt;
}

void JsonBool::SetValue(std::string_view text) {
  // Any other text keeps the old value: a true node set to "maybe" stays true.
  if (auto word = ParseWord(text)) value_ = *word;
}

bool JsonBool::WriteTextAt(std::string& builder, int, int, JsonTextLayout, int) const {
  builder += value_ ? "true" : "false";
  return true;
}

bool JsonBool::WriteBinaryAt(JsonBinaryWriter& writer, int) const {
  writer.WriteByte(static_cast<uint8_t>(JsonNodeKind::kBool));
  writer.WriteByte(value_ ? 1 : 0);
  return true;
}

}  // namespace cindral
