/*
 * Locates things in JSON text (parse errors, repeated keys, the byte range of each value) and
 * applies edits to such ranges. ParseJson relies on nlohmann/json, while JsonSpans scans the text
 * itself to record where each value lies. Offsets are bytes from 0 and hold only for the text they
 * came from; LineAndColumn turns them into positions for messages.
 */
#include "engine/scene/JsonSource.h"

#include <algorithm>

#include "engine/base/StringUtil.h"

namespace engine {

using nlohmann::json;

std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset) {
  offset = std::min(offset, text.size());
  size_t line = 1;
  size_t line_start = 0;
  for (size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      line_start = i + 1;
    }
  }
  return {line, offset - line_start + 1};
}

namespace {

const char* KindName(const json& j) {
  if (j.is_array()) return "a list";
  if (j.is_string()) return "a text";
  if (j.is_number()) return "a number";
  if (j.is_boolean()) return "true or false";
  if (j.is_null()) return "null";
  return "not an object";
}

// The reason of a parse error without the library's prefix and its own line count, the text it
// quotes cut short and made printable: a document's whole last token may be megabytes of junk.
std::string Reason(const json::parse_error& e) {
  std::string what = e.what();
  size_t column = what.find("column ");
  size_t colon = column != std::string::npos ? what.find(": ", column) : std::string::npos;
  if (colon != std::string::npos) {
    what = what.substr(colon + 2);
  } else if (size_t bracket = what.find("] "); bracket != std::string::npos) {
    what = what.substr(bracket + 2);
  }
  constexpr std::string_view kQuote = "last read: '";
  if (size_t quote = what.find(kQuote); quote != std::string::npos) {
    size_t start = quote + kQuote.size();
    size_t end = what.rfind('\'');
    // A quoted stretch of over 40 bytes keeps its first 20 and last 10, so 100 bytes come out as
    // 33 with the dots.
    if (end != std::string::npos && end > start && end - start > 40)
      what = what.substr(0, start) + what.substr(start, 20) + "..." + what.substr(end - 10);
  }
  // Done after the cut, which may split a UTF-8 character; each byte outside 0x20 to 0x7E becomes
  // one '?', so a two-byte letter gives two.
  for (char& c : what)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '?';
  return what;
}

}  // namespace

std::optional<json> ParseJson(std::string_view text, std::string_view source, std::string* error) {
  try {
    return json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // The error's byte is one based: the character that could not be read.
    size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    auto [line, column] = LineAndColumn(text, offset);
    if (error != nullptr) *error = Str(source, ":", line, ":", column, ": ", Reason(e));
  } catch (const json::exception& e) {
    if (error != nullptr) *error = Str(source, ": ", e.what());
  }
  return std::nullopt;
}

std::optional<json> ParseJsonObject(std::string_view text, std::string_view source,
                                    std::string* error) {
  std::optional<json> j = ParseJson(text, source, error);
  if (j && !j->is_object()) {
    size_t first = text.find_first_not_of(" \t\r\n");
    // Points at the value, not at blanks before it: for a list on the second line after two
    // spaces, the message says 2:3.
    auto [line, column] = LineAndColumn(text, first == std::string_view::npos ? 0 : first);
    if (error != nullptr)
      *error = Str(source, ":", line, ":", column, ": the text is ", KindName(*j),
                   ", not a JSON object");
    return std::nullopt;
  }
  return j;
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One past the end of the string that starts at `at` (its opening quote), or npos.
size_t StringEnd(std::string_view text, size_t at) {
  // A backslash takes the next byte with it, so an escaped quote does not end the string.
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

}  // namespace

// Alternates between two states: a value expected, or a value just finished. For {"a":[1]} it
// makes node 0 (bytes 0 to 9), node 1 for the list (5 to 8, key at 1) and node 2 for the number (6
// to 7). Only structure is checked: a bare word such as abc also becomes a 'v' node. After false,
// nodes_ holds just what was scanned up to that point.
bool JsonSpans::Scan(std::string_view text) {
  nodes_.clear();
  // Open containers; a member's key waits beside its object until its value is scanned.
  struct Open {
    int node;
    std::string key;
  };
  std::vector<Open> open;
  size_t i = 0;
  bool after_value = false;  // else a value (with its key in an object) comes next
  bool just_opened = false;  // a container opened and nothing in it yet
  auto skip = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  auto close = [&]() -> bool {
    Node& top = nodes_[static_cast<size_t>(open.back().node)];
    if (text[i] != (top.kind == '{' ? '}' : ']')) return false;
    top.end = ++i;
    open.pop_back();
    after_value = true;
    just_opened = false;
    return true;
  };
  for (;;) {
    skip();
    if (after_value) {
      if (open.empty()) break;
      if (i >= text.size()) return false;
      if (text[i] == ',') {
        ++i;
        after_value = false;
        continue;
      }
      if (!close()) return false;
      continue;
    }
    if (i >= text.size()) return false;
    // A closer is accepted here only straight after an opener, so "[]" passes; after a comma the
    // flag is off and "[1,]" fails further down, where the value turns out empty.
    if (just_opened && (text[i] == '}' || text[i] == ']')) {
      if (!close()) return false;
      continue;
    }
    just_opened = false;
    size_t key_begin = i;
    if (!open.empty() && nodes_[static_cast<size_t>(open.back().node)].kind == '{') {
      if (text[i] != '"') return false;
      size_t key_end = StringEnd(text, i);
      if (key_end == std::string_view::npos) return false;
      std::string_view raw = text.substr(i, key_end - i);
      if (raw.find('\\') == std::string_view::npos) {
        open.back().key = std::string(raw.substr(1, raw.size() - 2));
      } else {
        std::optional<json> key = ParseJson(raw, "", nullptr);
        if (!key || !key->is_string()) return false;
        open.back().key = key->get<std::string>();
      }
      i = key_end;
      skip();
      if (i >= text.size() || text[i] != ':') return false;
      ++i;
      skip();
      if (i >= text.size()) return false;
    }
    // An index is kept, not a reference, since push_back may move the nodes; parent is fetched
    // after it for the same reason.
    int node = static_cast<int>(nodes_.size());
    nodes_.push_back(Node{});
    nodes_.back().begin = i;
    nodes_.back().key = key_begin;
    if (!open.empty()) {
      Node& parent = nodes_[static_cast<size_t>(open.back().node)];
      if (parent.kind == '{')
        parent.members.emplace_back(std::move(open.back().key), node);
      else
        parent.items.push_back(node);
    }
    char c = text[i];
    if (c == '{' || c == '[') {
      nodes_.back().kind = c;
      open.push_back({node, std::string()});
      ++i;
      just_opened = true;
      continue;
    }
    size_t end = i;
    if (c == '"') {
      end = StringEnd(text, i);
      if (end == std::string_view::npos) return false;
    } else {
      while (end < text.size() && !IsBlank(text[end]) && text[end] != ',' && text[end] != '}' &&
             text[end] != ']')
        ++end;
      if (end == i) return false;
    }
    nodes_.back().end = end;
    i = end;
    after_value = true;
  }
  skip();
  return i == text.size() && !nodes_.empty();
}

// For a repeated key this returns the first copy.
int JsonSpans::Member(int node, std::string_view key) const {
  if (node < 0) return -1;
  for (const auto& [name, child] : At(node).members)
    if (name == key) return child;
  return -1;
}

int JsonSpans::Item(int node, size_t index) const {
  if (node < 0 || index >= At(node).items.size()) return -1;
  return At(node).items[index];
}

// In {"a":1,"b":2,"a":3} the sorted order is 0, 2, 1, and one repeat is found, at 13 with its
// first at 1.
std::vector<RepeatedKey> FindRepeatedKeys(std::string_view text) {
  JsonSpans spans;
  if (!spans.Scan(text)) return {};
  std::vector<RepeatedKey> found;
  std::vector<size_t> order;
  for (int n = 0; n < spans.Count(); ++n) {
    const auto& members = spans.At(n).members;
    if (members.size() < 2) continue;
    // Sorted by key, equal keys kept in the text's order: each run's first is the original.
    order.resize(members.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return members[a].first < members[b].first; });
    for (size_t i = 1, first = 0; i < order.size(); ++i) {
      if (members[order[i]].first != members[order[first]].first) {
        first = i;
        continue;
      }
      found.push_back({members[order[i]].first, spans.At(members[order[i]].second).key,
                       spans.At(members[order[first]].second).key});
    }
  }
  // Repeats were found node by node and by key within each, so an outer object's late repeat may
  // stand before an inner object's earlier one.
  std::sort(found.begin(), found.end(),
            [](const RepeatedKey& a, const RepeatedKey& b) { return a.at < b.at; });
  return found;
}

std::string RepeatedKey::Describe(std::string_view text) const {
  auto [first_line, first_column] = LineAndColumn(text, first);
  return Str("the key '", key, "' is given again in the same object (first at line ", first_line,
             ", column ", first_column, ")");
}

std::vector<std::string> RepeatedKeys(std::string_view text, std::string_view source) {
  std::vector<std::string> out;
  for (const RepeatedKey& repeat : FindRepeatedKeys(text)) {
    auto [line, column] = LineAndColumn(text, repeat.at);
    out.push_back(Str(source, ":", line, ":", column, ": ", repeat.Describe(text)));
  }
  return out;
}

void TextEdits::Replace(size_t begin, size_t end, std::string text) {
  edits_.push_back({begin, end, std::move(text)});
}

// An edit that is reversed or out of range counts as a change; the bounds are tested before
// substr, which throws when the start is past the end.
size_t TextEdits::Changes(std::string_view text) const {
  size_t changes = 0;
  for (const Edit& e : edits_) {
    bool same =
        e.begin <= e.end && e.end <= text.size() && text.substr(e.begin, e.end - e.begin) == e.text;
    if (!same) ++changes;
  }
  return changes;
}

bool TextEdits::Apply(std::string_view text, std::string& out) const {
  std::vector<const Edit*> sorted;
  for (const Edit& e : edits_) sorted.push_back(&e);
  // Stable, so that inserts at one offset keep the order they were added in. An insert at the
  // start of a replaced part must therefore be added before the replacement, or Apply returns
  // false.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Edit* a, const Edit* b) { return a->begin < b->begin; });
  std::string result;
  size_t at = 0;
  for (const Edit* e : sorted) {
    // On "abcdef", replacing 1 to 3 with X and inserting Y at 3 gives "aXYdef": edits may touch,
    // as 3 is not below 3.
    if (e->begin < at || e->end < e->begin || e->end > text.size()) return false;
    result.append(text.substr(at, e->begin - at));
    result.append(e->text);
    at = e->end;
  }
  result.append(text.substr(at));
  // Written last and only on success, so text may be a view of out.
  out = std::move(result);
  return true;
}

}  // namespace engine
