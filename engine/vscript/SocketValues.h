#pragma once

#include <string>
#include <vector>

#include "engine/base/Variant.h"

namespace engine {

class GameObject;

// The socket fields of one node in a graph: one value per input socket, in the node's socket
// order. Constants are set when the graph is built; linked sockets are written by the relay
// right before the node's input runs. A list socket (targets, names) keeps its size between
// runs: relays grow it, never shrink it.
class SocketValues {
 public:
  SocketValues() = default;
  explicit SocketValues(std::vector<Variant> values) : values_(std::move(values)) {}

  int Count() const { return static_cast<int>(values_.size()); }
  const Variant& At(int index) const;
  Variant& At(int index);
  void Resize(int count) { values_.resize(static_cast<size_t>(count)); }

  bool Bool(int index) const { return At(index).AsBool(); }
  int Int(int index) const { return At(index).AsInt(); }
  float Float(int index) const { return At(index).AsFloat(); }
  // Unset reads as the empty text.
  std::string Text(int index) const { return At(index).AsString(); }
  // A destroyed object reads as null.
  GameObject* Object(int index) const;
  // The elements of a list socket (a single object counts as a list of one); null elements are
  // kept so that nodes see every place the graph links.
  std::vector<GameObject*> Objects(int index) const;
  std::vector<std::string> Texts(int index) const;
  // A single flag counts as a list of one; unset elements read false.
  std::vector<bool> Bools(int index) const;
  // Stores element `element` of a list socket, growing the list to hold it.
  void SetElement(int index, int element, Variant value);

 private:
  std::vector<Variant> values_;
  static const Variant kNone;
};

}  // namespace engine
