#pragma once

#include <cstring>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <type_traits>

#include "engine/base/FieldInfo.h"
#include "engine/base/Variant.h"
#include "game/save/VariantXml.h"

namespace cindral {

// A dictionary that writes itself into its owner's XML element as a list of items, each holding
// a key element and a value element, which in turn hold the key's and the value's own XML form
// (see VariantXml):
//   <item><key><string v="Lamp"/></key><value><int v="2"/></value></item>
// Keys and values are any field kind; engine::Variant values keep whatever kind they hold. State
// tables keep their saved content in it, so this form is part of the save file. A member of a
// saved record (SavedStateBuilder::Field) is written and read this way.
template <class K, class V>
class XmlSerializableDictionary : public std::map<K, V> {
 public:
  using Base = std::map<K, V>;

  XmlSerializableDictionary() = default;
  explicit XmlSerializableDictionary(const Base& other) : Base(other) {}
  virtual ~XmlSerializableDictionary() = default;
  XmlSerializableDictionary(const XmlSerializableDictionary&) = default;
  XmlSerializableDictionary& operator=(const XmlSerializableDictionary&) = default;
  XmlSerializableDictionary(XmlSerializableDictionary&&) noexcept = default;
  XmlSerializableDictionary& operator=(XmlSerializableDictionary&&) noexcept = default;

  virtual const char* ItemElementName() const { return "item"; }
  virtual const char* KeyElementName() const { return "key"; }
  virtual const char* ValueElementName() const { return "value"; }

  // Appends one item per pair, in the dictionary's order, to the owner's element.
  void WriteXml(pugi::xml_node owner) const {
    for (const auto& [key, value] : *this) {
      pugi::xml_node item = owner.append_child(ItemElementName());
      WriteValue(item.append_child(KeyElementName()), key);
      WriteValue(item.append_child(ValueElementName()), value);
    }
  }

  // Adds the pairs of the owner's element in document order; an element without items adds
  // nothing and keeps the pairs there are. An unexpected element, a key or value of the wrong
  // kind, or a repeated key ends the read: false, with the pairs read before it kept.
  bool ReadXml(const pugi::xml_node& owner) {
    for (pugi::xml_node item = owner.first_child(); item; item = item.next_sibling()) {
      if (item.type() != pugi::node_element) continue;
      if (std::strcmp(item.name(), ItemElementName()) != 0) return false;
      K key{};
      V value{};
      if (!ReadValue(item.child(KeyElementName()), key) ||
          !ReadValue(item.child(ValueElementName()), value))
        return false;
      if (!this->emplace(std::move(key), std::move(value)).second) return false;
    }
    return true;
  }

 private:
  template <class T>
  static void WriteValue(pugi::xml_node holder, const T& value) {
    if constexpr (std::is_same_v<T, engine::Variant>) {
      VariantXml::Write(holder, value);
    } else {
      VariantXml::Write(holder, engine::FieldTraits<T>::ToVariant(value));
    }
  }

  template <class T>
  static bool ReadValue(const pugi::xml_node& holder, T& out) {
    if (!holder) return false;
    pugi::xml_node element = holder.first_child();
    while (element && element.type() != pugi::node_element) element = element.next_sibling();
    engine::Variant v;
    if (!element || !VariantXml::Read(element, v, nullptr)) return false;
    if constexpr (std::is_same_v<T, engine::Variant>) {
      out = std::move(v);
      return true;
    } else {
      // Exact kinds only: a text key does not turn into a number.
      engine::FieldType type = engine::FieldTraits<T>::Describe();
      if (type.kind == engine::FieldKind::kString && v.GetKind() != engine::Variant::Kind::kString)
        return false;
      if (type.kind != engine::FieldKind::kString &&
          v.GetKind() == engine::Variant::Kind::kString && type.kind != engine::FieldKind::kEnum)
        return false;
      return engine::FieldTraits<T>::FromVariant(v, out);
    }
  }
};

}  // namespace cindral
