#pragma once

#include <vector>

#include "game/platform/JsonNode.h"

namespace cindral {

// An ordered list of nodes. A position past the end reads as a placeholder and a write there
// appends; keys are ignored (a keyed write appends too).
class JsonArray : public JsonNode {
 public:
  JsonArray() = default;
  ~JsonArray() override;

  JsonNodeKind Kind() const override { return JsonNodeKind::kArray; }
  bool IsArray() const override { return true; }

  JsonNodePtr ItemAt(int position) override;
  void SetItemAt(int position, JsonNodePtr node) override;
  JsonNodePtr Item(std::string_view key) override;
  void SetItem(std::string_view key, JsonNodePtr node) override;
  int Count() const override { return static_cast<int>(elements_.size()); }
  bool Inline() const override { return inline_; }
  void SetInline(bool value) override { inline_ = value; }
  void Add(std::string_view key, JsonNodePtr node) override;
  using JsonNode::Add;
  JsonNodePtr RemoveAt(int position) override;
  // Removes the first element whose own equality takes the node; gives the node back either
  // way.
  JsonNodePtr Remove(const JsonNodePtr& node) override;
  using JsonNode::Remove;
  std::vector<JsonNodePtr> Children() const override { return elements_; }
  Enumerator GetEnumerator() override;
  std::shared_ptr<JsonArray> AsArray() override;

  const std::vector<JsonNodePtr>& Elements() const { return elements_; }

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const override;
  void TakeChildren(std::vector<JsonNodePtr>& into) override;

 private:
  std::vector<JsonNodePtr> elements_;  // never holds no node: null-like writes store JsonNull
  bool inline_ = false;
};

}  // namespace cindral
