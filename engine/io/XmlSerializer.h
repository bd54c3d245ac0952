#pragma once

#include <string>
#include <string_view>

#include "engine/base/FieldInfo.h"
#include "engine/base/Variant.h"

namespace pugi {
class xml_node;
}

namespace engine {

// Element-form XML of registered plain structs and lists of them, as the platform's object
// serialiser writes it: the root is named after the struct (a list: "ArrayOf" and the item
// name), each field is a child element in declared order, bools read true/false, numbers are
// decimal (floats in their shortest exact form), enums go by name, vectors and colours by
// their components, and lists hold one item element per entry, named after the item type
// ("string", "int", "float", "boolean", the struct's or enum's name). Reading fills a new
// value: missing elements keep their defaults and unknown ones are ignored; a value that
// does not parse fails the whole read and leaves the target as it was. An empty std::optional
// is left out as a struct member and written as an xsi:nil element in a list; either reads
// back empty. Object references and curves have no XML form: they are skipped with a warning.
class XmlSerializer {
 public:
  XmlSerializer() = delete;

  template <class T>
  static std::string Serialize(const T& value) {
    return Write(FieldTraits<T>::Describe(), FieldTraits<T>::ToVariant(value));
  }
  // False, with the reason in error, for a document that is not one of T.
  template <class T>
  static bool Deserialize(std::string_view xml, T& out, std::string* error = nullptr) {
    FieldType type = FieldTraits<T>::Describe();
    Variant parsed;
    if (!Read(type, xml, parsed, error)) return false;
    T value{};
    if (!FieldTraits<T>::FromVariant(parsed, value)) {
      if (error != nullptr) *error = "the document does not fit " + RootName(type);
      return false;
    }
    out = std::move(value);
    return true;
  }

  // The element name of a value of the type at the top of a document or in a list.
  static std::string RootName(const FieldType& type);

  // The field-type level under the templates.
  static std::string Write(const FieldType& type, const Variant& value);
  static bool Read(const FieldType& type, std::string_view xml, Variant& out, std::string* error);
  static void WriteElement(pugi::xml_node& parent, const std::string& name, const FieldType& type,
                           const Variant& value);
  static bool ReadElement(const pugi::xml_node& element, const FieldType& type, Variant& out,
                          std::string& error);
};

}  // namespace engine
