/*
 * Holds one text by value as a JSON node and gives it out as a copy through Value or by reference
 * through Text.
 */
#pragma once

#include <string>

#include "game/platform/JsonNode.h"

namespace cindral {

// A text. Equal to a plain text or another string node with the same characters.
class JsonString : public JsonNode {
 public:
  JsonString() = default;
  explicit JsonString(std::string text) : text_(std::move(text)) {}

  JsonNodeKind Kind() const override { return JsonNodeKind::kString; }
  bool IsString() const override { return true; }
  std::string Value() const override { return text_; }
  void SetValue(std::string_view text) override { text_.assign(text); }
  // The reference shows later SetValue calls and lasts only as long as the node; take Value for a
  // copy that has to outlive it.
  const std::string& Text() const { return text_; }

  bool Equals(const JsonNodePtr& other) const override;
  bool EqualsText(std::string_view text) const override { return text_ == text; }

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const override;

 private:
  std::string text_;
};

}  // namespace cindral
