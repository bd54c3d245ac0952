#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// JSON read from files so that a fault says where it is, and the places of a text's values so
// that a tool can rewrite some of them and keep every other byte as it was read.

// Line and column (both from 1) of a byte offset of the text.
std::pair<size_t, size_t> LineAndColumn(std::string_view text, size_t offset);

// The document, or none with `error` set to "source:line:column: what is wrong".
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string_view source,
                                        std::string* error);
// The same, and the document must be an object ("source:1:1: the text is a list, not a JSON
// object").
std::optional<nlohmann::json> ParseJsonObject(std::string_view text, std::string_view source,
                                              std::string* error);

// A key that an object of the text gives again after its first: the key, and the offsets of
// this copy and of the first (each its opening quote).
struct RepeatedKey {
  std::string key;
  size_t at = 0;
  size_t first = 0;
  // "the key 'k' is given again in the same object (first at line L, column C)".
  std::string Describe(std::string_view text) const;
};
// Every such key, in the text's order; none when the text is not one JSON value.
std::vector<RepeatedKey> FindRepeatedKeys(std::string_view text);

// Each key that an object of the text gives again after its first (the parser keeps one value
// and drops the others without a word), in the text's order: "source:line:column: the key 'k'
// is given again in the same object (first at line L, column C)". Empty when there is none, or when
// the text is not one JSON value.
std::vector<std::string> RepeatedKeys(std::string_view text, std::string_view source);

// Where each value of a JSON text lies. Built without recursion, so nesting costs no stack.
class JsonSpans {
 public:
  struct Node {
    size_t begin = 0;  // the value's first byte
    size_t end = 0;    // one past its last byte
    size_t key = 0;    // an object member's key (its opening quote); else its first byte
    char kind = 'v';   // '{' an object, '[' a list, 'v' any other value
    std::vector<std::pair<std::string, int>> members;  // an object's keys and values, in order
    std::vector<int> items;                            // a list's values
  };

  // False when the text is not one JSON value.
  bool Scan(std::string_view text);

  int Root() const { return nodes_.empty() ? -1 : 0; }
  // Every value, in the order of the text: a node is 0 .. Count() - 1.
  int Count() const { return static_cast<int>(nodes_.size()); }
  const Node& At(int node) const { return nodes_[static_cast<size_t>(node)]; }
  // The member's node, or -1 (not an object, or no such key).
  int Member(int node, std::string_view key) const;
  // The list item's node, or -1.
  int Item(int node, size_t index) const;

 private:
  std::vector<Node> nodes_;
};

// Replacements of parts of a text, applied together; the parts must not overlap.
class TextEdits {
 public:
  void Replace(size_t begin, size_t end, std::string text);
  void Insert(size_t at, std::string text) { Replace(at, at, std::move(text)); }
  bool Empty() const { return edits_.empty(); }
  size_t Count() const { return edits_.size(); }
  // The edits that change the text: one that writes what its part already holds is none.
  size_t Changes(std::string_view text) const;
  // False when two edits overlap (the text is then left as it was).
  bool Apply(std::string_view text, std::string& out) const;

 private:
  struct Edit {
    size_t begin;
    size_t end;
    std::string text;
  };
  std::vector<Edit> edits_;
};

}  // namespace engine
