#pragma once

#include "game/platform/JsonNode.h"

namespace cindral {

// A 64-bit floating-point number. Its text is invariant, at most 15 significant digits.
class JsonNumber : public JsonNode {
 public:
  explicit JsonNumber(double value = 0.0) : value_(value) {}
  // 0 unless the text reads as a number.
  explicit JsonNumber(std::string_view text);

  JsonNodeKind Kind() const override { return JsonNodeKind::kNumber; }
  bool IsNumber() const override { return true; }
  std::string Value() const override;
  // Changes nothing unless the text reads as a number.
  void SetValue(std::string_view text) override;
  double AsDouble() override { return value_; }
  void SetAsDouble(double value) override { value_ = value; }
  double Number() const { return value_; }

  bool Equals(const JsonNodePtr& other) const override;
  bool EqualsNumber(double value) const override { return value_ == value; }

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const override;

 private:
  double value_;
};

}  // namespace cindral
