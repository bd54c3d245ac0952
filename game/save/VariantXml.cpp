/*
 * Converts Variant values to XML elements and back. Write switches on the value's kind and Read
 * compares the element's name, so the two must agree on element and attribute names, and a new
 * kind needs a branch in both. Lists and maps recurse through the same two functions, which lets
 * them nest. The number functions work without a locale and accept a text only as a whole; Read
 * reports the first failure it meets and abandons the value around it.
 */
#include "game/save/VariantXml.h"

#include <charconv>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

using engine::Variant;

namespace {

// Goes through FloatText rather than pugixml's own float formatting, so that the attribute holds a
// text ParseFloat can turn back into the same value.
void SetFloat(pugi::xml_node node, const char* name, float value) {
  node.append_attribute(name).set_value(VariantXml::FloatText(value).c_str());
}

struct NamedFloat {
  const char* name;
  float value;
};

// One element of float attributes, in the order given.
void AppendFloats(pugi::xml_node parent, const char* element,
                  std::initializer_list<NamedFloat> fields) {
  pugi::xml_node n = parent.append_child(element);
  for (const NamedFloat& f : fields) SetFloat(n, f.name, f.value);
}

// All named float attributes of the element; false when one is missing or not a number.
bool GetFloats(const pugi::xml_node& node, std::initializer_list<const char*> names,
               std::initializer_list<float*> outs) {
  // The two lists are walked in step, so they must have the same length and order. Outputs before
  // a failing name have already been written; Read therefore passes fields of local values and
  // drops them on failure.
  auto out = outs.begin();
  for (const char* name : names) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a || !VariantXml::ParseFloat(a.value(), **out)) return false;
    ++out;
  }
  return true;
}

// Lets a caller set the reason and return false in one statement; the reason is lost when error is
// null.
bool Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return false;
}

}  // namespace

std::string VariantXml::FloatText(float value) {
  char buffer[32];
  // Without a precision argument to_chars picks the shortest text that parses back to the same
  // float, so 0.1f becomes 0.1 and not a long decimal expansion. The result is not
  // null-terminated, hence the string is cut at result.ptr.
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool VariantXml::ParseFloat(std::string_view text, float& out) {
  if (text.empty()) return false;
  // from_chars takes no leading '+'; to_chars never writes one.
  float value = 0.0f;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The parse must end exactly at the end of the text: 1.5 passes, 1.5x stops at the x and fails,
  // as does a leading space. On failure out keeps its old value.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

bool VariantXml::ParseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  int value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // Same rule as for floats: 12.5 stops at the point and fails, and a number beyond the range of
  // int gives an error code instead of a wrapped value.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  out = value;
  return true;
}

void VariantXml::Write(pugi::xml_node parent, const Variant& value) {
  switch (value.GetKind()) {
    case Variant::Kind::kNull:
      parent.append_child("null");
      return;
    case Variant::Kind::kBool:
      parent.append_child("bool").append_attribute("v").set_value(value.AsBool() ? "true"
                                                                                 : "false");
      return;
    case Variant::Kind::kInt:
      parent.append_child("int").append_attribute("v").set_value(value.AsInt());
      return;
    case Variant::Kind::kFloat:
      SetFloat(parent.append_child("float"), "v", value.AsFloat());
      return;
    case Variant::Kind::kString:
      parent.append_child("string").append_attribute("v").set_value(value.AsString().c_str());
      return;
    case Variant::Kind::kVector2: {
      auto v = value.Get<engine::Vector2>();
      AppendFloats(parent, "Vector2", {{"x", v.x}, {"y", v.y}});
      return;
    }
    case Variant::Kind::kVector3: {
      auto v = value.Get<engine::Vector3>();
      AppendFloats(parent, "Vector3", {{"x", v.x}, {"y", v.y}, {"z", v.z}});
      return;
    }
    case Variant::Kind::kVector4: {
      auto v = value.Get<engine::Vector4>();
      AppendFloats(parent, "Vector4", {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
      return;
    }
    case Variant::Kind::kQuaternion: {
      auto q = value.Get<engine::Quaternion>();
      AppendFloats(parent, "Quaternion", {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
      return;
    }
    case Variant::Kind::kColor: {
      auto c = value.Get<engine::Color>();
      AppendFloats(parent, "Color", {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
      return;
    }
    case Variant::Kind::kRect: {
      auto r = value.Get<engine::Rect>();
      AppendFloats(parent, "Rect",
                   {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
      return;
    }
    case Variant::Kind::kBounds: {
      auto b = value.Get<engine::Bounds>();
      AppendFloats(parent, "Bounds",
                   {{"cx", b.Center().x},
                    {"cy", b.Center().y},
                    {"cz", b.Center().z},
                    {"ex", b.Extents().x},
                    {"ey", b.Extents().y},
                    {"ez", b.Extents().z}});
      return;
    }
    case Variant::Kind::kCurve: {
      auto curve = value.Get<engine::AnimationCurve>();
      pugi::xml_node n = parent.append_child("AnimationCurve");
      // Wrap modes are stored as the numbers of their enum values, so renumbering that enum would
      // change the meaning of stored curves.
      n.append_attribute("pre").set_value(static_cast<int>(curve.PreWrapMode()));
      n.append_attribute("post").set_value(static_cast<int>(curve.PostWrapMode()));
      for (const engine::Keyframe& k : curve.Keys()) {
        pugi::xml_node key = n.append_child("key");
        SetFloat(key, "t", k.time);
        SetFloat(key, "v", k.value);
        SetFloat(key, "in", k.in_tangent);
        SetFloat(key, "out", k.out_tangent);
      }
      return;
    }
    case Variant::Kind::kList: {
      pugi::xml_node n = parent.append_child("list");
      // Items carry no index; their order among the children is the list's order. An empty list
      // gives an element without children, which reads back as empty.
      for (const Variant& item : *value.AsList()) Write(n, item);
      return;
    }
    case Variant::Kind::kMap: {
      pugi::xml_node n = parent.append_child("map");
      for (const auto& [name, item] : *value.AsMap()) {
        // The name sits on a wrapping entry element, which leaves the value's own element in the
        // same form as anywhere else.
        pugi::xml_node entry = n.append_child("entry");
        entry.append_attribute("name").set_value(name.c_str());
        Write(entry, item);
      }
      return;
    }
    // Both kinds leave the switch and reach the warning below; the null written there keeps a
    // list's later items in their positions.
    case Variant::Kind::kObject:
    case Variant::Kind::kAny:
      break;
  }
  engine::Log::Warning(engine::Str("A saved value of kind ", static_cast<int>(value.GetKind()),
                                   " has no stored form and is written as empty"));
  parent.append_child("null");
}

// Sets out just before returning true, so a failed read leaves it unchanged, even when the failure
// lies deep inside a list or map. The error text then comes from the innermost element that
// failed.
bool VariantXml::Read(const pugi::xml_node& element, Variant& out, std::string* error) {
  if (element.type() != pugi::node_element) return Fail(error, "not an element");
  const char* kind = element.name();
  auto is = [kind](const char* name) { return std::strcmp(kind, name) == 0; };
  pugi::xml_attribute v = element.attribute("v");
  if (is("null")) {
    out = Variant();
    return true;
  }
  if (is("bool")) {
    std::string_view text = v.value();
    if (!v || (text != "true" && text != "false")) return Fail(error, "bad bool");
    out = Variant(text == "true");
    return true;
  }
  if (is("int")) {
    int value = 0;
    if (!v || !ParseInt(v.value(), value)) return Fail(error, "bad int");
    out = Variant(value);
    return true;
  }
  if (is("float")) {
    float value = 0.0f;
    if (!v || !ParseFloat(v.value(), value)) return Fail(error, "bad float");
    out = Variant(value);
    return true;
  }
  if (is("string")) {
    // An empty text is a valid value and differs from a missing attribute: v="" gives an empty
    // string, no v at all is an error.
    if (!v) return Fail(error, "string without value");
    out = Variant(std::string(v.value()));
    return true;
  }
  if (is("Vector2")) {
    engine::Vector2 value;
    if (!GetFloats(element, {"x", "y"}, {&value.x, &value.y})) return Fail(error, "bad Vector2");
    out = Variant(value);
    return true;
  }
  if (is("Vector3")) {
    engine::Vector3 value;
    if (!GetFloats(element, {"x", "y", "z"}, {&value.x, &value.y, &value.z}))
      return Fail(error, "bad Vector3");
    out = Variant(value);
    return true;
  }
  if (is("Vector4")) {
    engine::Vector4 value;
    if (!GetFloats(element, {"x", "y", "z", "w"}, {&value.x, &value.y, &value.z, &value.w}))
      return Fail(error, "bad Vector4");
    out = Variant(value);
    return true;
  }
  if (is("Quaternion")) {
    engine::Quaternion value;
    if (!GetFloats(element, {"x", "y", "z", "w"}, {&value.x, &value.y, &value.z, &value.w}))
      return Fail(error, "bad Quaternion");
    out = Variant(value);
    return true;
  }
  if (is("Color")) {
    engine::Color value;
    if (!GetFloats(element, {"r", "g", "b", "a"}, {&value.r, &value.g, &value.b, &value.a}))
      return Fail(error, "bad Color");
    out = Variant(value);
    return true;
  }
  if (is("Rect")) {
    engine::Rect value;
    if (!GetFloats(element, {"x", "y", "width", "height"},
                   {&value.x, &value.y, &value.width, &value.height}))
      return Fail(error, "bad Rect");
    out = Variant(value);
    return true;
  }
  if (is("Bounds")) {
    engine::Vector3 c, e;
    if (!GetFloats(element, {"cx", "cy", "cz", "ex", "ey", "ez"},
                   {&c.x, &c.y, &c.z, &e.x, &e.y, &e.z}))
      return Fail(error, "bad Bounds");
    engine::Bounds value;
    value.SetCenter(c);
    value.SetExtents(e);
    out = Variant(value);
    return true;
  }
  if (is("AnimationCurve")) {
    std::vector<engine::Keyframe> keys;
    for (pugi::xml_node key : element.children("key")) {
      engine::Keyframe k;
      if (!GetFloats(key, {"t", "v", "in", "out"},
                     {&k.time, &k.value, &k.in_tangent, &k.out_tangent}))
        return Fail(error, "bad curve key");
      keys.push_back(k);
    }
    engine::AnimationCurve curve;
    curve.SetKeys(std::move(keys));
    // A missing wrap attribute falls back to 8, whereas a missing number in a key makes the whole
    // read fail.
    curve.SetPreWrapMode(static_cast<engine::WrapMode>(element.attribute("pre").as_int(8)));
    curve.SetPostWrapMode(static_cast<engine::WrapMode>(element.attribute("post").as_int(8)));
    out = Variant(curve);
    return true;
  }
  if (is("list")) {
    engine::VariantList list;
    for (pugi::xml_node child : element.children()) {
      // Stray text between the items is passed over and does not become an item.
      if (child.type() != pugi::node_element) continue;
      Variant item;
      if (!Read(child, item, error)) return false;
      list.push_back(std::move(item));
    }
    out = Variant(std::move(list));
    return true;
  }
  if (is("map")) {
    engine::VariantMap map;
    for (pugi::xml_node entry : element.children("entry")) {
      // The first element child is the value; further ones in the same entry are ignored.
      pugi::xml_node child = entry.first_child();
      while (child && child.type() != pugi::node_element) child = child.next_sibling();
      Variant item;
      if (!child) return Fail(error, "map entry without a value");
      if (!Read(child, item, error)) return false;
      map.emplace_back(entry.attribute("name").value(), std::move(item));
    }
    out = Variant(std::move(map));
    return true;
  }
  return Fail(error, engine::Str("unknown value element <", kind, ">"));
}

}  // namespace cindral
