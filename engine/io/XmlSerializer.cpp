/*
 * Turns Variant trees into element-form XML text and back, steered at each level by a FieldType.
 * Write builds a pugixml document through WriteElement and saves it to a string; Read parses the
 * text, checks the root's name and hands over to ReadElement. Both element functions call
 * themselves for struct members and list items, and both take item names from RootName, so a
 * change of naming there moves writer and reader together. No state is kept between calls.
 * Failures travel up as false with a message, and the output value is assigned only once its level
 * has been read in full.
 */
#include "engine/io/XmlSerializer.h"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

// to_chars without a precision gives the shortest text that reads back to the same float, whatever
// the locale: 0.1f becomes 0.1, and 1e-7f becomes 1e-07, then 1E-07 once the exponent letter is
// raised. Such text is far shorter than the buffer. NaN and the infinities get the spellings
// ParseFloat looks for.
std::string FloatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
  std::string text(buffer, result.ptr);
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

// Returns a view into the caller's text, so that text must outlive the result. Text of blanks
// alone gives an empty view, which the number parsers refuse.
std::string_view Trimmed(std::string_view text) {
  const char* space = " \t\r\n";
  size_t first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Succeeds only when the whole trimmed text is one decimal number that fits an int: 12px stops
// before the end and 99999999999 is out of range. out may have changed even when the result is
// false, since 12px stores 12 first.
bool ParseInt(std::string_view text, int& out) {
  text = Trimmed(text);
  // from_chars takes a minus sign but no plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The decimal sign is a point in every locale, so 1,5 stops at the comma and is refused.
bool ParseFloat(std::string_view text, float& out) {
  text = Trimmed(text);
  if (text == "INF") {
    out = INFINITY;
    return true;
  }
  if (text == "-INF") {
    out = -INFINITY;
    return true;
  }
  if (text == "NaN") {
    out = NAN;
    return true;
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  auto result = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// The words are matched exactly, so True or yes is refused, and out is then left as it was.
bool ParseBool(std::string_view text, bool& out) {
  text = Trimmed(text);
  if (text == "true" || text == "1") {
    out = true;
    return true;
  }
  if (text == "false" || text == "0") {
    out = false;
    return true;
  }
  return false;
}

// Keeps what follows the last scope separator, so engine::Level gives Level.
std::string BareName(const std::string& name) {
  size_t colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

// The component names of the vector-like kinds.
const std::vector<const char*>* ComponentsOf(FieldKind kind) {
  // Static, because callers use the returned pointer. The order must match ComponentValues and
  // FromComponents, which pair values with names by position. Null tells callers that the kind has
  // no components.
  static const std::vector<const char*> xy{"x", "y"}, xyz{"x", "y", "z"}, xyzw{"x", "y", "z", "w"},
      rgba{"r", "g", "b", "a"}, rect{"x", "y", "width", "height"};
  switch (kind) {
    case FieldKind::kVector2:
      return &xy;
    case FieldKind::kVector3:
      return &xyz;
    case FieldKind::kVector4:
    case FieldKind::kQuaternion:
      return &xyzw;
    case FieldKind::kColor:
      return &rgba;
    case FieldKind::kRect:
      return &rect;
    default:
      return nullptr;
  }
}

// Must give as many values as ComponentsOf has names for the kind, as WriteElement indexes both
// with one counter.
std::vector<float> ComponentValues(const Variant& value, FieldKind kind) {
  switch (kind) {
    case FieldKind::kVector2: {
      Vector2 v = value.Get<Vector2>();
      return {v.x, v.y};
    }
    case FieldKind::kVector3: {
      Vector3 v = value.Get<Vector3>();
      return {v.x, v.y, v.z};
    }
    case FieldKind::kVector4: {
      Vector4 v = value.Get<Vector4>();
      return {v.x, v.y, v.z, v.w};
    }
    case FieldKind::kQuaternion: {
      Quaternion q = value.Get<Quaternion>();
      return {q.x, q.y, q.z, q.w};
    }
    case FieldKind::kColor: {
      Color c = value.Get<Color>();
      return {c.r, c.g, c.b, c.a};
    }
    case FieldKind::kRect: {
      Rect r = value.Get<Rect>();
      return {r.x, r.y, r.width, r.height};
    }
    default:
      return {};
  }
}

// Indexes c without a check: it must hold one value per name in ComponentsOf, which is how
// ReadElement sizes it.
Variant FromComponents(FieldKind kind, const std::vector<float>& c) {
  switch (kind) {
    case FieldKind::kVector2:
      return Vector2(c[0], c[1]);
    case FieldKind::kVector3:
      return Vector3(c[0], c[1], c[2]);
    case FieldKind::kVector4:
      return Vector4(c[0], c[1], c[2], c[3]);
    case FieldKind::kQuaternion:
      return Quaternion(c[0], c[1], c[2], c[3]);
    case FieldKind::kColor:
      return Color(c[0], c[1], c[2], c[3]);
    case FieldKind::kRect:
      return Rect(c[0], c[1], c[2], c[3]);
    default:
      return Variant();
  }
}

// Looks at the kind itself, not at a list's element type, so a list of object references still
// gets its own element while WriteElement leaves out each item.
bool HasXmlForm(const FieldType& type) {
  return type.kind != FieldKind::kObjectRef && type.kind != FieldKind::kCurve &&
         type.kind != FieldKind::kBounds;
}

}  // namespace

// Recursive for lists: a list of Row gives ArrayOfRow, a list of those ArrayOfArrayOfRow. Read
// compares the root with this name and lists select their children by it, so documents already
// written stop matching when a name changes here.
std::string XmlSerializer::RootName(const FieldType& type) {
  switch (type.kind) {
    case FieldKind::kBool:
      return "boolean";
    case FieldKind::kInt:
      return "int";
    case FieldKind::kFloat:
      return "float";
    case FieldKind::kString:
      return "string";
    case FieldKind::kEnum: {
      const EnumInfo* info = FindEnumInfo(type.enum_type);
      // An enum without registered info is written as a number, hence int.
      return info != nullptr ? BareName(info->name) : std::string("int");
    }
    case FieldKind::kStruct:
      return type.struct_info != nullptr ? BareName(type.struct_info->name) : "Struct";
    case FieldKind::kList:
      return "ArrayOf" + (type.element ? RootName(*type.element) : std::string("Item"));
    default:
      return FieldKindName(type.kind);
  }
}

// Appends one child to parent and fills it. A kind without an XML form adds nothing, not even an
// empty element.
void XmlSerializer::WriteElement(pugi::xml_node& parent, const std::string& name,
                                 const FieldType& type, const Variant& value) {
  if (!HasXmlForm(type)) {
    Log::Warning(Str("XML: the field '", name, "' (", FieldKindName(type.kind),
                     ") has no XML form and is left out"));
    return;
  }
  pugi::xml_node element = parent.append_child(name.c_str());
  if (type.nullable && value.IsNull()) {
    // The xsi prefix is declared on the root by Write, after the whole tree is built.
    element.append_attribute("xsi:nil") = "true";
    return;
  }
  switch (type.kind) {
    case FieldKind::kBool:
      element.text().set(value.AsBool() ? "true" : "false");
      break;
    case FieldKind::kInt:
      // The temporary string lives to the end of the statement, and pugixml copies the text before
      // that.
      element.text().set(std::to_string(value.AsInt()).c_str());
      break;
    case FieldKind::kFloat:
      element.text().set(FloatText(value.AsFloat()).c_str());
      break;
    case FieldKind::kString: {
      std::string text = value.AsString();
      // Without a text node the element is saved in its self-closing form, which reads back as an
      // empty string.
      if (!text.empty()) element.text().set(text.c_str());
      break;
    }
    case FieldKind::kEnum: {
      const EnumInfo* info = FindEnumInfo(type.enum_type);
      // Without enum info the text stays empty, so the number is written.
      std::string text = info != nullptr ? info->NameOf(value.AsInt()) : std::string();
      // A value without a name is written as its number, which reads back the same.
      element.text().set(text.empty() ? std::to_string(value.AsInt()).c_str() : text.c_str());
      break;
    }
    case FieldKind::kStruct: {
      if (type.struct_info == nullptr) break;
      for (const StructField& f : type.struct_info->fields) {
        const Variant* member = value.Find(f.name);
        // An empty optional member is left out, as the platform's serialiser leaves out null.
        if (f.type.nullable && (member == nullptr || member->IsNull())) continue;
        WriteElement(element, f.name, f.type, member != nullptr ? *member : Variant());
      }
      break;
    }
    case FieldKind::kList: {
      const VariantList* items = value.AsList();
      // The list's own element is already in place, so a null or empty list still leaves an empty
      // element.
      if (items == nullptr || !type.element) break;
      std::string item_name = RootName(*type.element);
      for (const Variant& item : *items) WriteElement(element, item_name, *type.element, item);
      break;
    }
    default: {
      const auto* names = ComponentsOf(type.kind);
      if (names == nullptr) break;
      std::vector<float> values = ComponentValues(value, type.kind);
      for (size_t i = 0; i < names->size(); ++i)
        element.append_child((*names)[i]).text().set(FloatText(values[i]).c_str());
      break;
    }
  }
}

// out is assigned only on paths that return true. On failure error names the element, and each
// level passes false straight up, so the first bad value ends the read.
bool XmlSerializer::ReadElement(const pugi::xml_node& element, const FieldType& type, Variant& out,
                                std::string& error) {
  // pugixml does not resolve namespaces, so the attribute is matched by its literal prefixed name.
  if (type.nullable && element.attribute("xsi:nil").as_bool()) {
    out = Variant();
    return true;
  }
  // An element without text gives an empty string here, not null: fine for a string, refused for
  // numbers and booleans.
  const char* text = element.child_value();
  auto bad = [&](const char* what) {
    error = Str("the element '", element.name(), "' does not hold ", what, ": '", text, "'");
    return false;
  };
  switch (type.kind) {
    case FieldKind::kBool: {
      bool b = false;
      if (!ParseBool(text, b)) return bad("a boolean");
      out = b;
      return true;
    }
    case FieldKind::kInt: {
      int i = 0;
      if (!ParseInt(text, i)) return bad("a whole number");
      out = i;
      return true;
    }
    case FieldKind::kFloat: {
      float f = 0.0f;
      if (!ParseFloat(text, f)) return bad("a number");
      out = f;
      return true;
    }
    case FieldKind::kString:
      out = std::string(text);
      return true;
    case FieldKind::kEnum: {
      std::string name(Trimmed(text));
      const EnumInfo* info = FindEnumInfo(type.enum_type);
      int value = 0;
      // Names are tried before numbers. A number needs no matching name, which lets the nameless
      // values written by WriteElement come back.
      if (info != nullptr && info->Parse(name, value)) {
        out = value;
        return true;
      }
      if (ParseInt(name, value)) {
        out = value;
        return true;
      }
      return bad("a known name");
    }
    case FieldKind::kStruct: {
      VariantMap members;
      if (type.struct_info != nullptr) {
        for (const StructField& f : type.struct_info->fields) {
          if (!HasXmlForm(f.type)) continue;
          // Looked up by name, so the document's order does not matter; of several elements with
          // one name the first is taken.
          pugi::xml_node child = element.child(f.name.c_str());
          if (!child) continue;  // keeps its default
          Variant member;
          if (!ReadElement(child, f.type, member, error)) return false;
          members.emplace_back(f.name, std::move(member));
        }
      }
      out = std::move(members);
      return true;
    }
    case FieldKind::kList: {
      VariantList items;
      if (type.element) {
        std::string item_name = RootName(*type.element);
        // Children with another name are passed over, not reported.
        for (pugi::xml_node child : element.children(item_name.c_str())) {
          Variant item;
          if (!ReadElement(child, *type.element, item, error)) return false;
          items.push_back(std::move(item));
        }
      }
      out = std::move(items);
      return true;
    }
    default: {
      const auto* names = ComponentsOf(type.kind);
      if (names == nullptr) {
        out = Variant();
        return true;
      }
      // A missing component reads as 0, unlike a missing struct member: an Offset holding just y =
      // 2 gives (0, 2, 0).
      std::vector<float> values(names->size(), 0.0f);
      for (size_t i = 0; i < names->size(); ++i) {
        pugi::xml_node child = element.child((*names)[i]);
        if (child && !ParseFloat(child.child_value(), values[i])) {
          error = Str("the element '", element.name(), "/", (*names)[i],
                      "' does not hold a number: '", child.child_value(), "'");
          return false;
        }
      }
      out = FromComponents(type.kind, values);
      return true;
    }
  }
}

std::string XmlSerializer::Write(const FieldType& type, const Variant& value) {
  pugi::xml_document document;
  // An explicit declaration node is needed to state the encoding; the one pugixml adds by itself
  // carries the version alone.
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  WriteElement(document, RootName(type), type, value);
  // The declaration is a child of the document too, so the root is fetched as its element, not as
  // its first child.
  pugi::xml_node root = document.document_element();
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

bool XmlSerializer::Read(const FieldType& type, std::string_view xml, Variant& out,
                         std::string* error) {
  std::string why;
  pugi::xml_document document;
  // load_buffer takes a length and parses its own copy, so the view needs no terminating null.
  // Empty input fails here for want of a root element.
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    why = Str("the document is not XML (", parsed.description(), " at ", parsed.offset, ")");
  } else {
    std::string root = RootName(type);
    pugi::xml_node element = document.document_element();
    if (root != element.name()) {
      why = Str("the document holds '", element.name(), "', not '", root, "'");
    } else if (ReadElement(element, type, out, why)) {
      return true;
    }
  }
  // error is written on failure alone; after a success it keeps its old content.
  if (error != nullptr) *error = why;
  return false;
}

}  // namespace engine
