#pragma once

#include <optional>
#include <string>

#include "game/platform/JsonNode.h"

namespace cindral {

// Stands for a position or key that does not exist yet. Reading it creates nothing (except the
// number, bool and container reads, which add a default there); the first write adds a real
// node to its parent: a container for a keyed or positional write, a number or bool for a value
// write. After that the placeholder passes every further write on to the node it made.
class JsonPlaceholder : public JsonNode {
 public:
  explicit JsonPlaceholder(JsonNodePtr parent) : parent_(std::move(parent)) {}
  JsonPlaceholder(JsonNodePtr parent, std::string key)
      : parent_(std::move(parent)), key_(std::move(key)) {}

  JsonNodeKind Kind() const override { return JsonNodeKind::kNone; }

  JsonNodePtr ItemAt(int position) override;
  void SetItemAt(int position, JsonNodePtr node) override;
  JsonNodePtr Item(std::string_view key) override;
  void SetItem(std::string_view key, JsonNodePtr node) override;
  void Add(std::string_view key, JsonNodePtr node) override;
  void Add(JsonNodePtr node) override;
  double AsDouble() override;
  void SetAsDouble(double value) override;
  int AsInt() override;
  void SetAsInt(int value) override;
  float AsFloat() override;
  void SetAsFloat(float value) override;
  bool AsBool() override;
  void SetAsBool(bool value) override;
  std::shared_ptr<JsonArray> AsArray() override;
  std::shared_ptr<JsonObject> AsObject() override;

  bool Equals(const JsonNodePtr& other) const override {
    return other == nullptr || other.get() == this;
  }

  // The node it made; none before its first write.
  const JsonNodePtr& Made() const { return made_; }

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter&, int) const override { return true; }

 private:
  // Adds the node to the parent (under the key, when there is one) and remembers it.
  JsonNodePtr Materialise(JsonNodePtr node);

  JsonNodePtr parent_;
  std::optional<std::string> key_;
  JsonNodePtr made_;
};

}  // namespace cindral
