/*
 * Holds one double and leaves the reading and printing of its text to JsonNumberText; the binary
 * form is the kind byte followed by the value.
 */
#include "game/platform/JsonNumber.h"

#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonNumberText.h"

namespace cindral {

// value_ starts at 0.0 because Parse leaves it untouched when the text is unreadable.
JsonNumber::JsonNumber(std::string_view text) : value_(0.0) { SetValue(text); }

std::string JsonNumber::Value() const { return JsonNumberText::Format(value_); }

void JsonNumber::SetValue(std::string_view text) { JsonNumberText::Parse(text, value_); }

bool JsonNumber::Equals(const JsonNodePtr& other) const {
  if (!other) return false;
  if (other.get() == this) return true;
  auto* number = dynamic_cast<const JsonNumber*>(other.get());
  // The comparison is exact, so 0.1 + 0.2 differs from 0.3, and a NaN node equals only itself,
  // through the pointer test above.
  return number != nullptr && number->value_ == value_;
}

bool JsonNumber::WriteTextAt(std::string& builder, int, int, JsonTextLayout, int) const {
  JsonNumberText::Append(builder, value_);
  return true;
}

bool JsonNumber::WriteBinaryAt(JsonBinaryWriter& writer, int) const {
  writer.WriteByte(static_cast<uint8_t>(JsonNodeKind::kNumber));
  writer.WriteDouble(value_);
  return true;
}

}  // namespace cindral
