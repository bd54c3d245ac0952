#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/platform/JsonNode.h"

namespace cindral {

// Members by exact (case-sensitive) key, in insertion order. A missing key reads as a
// placeholder; a position reads only an existing member. Adding under the empty key makes a
// fresh unique key; setting the empty key stores it as it is.
class JsonObject : public JsonNode {
 public:
  using Member = std::pair<std::string, JsonNodePtr>;

  JsonObject() = default;
  ~JsonObject() override;

  JsonNodeKind Kind() const override { return JsonNodeKind::kObject; }
  bool IsObject() const override { return true; }

  JsonNodePtr ItemAt(int position) override;
  void SetItemAt(int position, JsonNodePtr node) override;
  JsonNodePtr Item(std::string_view key) override;
  void SetItem(std::string_view key, JsonNodePtr node) override;
  int Count() const override { return static_cast<int>(members_.size()); }
  bool Inline() const override { return inline_; }
  void SetInline(bool value) override { inline_ = value; }
  void Add(std::string_view key, JsonNodePtr node) override;
  using JsonNode::Add;
  JsonNodePtr Remove(std::string_view key) override;
  JsonNodePtr RemoveAt(int position) override;
  // Removes the first member equal to the node by the document's equality and gives the node
  // back; no node when none matched.
  JsonNodePtr Remove(const JsonNodePtr& node) override;
  std::vector<JsonNodePtr> Children() const override;
  Enumerator GetEnumerator() override;
  std::shared_ptr<JsonObject> AsObject() override;

  bool HasKey(std::string_view key) const { return Find(key) >= 0; }
  const std::vector<Member>& Members() const { return members_; }

  // A random 128-bit identifier in its 36-character form (8-4-4-4-12 lower-case hex digits).
  static std::string GenerateKey();

 protected:
  bool WriteTextAt(std::string& builder, int indent, int step, JsonTextLayout layout,
                   int depth) const override;
  bool WriteBinaryAt(JsonBinaryWriter& writer, int depth) const override;
  void TakeChildren(std::vector<JsonNodePtr>& into) override;

 private:
  // Small objects are searched in order; larger ones keep a key index.
  static constexpr size_t kIndexFrom = 8;

  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
  };

  int Find(std::string_view key) const;
  void RemoveMemberAt(size_t position);
  void RebuildIndex();

  std::vector<Member> members_;
  std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;
  bool inline_ = false;
};

}  // namespace cindral
