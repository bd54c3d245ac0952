/*
 * Keeps the members in a vector, which fixes their order, and from 8 members on adds index_, a map
 * from key to position that spares Find the linear search. Access by key goes through Find, so a
 * change to which keys exist or where they sit must also update index_. An absent key yields a
 * JsonPlaceholder tied to this object, whose first write comes back as an Add. The text and binary
 * writers walk the members in order and pass a growing depth down, giving up with false beyond
 * kMaxDepth.
 */
#include "game/platform/JsonObject.h"

#include <cstdint>
#include <random>

#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonPlaceholder.h"

namespace cindral {

JsonObject::~JsonObject() {
  if (members_.empty()) return;
  ReleaseChildren([this] {
    members_.clear();
    index_.clear();
  });
}

void JsonObject::TakeChildren(std::vector<JsonNodePtr>& into) {
  // The move leaves empty pointers behind, so the members are cleared at once, and index_ with
  // them because its positions would no longer exist.
  for (auto& member : members_) into.push_back(std::move(member.second));
  members_.clear();
  index_.clear();
}

// Gives a position in members_, or -1. The position holds only until the next removal, which may
// shift it.
int JsonObject::Find(std::string_view key) const {
  if (members_.size() >= kIndexFrom) {
    auto it = index_.find(key);
    return it == index_.end() ? -1 : static_cast<int>(it->second);
  }
  for (size_t i = 0; i < members_.size(); ++i) {
    if (members_[i].first == key) return static_cast<int>(i);
  }
  return -1;
}

void JsonObject::RebuildIndex() {
  index_.clear();
  // Below 8 members index_ stays empty, as Find does not consult it there.
  if (members_.size() < kIndexFrom) return;
  index_.reserve(members_.size());
  for (size_t i = 0; i < members_.size(); ++i) index_.emplace(members_[i].first, i);
}

void JsonObject::RemoveMemberAt(size_t position) {
  members_.erase(members_.begin() + static_cast<std::ptrdiff_t>(position));
  // Members behind the erased one move down by one, which would leave their positions in index_
  // stale. A removal therefore costs time linear in the member count; going from 8 to 7 empties
  // the index.
  RebuildIndex();
}

JsonNodePtr JsonObject::ItemAt(int position) {
  if (position >= 0 && position < Count()) return members_[static_cast<size_t>(position)].second;
  return nullptr;
}

void JsonObject::SetItemAt(int position, JsonNodePtr node) {
  node = StoredForm(std::move(node));
  // An out-of-range position is ignored: this call replaces a value but never adds a member.
  if (position >= 0 && position < Count()) {
    members_[static_cast<size_t>(position)].second = std::move(node);
  }
}

JsonNodePtr JsonObject::Item(std::string_view key) {
  int found = Find(key);
  if (found >= 0) return members_[static_cast<size_t>(found)].second;
  return std::make_shared<JsonPlaceholder>(Self(), std::string(key));
}

void JsonObject::SetItem(std::string_view key, JsonNodePtr node) {
  node = StoredForm(std::move(node));
  int found = Find(key);
  if (found >= 0) {
    members_[static_cast<size_t>(found)].second = std::move(node);
    return;
  }
  members_.emplace_back(std::string(key), std::move(node));
  // The eighth member triggers the first index, built over all 8; later ones add just their own
  // position. Overwriting an existing key returns earlier, since neither key nor position changes.
  if (members_.size() == kIndexFrom) {
    RebuildIndex();
  } else if (members_.size() > kIndexFrom) {
    index_.emplace(members_.back().first, members_.size() - 1);
  }
}

void JsonObject::Add(std::string_view key, JsonNodePtr node) {
  if (key.empty()) {
    SetItem(GenerateKey(), std::move(node));
  } else {
    SetItem(key, std::move(node));
  }
}

JsonNodePtr JsonObject::Remove(std::string_view key) {
  int found = Find(key);
  if (found < 0) return nullptr;
  JsonNodePtr removed = std::move(members_[static_cast<size_t>(found)].second);
  RemoveMemberAt(static_cast<size_t>(found));
  return removed;
}

JsonNodePtr JsonObject::RemoveAt(int position) {
  if (position < 0 || position >= Count()) return nullptr;
  JsonNodePtr removed = std::move(members_[static_cast<size_t>(position)].second);
  RemoveMemberAt(static_cast<size_t>(position));
  return removed;
}

JsonNodePtr JsonObject::Remove(const JsonNodePtr& node) {
  for (size_t i = 0; i < members_.size(); ++i) {
    if (Equal(members_[i].second, node)) {
      // Copied before the erase, because node may refer to the very pointer stored in members_,
      // which the erase overwrites or destroys.
      JsonNodePtr kept = node;
      RemoveMemberAt(i);
      return kept;
    }
  }
  return nullptr;
}

std::vector<JsonNodePtr> JsonObject::Children() const {
  std::vector<JsonNodePtr> children;
  children.reserve(members_.size());
  for (const auto& member : members_) children.push_back(member.second);
  return children;
}

JsonNode::Enumerator JsonObject::GetEnumerator() { return Enumerator(Self()); }

std::shared_ptr<JsonObject> JsonObject::AsObject() {
  return std::static_pointer_cast<JsonObject>(Self());
}

std::string JsonObject::GenerateKey() {
  // One generator per thread needs no lock; each is seeded on that thread's first call.
  thread_local std::mt19937_64 random{std::random_device{}()};
  uint8_t bytes[16];
  for (int half = 0; half < 2; ++half) {
    uint64_t bits = random();
    for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
  }
  // The low 4 bits survive, so 0xFF becomes 0x4F; in the next step the low 6 bits survive and 0xFF
  // becomes 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the standard variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  key.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) key += '-';
    key += kHex[bytes[i] >> 4];
    key += kHex[bytes[i] & 0xF];
  }
  return key;
}

bool JsonObject::WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                             int depth) const {
  // On false, builder keeps the text written so far, which is then not a complete document.
  if (depth > kMaxDepth) return false;
  // The changed layout is passed on to the children, so one inline object makes its whole subtree
  // compact.
  if (inline_) layout = JsonTextLayout::kCompact;
  const bool indented = layout == JsonTextLayout::kIndented;
  builder += '{';
  bool first = true;
  for (const auto& [key, node] : members_) {
    if (!first) builder += ',';
    first = false;
    if (indented) {
      builder += '\n';
      builder.append(static_cast<size_t>(indent + step), ' ');
    }
    builder += '"';
    AppendEscaped(builder, key);
    builder += indented ? "\": " : "\":";
    // With indent 0 and step 2, a member "a" holding 1 gives a new line, two spaces and "a": 1,
    // and the closing brace returns to column 0. The node is dereferenced unchecked, so members_
    // must not hold an empty pointer.
    if (!WriteChildText(*node, builder, indent + step, step, layout, depth + 1)) return false;
  }
  if (indented) {
    builder += '\n';
    builder.append(static_cast<size_t>(indent), ' ');
  }
  builder += '}';
  return true;
}

bool JsonObject::WriteBinaryAt(JsonBinaryWriter& writer, int depth) const {
  if (depth > kMaxDepth) return false;
  writer.WriteByte(static_cast<uint8_t>(JsonNodeKind::kObject));
  // The count goes first, telling how many pairs of key and node follow.
  writer.WriteInt32(Count());
  for (const auto& [key, node] : members_) {
    writer.WriteText(key);
    if (!WriteChildBinary(*node, writer, depth + 1)) return false;
  }
  return true;
}

}  // namespace cindral
