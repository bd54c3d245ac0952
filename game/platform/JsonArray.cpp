/*
 * Stores child nodes in order and writes them as text or binary. Keyed and positional writes pass
 * through StoredForm first, and whatever does not hit an existing position is appended. The two
 * writers recurse through the child helpers with the depth raised by one, and a false from any
 * level stops the whole write.
 */
#include "game/platform/JsonArray.h"

#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonPlaceholder.h"

namespace cindral {

JsonArray::~JsonArray() {
  ReleaseChildren([this] { elements_.clear(); });
}

void JsonArray::TakeChildren(std::vector<JsonNodePtr>& into) {
  for (auto& element : elements_) into.push_back(std::move(element));
  // The moves leave empty pointers behind, so the list has to be cleared for the array to hold
  // real nodes only.
  elements_.clear();
}

JsonNodePtr JsonArray::ItemAt(int position) {
  if (position >= 0 && position < Count()) return elements_[static_cast<size_t>(position)];
  return std::make_shared<JsonPlaceholder>(Self());
}

// With 3 elements, position 1 replaces, while 3, 7 and -1 all append at index 3; no gap is filled.
void JsonArray::SetItemAt(int position, JsonNodePtr node) {
  node = StoredForm(std::move(node));
  if (position >= 0 && position < Count()) {
    elements_[static_cast<size_t>(position)] = std::move(node);
  } else {
    elements_.push_back(std::move(node));
  }
}

JsonNodePtr JsonArray::Item(std::string_view) { return std::make_shared<JsonPlaceholder>(Self()); }

void JsonArray::SetItem(std::string_view, JsonNodePtr node) {
  elements_.push_back(StoredForm(std::move(node)));
}

void JsonArray::Add(std::string_view, JsonNodePtr node) {
  elements_.push_back(StoredForm(std::move(node)));
}

JsonNodePtr JsonArray::RemoveAt(int position) {
  if (position < 0 || position >= Count()) return nullptr;
  auto it = elements_.begin() + position;
  JsonNodePtr removed = std::move(*it);
  elements_.erase(it);
  return removed;
}

JsonNodePtr JsonArray::Remove(const JsonNodePtr& node) {
  for (auto it = elements_.begin(); it != elements_.end(); ++it) {
    if ((*it)->Equals(node)) {
      JsonNodePtr kept = node;  // the element may be the caller's only other reference
      elements_.erase(it);
      return kept;
    }
  }
  return node;
}

JsonNode::Enumerator JsonArray::GetEnumerator() { return Enumerator(Self()); }

std::shared_ptr<JsonArray> JsonArray::AsArray() {
  return std::static_pointer_cast<JsonArray>(Self());
}

// On false the text written so far stays in the builder, so the caller must discard it.
bool JsonArray::WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                            int depth) const {
  if (depth > kMaxDepth) return false;
  // The compact layout is also handed to the children, so everything below an inline array stays
  // on its line.
  if (inline_) layout = JsonTextLayout::kCompact;
  const bool indented = layout == JsonTextLayout::kIndented;
  builder += '[';
  bool first = true;
  for (const auto& element : elements_) {
    if (!first) builder += ',';
    first = false;
    if (indented) {
      builder += '\n';
      builder.append(static_cast<size_t>(indent + step), ' ');
    }
    if (!WriteChildText(*element, builder, indent + step, step, layout, depth + 1)) return false;
  }
  // With indent 2 and step 2 the elements stand at column 4 and the bracket at 2. An empty array
  // gets this line break too.
  if (indented) {
    builder += '\n';
    builder.append(static_cast<size_t>(indent), ' ');
  }
  builder += ']';
  return true;
}

// The order is tag, count, then elements, which is what JsonBinaryReader expects.
bool JsonArray::WriteBinaryAt(JsonBinaryWriter& writer, int depth) const {
  if (depth > kMaxDepth) return false;
  writer.WriteByte(static_cast<uint8_t>(JsonNodeKind::kArray));
  writer.WriteInt32(Count());
  for (const auto& element : elements_) {
    if (!WriteChildBinary(*element, writer, depth + 1)) return false;
  }
  return true;
}

}  // namespace cindral
