/*
 * Compares a string node with other nodes and writes it as quoted, escaped text or as a kind byte
 * followed by its characters.
 */
#include "game/platform/JsonString.h"

#include "game/platform/JsonBinaryWriter.h"

namespace cindral {

bool JsonString::Equals(const JsonNodePtr& other) const {
  if (other.get() == this) return true;
  // The cast gives null for a null pointer as well as for another node type, so both compare
  // unequal.
  auto* text = dynamic_cast<const JsonString*>(other.get());
  return text != nullptr && text->text_ == text_;
}

bool JsonString::WriteTextAt(std::string& builder, int, int, JsonTextLayout, int) const {
  builder += '"';
  AppendEscaped(builder, text_);
  builder += '"';
  return true;
}

bool JsonString::WriteBinaryAt(JsonBinaryWriter& writer, int) const {
  writer.WriteByte(static_cast<uint8_t>(JsonNodeKind::kString));
  writer.WriteText(text_);
  return true;
}

}  // namespace cindral
