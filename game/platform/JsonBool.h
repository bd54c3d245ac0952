#pragma once

#include "game/platform/JsonNode.h"

namespace cindral {

// True or false. Its text is the capitalised word; it equals a plain bool of its value and no
// node (not even itself).
class JsonBool : public JsonNode {
 public:
  explicit JsonBool(bool value = false) : value_(value) {}
  // False unless the text, trimmed, is true or false in any letter case.
  explicit JsonBool(std::string_view text);
  // Without it a literal text would pick the bool constructor.
  explicit JsonBool(const char* text) : JsonBool(std::string_view(text)) {}

  JsonNodeKind Kind() const override { return JsonNodeKind::kBool; }
  bool IsBool() const override { return true; }
  std::string Value() const override { return value_ ? "True" : "False"; }
  void SetValue(std::string_view text) override;
  bool AsBool() override { return value_; }
  void SetAsBool(bool value) override { value_ = value; }

  bool Equals(const JsonNodePtr&) const override { return false; }
  bool EqualsBool(bool value) const override { return value_ == value; }

  // The word true or false, trimmed and in any letter case; nothing for other texts.
  static std::optional<bool> ParseWord(std::string_view text);

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const override;

 private:
  bool value_;
};

}  // namespace cindral
