/*
 * Holds one node's input values and hands them out in the shape the node asks for. Reads go
 * through the const At, which leaves the store as it is, so a socket out of range reads as a null
 * Variant. Writes go through the other At, which makes room first.
 */
#include "engine/vscript/SocketValues.h"

#include "engine/scene/GameObject.h"

namespace engine {

const Variant SocketValues::kNone;

const Variant& SocketValues::At(int index) const {
  if (index < 0 || index >= Count()) return kNone;
  return values_[static_cast<size_t>(index)];
}

// Growing may move the values, so a reference taken earlier must not be used after it.
Variant& SocketValues::At(int index) {
  if (index >= Count()) Resize(index + 1);
  return values_[static_cast<size_t>(index < 0 ? 0 : index)];
}

GameObject* SocketValues::Object(int index) const {
  return dynamic_cast<GameObject*>(At(index).AsObject());
}

std::vector<GameObject*> SocketValues::Objects(int index) const {
  std::vector<GameObject*> objects;
  const Variant& value = At(index);
  if (const VariantList* list = value.AsList()) {
    objects.reserve(list->size());
    for (const Variant& element : *list)
      objects.push_back(dynamic_cast<GameObject*>(element.AsObject()));
  } else if (!value.IsNull()) {
    // A lone value that is no GameObject still takes one place, as null.
    objects.push_back(dynamic_cast<GameObject*>(value.AsObject()));
  }
  return objects;
}

// A lone value that is not a string gives an empty list, whereas Bools converts whatever is not
// null.
std::vector<std::string> SocketValues::Texts(int index) const {
  std::vector<std::string> texts;
  const Variant& value = At(index);
  if (const VariantList* list = value.AsList()) {
    for (const Variant& element : *list) texts.push_back(element.AsString());
  } else if (value.GetKind() == Variant::Kind::kString) {
    texts.push_back(value.AsString());
  }
  return texts;
}

std::vector<bool> SocketValues::Bools(int index) const {
  std::vector<bool> flags;
  const Variant& value = At(index);
  if (const VariantList* list = value.AsList()) {
    for (const Variant& element : *list) flags.push_back(element.AsBool());
  } else if (!value.IsNull()) {
    flags.push_back(value.AsBool());
  }
  return flags;
}

void SocketValues::SetElement(int index, int element, Variant value) {
  Variant& socket = At(index);
  // A value that is not a list is dropped here; storing element 2 then gives a list of three, the
  // first two unset.
  if (socket.AsList() == nullptr) socket = VariantList{};
  VariantList& list = *socket.AsList();
  if (static_cast<int>(list.size()) <= element) list.resize(static_cast<size_t>(element) + 1);
  list[static_cast<size_t>(element)] = std::move(value);
}

}  // namespace engine
