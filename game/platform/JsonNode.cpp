/*
 * Supplies what the kinds of node share: neutral answers for operations a kind does not override,
 * conversions through the node's text, equality, escaping, process-wide settings and the release
 * of deep trees. The conversions funnel down, SetAsInt and SetAsFloat to SetAsDouble and that to
 * SetValue, so a kind that overrides just Value and SetValue gets them all. WriteText starts the
 * kinds' recursive WriteTextAt at depth 1 and undoes a partial write.
 */
#include "game/platform/JsonNode.h"

#include <atomic>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/input/KeyboardState.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonBool.h"
#include "game/platform/JsonNull.h"
#include "game/platform/JsonNumber.h"
#include "game/platform/JsonNumberText.h"
#include "game/platform/JsonObject.h"
#include "game/platform/JsonString.h"
#include "game/platform/JsonTextParser.h"

namespace cindral {
namespace {

// A document belongs to one thread at a time, but these settings are shared by all documents, so
// they are atomic.
std::atomic<bool> g_ascii_only{false};
std::atomic<JsonContainerKind> g_vector_layout{JsonContainerKind::kArray};
std::atomic<JsonContainerKind> g_quaternion_layout{JsonContainerKind::kArray};
std::atomic<JsonContainerKind> g_rect_layout{JsonContainerKind::kArray};

constexpr char kHex[] = "0123456789ABCDEF";

// Writes exactly four hex digits, so 0xE9 becomes 00E9 after the prefix. Bits above the low 16 are
// dropped; the caller has to split larger code points first.
void AppendUnit(std::string& out, unsigned unit) {
  out += "\\u";
  out += kHex[(unit >> 12) & 0xF];
  out += kHex[(unit >> 8) & 0xF];
  out += kHex[(unit >> 4) & 0xF];
  out += kHex[unit & 0xF];
}

// The range is tested before the cast because converting a double that does not fit an int is
// undefined. 3e9 gives the largest int, -2.9 gives -2.
int SaturatedInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);  // truncates toward zero
}

// Values beyond the float range become an infinity of the same sign before the cast can meet them:
// 1e300 gives plus infinity.
float NarrowedFloat(double value) {
  if (std::isnan(value)) return std::numeric_limits<float>::quiet_NaN();
  if (value > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (value < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace

// --- Enumerator ---

bool JsonNode::Enumerator::MoveNext() {
  if (!container_) return false;
  // index_ starts at -1 and stops at the count. With two members the calls reach 0, 1 and then 2,
  // which returns false, and further calls stay there.
  if (index_ < container_->Count()) ++index_;
  return index_ < container_->Count();
}

std::pair<std::string, JsonNodePtr> JsonNode::Enumerator::Current() const {
  // The position is checked again because the container may have shrunk since MoveNext. It also
  // keeps ItemAt from being asked past the end, where it would give a placeholder.
  if (!container_ || index_ < 0 || index_ >= container_->Count()) return {};
  if (auto* object = dynamic_cast<const JsonObject*>(container_.get())) {
    return object->Members()[static_cast<size_t>(index_)];
  }
  return {std::string(), container_->ItemAt(index_)};
}

// --- The base: what a kind does not answer ---

JsonNodePtr JsonNode::ItemAt(int) { return nullptr; }
void JsonNode::SetItemAt(int, JsonNodePtr) {}
JsonNodePtr JsonNode::Item(std::string_view) { return nullptr; }
void JsonNode::SetItem(std::string_view, JsonNodePtr) {}
std::string JsonNode::Value() const { return std::string(); }
void JsonNode::SetValue(std::string_view) {}
void JsonNode::Add(std::string_view, JsonNodePtr) {}
// Passes an empty key on, so a kind that overrides the keyed Add handles both forms.
void JsonNode::Add(JsonNodePtr node) { Add(std::string_view(), std::move(node)); }
JsonNodePtr JsonNode::Remove(std::string_view) { return nullptr; }
JsonNodePtr JsonNode::RemoveAt(int) { return nullptr; }
// Gives the argument back though nothing was removed, so a returned node is no proof of a removal
// here.
JsonNodePtr JsonNode::Remove(const JsonNodePtr& node) { return node; }

std::vector<JsonNodePtr> JsonNode::Descendants() const {
  std::vector<JsonNodePtr> found;
  std::vector<std::pair<JsonNodePtr, int>> pending;  // node and its depth below this one
  auto push_children = [&pending](const std::vector<JsonNodePtr>& children, int depth) {
    // Children go on the stack in reverse so that the first is popped first. For [[1],2] the inner
    // array comes out, then 1, then 2.
    for (auto it = children.rbegin(); it != children.rend(); ++it) pending.emplace_back(*it, depth);
  };
  push_children(Children(), 1);
  while (!pending.empty()) {
    auto [node, depth] = std::move(pending.back());
    pending.pop_back();
    // Must come before the push_back below, which moves node away. A node at depth kMaxDepth is
    // still listed, but its children are not followed.
    if (depth < kMaxDepth) push_children(node->Children(), depth + 1);
    found.push_back(std::move(node));
  }
  return found;
}

std::vector<std::string> JsonNode::Keys() {
  std::vector<std::string> keys;
  // An enumerator that is not valid ends the loop at once, giving an empty list. Array elements
  // have no key, so an array gives one empty string per element.
  for (Enumerator it = GetEnumerator(); it.MoveNext();) keys.push_back(it.Current().first);
  return keys;
}

std::vector<JsonNodePtr> JsonNode::Values() {
  std::vector<JsonNodePtr> values;
  for (Enumerator it = GetEnumerator(); it.MoveNext();) values.push_back(it.Current().second);
  return values;
}

std::vector<std::pair<std::string, JsonNodePtr>> JsonNode::Pairs() {
  std::vector<std::pair<std::string, JsonNodePtr>> pairs;
  for (Enumerator it = GetEnumerator(); it.MoveNext();) pairs.push_back(it.Current());
  return pairs;
}

// --- Conversions through the text ---

double JsonNode::AsDouble() {
  double value = 0.0;
  return JsonNumberText::Parse(Value(), value) ? value : 0.0;
}

void JsonNode::SetAsDouble(double value) { SetValue(JsonNumberText::Format(value)); }
int JsonNode::AsInt() { return SaturatedInt(AsDouble()); }
void JsonNode::SetAsInt(int value) { SetAsDouble(value); }
float JsonNode::AsFloat() { return NarrowedFloat(AsDouble()); }
void JsonNode::SetAsFloat(float value) { SetAsDouble(static_cast<double>(value)); }

bool JsonNode::AsBool() {
  std::string text = Value();
  // The two words are tried first; after that any text that is not empty counts as true, so
  // "False" is false but "0", "no" and a single space are true.
  if (auto word = JsonBool::ParseWord(text)) return *word;
  return !text.empty();
}

void JsonNode::SetAsBool(bool value) { SetValue(value ? "true" : "false"); }
std::shared_ptr<JsonArray> JsonNode::AsArray() { return nullptr; }
std::shared_ptr<JsonObject> JsonNode::AsObject() { return nullptr; }

// --- Equality ---

bool JsonNode::IsNullLike(const JsonNode* node) {
  return node == nullptr || node->Kind() == JsonNodeKind::kNull ||
         node->Kind() == JsonNodeKind::kNone;
}

bool JsonNode::Equal(const JsonNodePtr& a, const JsonNodePtr& b) {
  // Identity comes first so that a JsonBool, whose Equals is false for every node, still equals
  // itself. The null-like test then has to precede a->Equals, because a may hold no node.
  if (a.get() == b.get()) return true;
  if (IsNullLike(a)) return IsNullLike(b);
  return a->Equals(b);
}

bool JsonNode::Equal(const JsonNodePtr& a, std::string_view text) {
  return !IsNullLike(a) && a->EqualsText(text);
}

bool JsonNode::Equal(const JsonNodePtr& a, bool value) {
  return !IsNullLike(a) && a->EqualsBool(value);
}

// --- Text form ---

std::string JsonNode::ToString() const {
  std::string text;
  if (!WriteText(text, 0, 0, JsonTextLayout::kCompact)) {
    engine::Log::Error("JSON: the document nests deeper than 512 levels; it is not written");
  }
  return text;
}

std::string JsonNode::ToIndentedString(int step) const {
  std::string text;
  if (!WriteText(text, 0, step < 0 ? 0 : step, JsonTextLayout::kIndented)) {
    engine::Log::Error("JSON: the document nests deeper than 512 levels; it is not written");
  }
  return text;
}

bool JsonNode::WriteText(std::string& builder, int indent, int step, JsonTextLayout layout) const {
  size_t start = builder.size();
  if (WriteTextAt(builder, indent, step, layout, 1)) return true;
  // Removes what the outer levels had written before the limit was hit, and keeps the text the
  // caller already had in builder.
  builder.resize(start);
  return false;
}

std::string JsonNode::Escape(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size() + text.size() / 10);
  AppendEscaped(escaped, text);
  return escaped;
}

void JsonNode::AppendEscaped(std::string& builder, std::string_view text) {
  // Read once, so that a change of the setting during the call cannot leave one text escaped in
  // two ways.
  const bool ascii_only = AsciiOnly();
  size_t i = 0;
  while (i < text.size()) {
    // Runs that need no escape go in whole.
    size_t run = i;
    while (run < text.size()) {
      auto c = static_cast<unsigned char>(text[run]);
      if (c < 0x20 || c == '"' || c == '\\' || (c >= 0x80 && ascii_only)) break;
      ++run;
    }
    builder.append(text.data() + i, run - i);
    i = run;
    if (i >= text.size()) break;
    auto c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '"':
        builder += "\\\"";
        break;
      case '\\':
        builder += "\\\\";
        break;
      case '\b':
        builder += "\\b";
        break;
      case '\t':
        builder += "\\t";
        break;
      case '\n':
        builder += "\\n";
        break;
      case '\f':
        builder += "\\f";
        break;
      case '\r':
        builder += "\\r";
        break;
      default:
        if (c < 0x20) {
          AppendUnit(builder, c);
        } else {
          // Above U+007F with AsciiOnly: UTF-16 units, a pair above U+FFFF; malformed bytes
          // are U+FFFD.
          size_t end = i;
          while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) ++end;
          for (char32_t code : engine::DecodeUtf8(std::string(text.substr(i, end - i)))) {
            if (code >= 0x10000) {
              // A code point above U+FFFF needs two units. U+1F600 less 0x10000 is 0xF600; its
              // upper bits, 0x3D, give D83D and its low ten, 0x200, give DE00.
              code -= 0x10000;
              AppendUnit(builder, 0xD800 + (code >> 10));
              AppendUnit(builder, 0xDC00 + (code & 0x3FF));
            } else {
              AppendUnit(builder, code);
            }
          }
          // i now stands on the first byte after the run, so the ++i under the switch has to be
          // skipped or that byte would be lost.
          i = end;
          continue;
        }
    }
    ++i;
  }
}

JsonReadResult JsonNode::Parse(std::string_view text) { return JsonTextParser::Parse(text); }

// --- Settings ---

bool JsonNode::AsciiOnly() { return g_ascii_only.load(std::memory_order_relaxed); }
void JsonNode::SetAsciiOnly(bool ascii_only) { g_ascii_only = ascii_only; }
JsonContainerKind JsonNode::VectorLayout() { return g_vector_layout.load(); }
void JsonNode::SetVectorLayout(JsonContainerKind kind) { g_vector_layout = kind; }
JsonContainerKind JsonNode::QuaternionLayout() { return g_quaternion_layout.load(); }
void JsonNode::SetQuaternionLayout(JsonContainerKind kind) { g_quaternion_layout = kind; }
JsonContainerKind JsonNode::RectLayout() { return g_rect_layout.load(); }
void JsonNode::SetRectLayout(JsonContainerKind kind) { g_rect_layout = kind; }

// --- Plain values ---

JsonNodePtr JsonNode::From(std::string_view text) {
  return std::make_shared<JsonString>(std::string(text));
}
JsonNodePtr JsonNode::From(double value) { return std::make_shared<JsonNumber>(value); }
JsonNodePtr JsonNode::From(float value) {
  return std::make_shared<JsonNumber>(static_cast<double>(value));
}
JsonNodePtr JsonNode::From(int value) { return std::make_shared<JsonNumber>(value); }
JsonNodePtr JsonNode::From(bool value) { return std::make_shared<JsonBool>(value); }

std::optional<std::string> JsonNode::ToText(const JsonNodePtr& node) {
  // No text differs from empty text: a null-like node gives nullopt, a string node holding nothing
  // gives an empty string.
  if (IsNullLike(node)) return std::nullopt;
  return node->Value();
}
double JsonNode::ToDouble(const JsonNodePtr& node) {
  return IsNullLike(node) ? 0.0 : node->AsDouble();
}
float JsonNode::ToFloat(const JsonNodePtr& node) {
  return IsNullLike(node) ? 0.0f : node->AsFloat();
}
int JsonNode::ToInt(const JsonNodePtr& node) { return IsNullLike(node) ? 0 : node->AsInt(); }
bool JsonNode::ToBool(const JsonNodePtr& node) { return IsNullLike(node) ? false : node->AsBool(); }

// --- Containers ---

JsonNodePtr JsonNode::StoredForm(JsonNodePtr node) {
  // Containers that store through this hold no null pointers and no placeholders, just the shared
  // null node in their place.
  if (IsNullLike(node)) return JsonNull::Get();
  return node;
}

int& JsonNode::ReleaseDepth() {
  // Counts the ReleaseChildren calls nested on this thread, across all trees. Each thread has its
  // own stack to protect, hence its own counter.
  thread_local int depth = 0;
  return depth;
}

void JsonNode::ReleaseDeep(std::vector<JsonNodePtr>& nodes) {
  while (!nodes.empty()) {
    JsonNodePtr node = std::move(nodes.back());
    nodes.pop_back();
    // A count of 1 means this loop holds the last reference. The children then move to the list
    // before node is destroyed, so its destructor has none left to recurse into. A node still held
    // elsewhere keeps its children.
    if (node && node.use_count() == 1) node->TakeChildren(nodes);
  }
}

}  // namespace cindral
