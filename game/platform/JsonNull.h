#pragma once

#include <memory>

#include "game/platform/JsonNode.h"

namespace cindral {

// The null value. Containers store it for every null-like write; one shared node serves them
// all unless ShareInstance is turned off.
class JsonNull : public JsonNode {
 public:
  static std::shared_ptr<JsonNull> Get();
  static bool ShareInstance();
  static void SetShareInstance(bool share);

  JsonNodeKind Kind() const override { return JsonNodeKind::kNull; }
  bool IsNull() const override { return true; }
  std::string Value() const override { return "null"; }
  bool AsBool() override { return false; }
  void SetAsBool(bool) override {}

  bool Equals(const JsonNodePtr& other) const override;

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const override;
};

}  // namespace cindral
