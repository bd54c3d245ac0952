/*
 * Turns key=value text into entries whose placeholders are cut out of the literal text and
 * recorded beside it. Parse walks the lines, skips repeated keys, unescapes each value and hands
 * it to ParseEntry. That asks NextMatch for one well-formed placeholder after another and gathers
 * the text between them in a pooled builder. Whatever MatchAt refuses stays in the text as
 * written.
 */
#include "game/frontend/StringTable.h"

#include <charconv>
#include <optional>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

namespace {

bool IsBracket(char c) { return c == '{' || c == '}' || c == '[' || c == ']'; }

// The views point into the searched value and are valid only while it lives. The index is unset
// without square brackets and an empty view for "[]".
struct Match {
  size_t start = 0;
  size_t end = 0;  // one past the closing brace
  std::string_view argument;
  std::string_view member;
  std::optional<std::string_view> index;
};

// The placeholder that starts at `at` (a '{'), when there is one there.
std::optional<Match> MatchAt(std::string_view value, size_t at) {
  size_t i = at + 1;
  while (i < value.size() && !IsBracket(value[i])) ++i;
  // For "{a.b.c}" at 0 the scan stops at 6 and the body is "a.b.c"; its last dot, at 3, gives the
  // argument "a.b" and the member "c".
  std::string_view body = value.substr(at + 1, i - at - 1);
  size_t dot = body.rfind('.');
  if (i >= value.size() || dot == std::string_view::npos || dot == 0 || dot + 1 == body.size())
    return std::nullopt;
  Match match;
  match.start = at;
  match.argument = body.substr(0, dot);
  match.member = body.substr(dot + 1);
  if (value[i] == '[') {
    size_t open = i;
    ++i;
    while (i < value.size() && !IsBracket(value[i])) ++i;
    // The closing brace must follow the square bracket directly. The length test comes first so
    // that looking one character ahead stays inside the value.
    if (i + 1 >= value.size() || value[i] != ']' || value[i + 1] != '}') return std::nullopt;
    match.index = value.substr(open + 1, i - open - 1);
    ++i;
  }
  // Reached with another bracket when the scan stopped early, as in "{a.b{", which is no
  // placeholder.
  if (value[i] != '}') return std::nullopt;
  match.end = i + 1;
  return match;
}

std::optional<Match> NextMatch(std::string_view value, size_t from) {
  for (size_t at = value.find('{', from); at != std::string_view::npos;
       at = value.find('{', at + 1)) {
    // After a refusal the search resumes at the next opening brace, so "{{a.b}}" matches from
    // position 1 and keeps the outer braces as text.
    if (auto match = MatchAt(value, at)) return match;
  }
  return std::nullopt;
}

std::optional<int> ParseIndex(std::string_view text) {
  std::string_view digits = text;
  // from_chars takes a minus sign but no plus sign, so a leading plus is removed first.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole text must be consumed: "1.5" stops at the dot and is refused, as is a number too
  // large for int.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
    return std::nullopt;
  return value;
}

void Unescape(std::string& value) {
  size_t at = value.find("\\n");
  while (at != std::string::npos) {
    value.replace(at, 2, "\n");
    // The replacement is one character long, so the search goes on just after it.
    at = value.find("\\n", at + 1);
  }
}

}  // namespace

TextEntry StringTable::ParseEntry(std::string_view value, StringBuilderPool& pool) {
  TextEntry entry;
  StringBuilderPool::Lease builder(pool);
  size_t position = 0;
  for (auto match = NextMatch(value, 0); match; match = NextMatch(value, position)) {
    builder->append(value.substr(position, match->start - position));
    Placeholder placeholder;
    placeholder.argument = std::string(match->argument);
    placeholder.member = std::string(match->member);
    // Empty square brackets count as no index and cause no warning.
    if (match->index && !match->index->empty()) {
      if (auto index = ParseIndex(*match->index)) {
        placeholder.has_index = true;
        placeholder.index = *index;
      } else {
        engine::Log::Warning(engine::Str("Localization: the placeholder index '", *match->index,
                                         "' in '", value, "' is not a number; ignored"));
      }
    }
    // Measured from the end of the previous placeholder, so the lengths added up to a placeholder
    // give its insertion point in entry.text.
    placeholder.literal_length = static_cast<int>(match->start - position);
    entry.placeholders.push_back(std::move(placeholder));
    position = match->end;
  }
  builder->append(value.substr(position));
  entry.text = *builder;
  return entry;
}

StringTable StringTable::Parse(std::string_view text, StringBuilderPool& pool,
                               std::string_view name) {
  StringTable table;
  size_t start = 0;
  int line_number = 0;
  while (start < text.size()) {
    size_t feed = text.find('\n', start);
    size_t end = feed == std::string_view::npos ? text.size() : feed;
    size_t next = feed == std::string_view::npos ? text.size() : feed + 1;
    // Removes a single CR, and only in front of a LF; a CR at the end of an unterminated last line
    // stays in the value.
    if (feed != std::string_view::npos && end > start && text[end - 1] == '\r') --end;
    std::string_view line = text.substr(start, end - start);
    start = next;
    // Counted before any line is skipped, so the number in the error is the real line, starting at
    // 1.
    ++line_number;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    std::string key(line.substr(0, equals));
    // Tested before the value is parsed, so a rejected line gives no index warnings.
    if (table.entries_.find(key) != table.entries_.end()) {
      engine::Log::Error(engine::Str("Localization: the key '", key, "' repeats at line ",
                                     line_number, " of the table '", name,
                                     "'; the first value is kept"));
      continue;
    }
    std::string value(line.substr(equals + 1));
    Unescape(value);
    table.entries_.emplace(std::move(key), ParseEntry(value, pool));
  }
  return table;
}

// The transparent hash allows lookup by view without building a string. The pointer stays valid
// when other keys are added, but Set on the same key overwrites the entry it points to.
const TextEntry* StringTable::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> StringTable::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [key, entry] : entries_) keys.push_back(key);
  return keys;
}

void StringTable::Set(std::string key, TextEntry entry) {
  entries_.insert_or_assign(std::move(key), std::move(entry));
}

}  // namespace cindral
