#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace cindral {

// The XML form of a Variant: one element whose name is the value's kind, so that reading gives
// back a value of the same type. Scalars sit in a "v" attribute (attributes keep white space and
// line breaks exactly), compound values in child elements:
//   <int v="3"/>  <string v="a b"/>  <Vector3 x="1" y="2" z="3"/>  <list><int v="1"/></list>
//   <map><entry name="key"><bool v="true"/></entry></map>
// Floats are written in their shortest exact form and read back bit for bit. Objects and opaque
// values have no XML form; they are written as null with a warning.
class VariantXml {
 public:
  VariantXml() = delete;

  // Appends the element of the value to parent.
  static void Write(pugi::xml_node parent, const engine::Variant& value);
  // Reads one element; false (with the reason in error) when it is not a value element.
  static bool Read(const pugi::xml_node& element, engine::Variant& out, std::string* error);

  // The number texts used above, for other XML writers of the save system.
  static std::string FloatText(float value);
  static bool ParseFloat(std::string_view text, float& out);
  static bool ParseInt(std::string_view text, int& out);

  // Parse options of every save document: line breaks and attribute white space are kept.
  static constexpr unsigned kParseOptions =
      pugi::parse_default & ~pugi::parse_eol & ~pugi::parse_wconv_attribute;
};

}  // namespace cindral
