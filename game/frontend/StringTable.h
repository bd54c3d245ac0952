#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/platform/StringBuilderPool.h"

namespace cindral {

// One placeholder of a table text: "{argument.member}" or "{argument.member[index]}". The
// argument is everything up to the last dot (a type name may hold dots); literal_length counts
// the text characters between the previous placeholder (or the start) and this one.
struct Placeholder {
  std::string argument;
  std::string member;
  bool has_index = false;
  int index = 0;
  int literal_length = 0;
};

// A parsed table value: its literal text with the placeholders taken out, and the placeholders
// in order (none for plain text).
struct TextEntry {
  std::string text;
  std::vector<Placeholder> placeholders;

  bool HasPlaceholders() const { return !placeholders.empty(); }
};

// The texts of one language by key (exact, case-sensitive), parsed from a table resource:
// one "key=value" a line, lines broken at CR LF or LF (a lone CR is no break), lines without
// "=" ignored, key and value untrimmed, backslash-n in a value a line feed.
class StringTable {
 public:
  // A repeated key logs an error naming the key and its line; the first value stays and the
  // parse goes on. name names the table in log lines.
  static StringTable Parse(std::string_view text, StringBuilderPool& pool,
                           std::string_view name = {});
  // Splits a value into its literal text and placeholders (no escapes). An index that is not a
  // decimal 32-bit integer logs a warning and counts as absent.
  static TextEntry ParseEntry(std::string_view value, StringBuilderPool& pool);

  const TextEntry* Find(std::string_view key) const;
  // Stores the entry under the key, replacing an earlier one.
  void Set(std::string key, TextEntry entry);
  size_t Size() const { return entries_.size(); }
  // Every key, in no particular order.
  std::vector<std::string> Keys() const;

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  std::unordered_map<std::string, TextEntry, Hash, std::equal_to<>> entries_;
};

}  // namespace cindral
