/*
 * Converts field values between JSON and Variant, guided by each field's declared type, and loads
 * or saves all serialized fields of an object. JsonToVariant and VariantToJson are a pair that
 * call themselves for list items and struct members, so a shape written by one must be readable by
 * the other. References to objects go through the ReferenceCodec that the caller supplies.
 * ApplyJsonFields converts, checks the range and only then sets a field, and a bad field costs a
 * warning but not the rest of the load. FieldsToJson is its counterpart for saving.
 */
#include "engine/scene/FieldJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/NearestName.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

// The length must match exactly and is checked before anything is written. A bad element can leave
// out partly filled, so callers use it only after true is returned.
bool Floats(const json& j, size_t n, float* out) {
  if (!j.is_array() || j.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    if (!FloatFromJson(j[i], out[i])) return false;
  }
  return true;
}

json FloatArray(std::initializer_list<float> values) {
  json j = json::array();
  for (float v : values) j.push_back(FloatToJson(v));
  return j;
}

bool ParseHexColor(const std::string& text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  // Alpha starts at 255, so the six-digit form is opaque: "#FF8000" gives 1, about 0.502, 0 and 1.
  unsigned vals[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
    std::string part = text.substr(1 + i * 2, 2);
    char* end = nullptr;
    unsigned long v = std::strtoul(part.c_str(), &end, 16);
    // Both characters of a pair must be consumed; for "1G" the parse stops after one and the
    // colour is refused.
    if (end != part.c_str() + 2) return false;
    vals[i] = static_cast<unsigned>(v);
  }
  out = Color(vals[0] / 255.0f, vals[1] / 255.0f, vals[2] / 255.0f, vals[3] / 255.0f);
  return true;
}

}  // namespace

// Shortens a value for use in messages: a list or object is described by its size, so an error
// never prints a whole nested block.
std::string JsonText(const json& j) {
  if (j.is_array()) return Str("a list of ", j.size());
  if (j.is_object()) return Str("an object of ", j.size(), " fields");
  if (j.is_string() && j.get_ref<const std::string&>().size() > 40)
    return json(j.get_ref<const std::string&>().substr(0, 40)).dump() + "...";
  return j.dump();
}

bool IntFromJson(const json& j, int& out) {
  // Unsigned values are tested first, in their own type, because one above the signed 64-bit limit
  // would not survive being read as int64_t.
  if (j.is_number_unsigned()) {
    uint64_t v = j.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(v);
    return true;
  }
  // A number with a fraction part, even 3.0, is not an integer here. Nothing is rounded.
  if (!j.is_number_integer()) return false;
  int64_t v = j.get<int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

json FloatToJson(float value) {
  // JSON has no infinity or NaN, so such a value is written as null.
  if (!std::isfinite(value)) return nullptr;
  // The float's shortest text, read as the double the writer prints: 0.6f is written 0.6,
  // not 0.6000000238418579, and reads back as the same float.
  char text[32];
  // to_chars adds no terminating zero, so the parse below needs written.ptr as its end.
  auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = value;
  std::from_chars(text, written.ptr, shortest);
  return shortest;
}

bool FloatFromJson(const json& j, float& out) {
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // The size is checked before the cast, since converting a double beyond the float range is
  // undefined.
  if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}

// Reads one JSON value as the given field type. On failure it returns false with the reason in
// error and leaves out untouched. Errors from nested values gain a prefix at each level, such as
// "item 2: expected a number", so the message leads to the exact spot.
bool JsonToVariant(const json& j, const FieldType& type, const ReferenceCodec& refs, Variant& out,
                   std::string& error) {
  // An optional field reads null as absent, not as its kind's empty value.
  if (type.nullable && j.is_null()) {
    out = Variant();
    return true;
  }
  float f[4];
  switch (type.kind) {
    case FieldKind::kBool:
      if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
      }
      // Numbers are accepted as flags too: 0 is false and any other integer is true.
      if (int v = 0; IntFromJson(j, v)) {
        out = v != 0;
        return true;
      }
      error = Str("expected true or false, not ", JsonText(j));
      return false;
    case FieldKind::kInt:
      if (int v = 0; IntFromJson(j, v)) {
        out = v;
        return true;
      }
      // The value is an integer but did not fit, which earns a clearer message than the wrong-type
      // one: 3000000000 is out of range, while 1.5 is not an integer.
      if (j.is_number_integer()) {
        error = Str(JsonText(j), " is out of the integer range (", std::numeric_limits<int>::min(),
                    " to ", std::numeric_limits<int>::max(), ")");
        return false;
      }
      if (j.is_boolean()) {
        out = j.get<bool>() ? 1 : 0;
        return true;
      }
      error = "expected an integer";
      return false;
    case FieldKind::kFloat:
      if (float v = 0.0f; FloatFromJson(j, v)) {
        out = v;
        return true;
      }
      error = j.is_number() ? Str(JsonText(j), " is out of the float range") : "expected a number";
      return false;
    case FieldKind::kString:
      if (j.is_string()) {
        out = j.get<std::string>();
        return true;
      }
      // A string field that is not nullable reads null as empty text.
      if (j.is_null()) {
        out = std::string();
        return true;
      }
      error = "expected a string";
      return false;
    case FieldKind::kEnum:
      // A number is taken as it is, without checking that the enum has a name for it. This lets
      // values that were written as numbers load again.
      if (int v = 0; IntFromJson(j, v)) {
        out = v;
        return true;
      }
      if (j.is_number_integer()) {
        error = Str(JsonText(j), " is out of the integer range");
        return false;
      }
      if (j.is_string()) {
        // The lookup can give no info for the enum type; every name is then reported as unknown.
        const EnumInfo* info = FindEnumInfo(type.enum_type);
        int value = 0;
        if (info != nullptr && info->Parse(j.get<std::string>(), value)) {
          out = value;
          return true;
        }
        error = Str("unknown enum value '", j.get<std::string>(), "'");
        return false;
      }
      error = "expected an enum value";
      return false;
    case FieldKind::kVector2:
      if (Floats(j, 2, f)) {
        out = Vector2(f[0], f[1]);
        return true;
      }
      error = "expected [x, y]";
      return false;
    case FieldKind::kVector3:
      if (Floats(j, 3, f)) {
        out = Vector3(f[0], f[1], f[2]);
        return true;
      }
      error = "expected [x, y, z]";
      return false;
    case FieldKind::kVector4:
      if (Floats(j, 4, f)) {
        out = Vector4(f[0], f[1], f[2], f[3]);
        return true;
      }
      error = "expected [x, y, z, w]";
      return false;
    case FieldKind::kQuaternion:
      if (Floats(j, 4, f)) {
        out = Quaternion(f[0], f[1], f[2], f[3]);
        return true;
      }
      // The second form gives three Euler angles. contains must come first, because indexing a
      // const object by a missing key is not allowed.
      if (j.is_object() && j.contains("euler") && Floats(j["euler"], 3, f)) {
        out = Quaternion::Euler(f[0], f[1], f[2]);
        return true;
      }
      error = "expected [x, y, z, w] or {\"euler\": [x, y, z]}";
      return false;
    case FieldKind::kColor: {
      if (Floats(j, 4, f)) {
        out = Color(f[0], f[1], f[2], f[3]);
        return true;
      }
      // Three numbers mean an opaque colour. Floats demands an exact length, so a list can match
      // only one of the two forms.
      if (Floats(j, 3, f)) {
        out = Color(f[0], f[1], f[2], 1.0f);
        return true;
      }
      Color c;
      if (j.is_string() && ParseHexColor(j.get<std::string>(), c)) {
        out = c;
        return true;
      }
      error = "expected [r, g, b, a] or \"#RRGGBBAA\"";
      return false;
    }
    case FieldKind::kRect:
      if (Floats(j, 4, f)) {
        out = Rect(f[0], f[1], f[2], f[3]);
        return true;
      }
      error = "expected [x, y, width, height]";
      return false;
    case FieldKind::kBounds: {
      float c[3], s[3];
      if (j.is_object() && j.contains("center") && j.contains("size") &&
          Floats(j["center"], 3, c) && Floats(j["size"], 3, s)) {
        out = Bounds(Vector3(c[0], c[1], c[2]), Vector3(s[0], s[1], s[2]));
        return true;
      }
      error = "expected {\"center\": [..], \"size\": [..]}";
      return false;
    }
    case FieldKind::kCurve: {
      // Both a bare list and an object with "keys" are accepted; the pointer lets one loop serve
      // the two without copying the JSON.
      const json* keys = &j;
      if (j.is_object()) {
        if (!j.contains("keys")) {
          error = "expected {\"keys\": [[time, value, in, out], ...]}";
          return false;
        }
        keys = &j["keys"];
      }
      if (!keys->is_array()) {
        error = "expected a list of keys";
        return false;
      }
      AnimationCurve curve;
      for (const auto& k : *keys) {
        float kv[4] = {0, 0, 0, 0};
        // For a two-number key the first call fails on length before writing, so both tangents
        // stay 0.
        if (Floats(k, 4, kv) || Floats(k, 2, kv)) {
          curve.AddKey(Keyframe(kv[0], kv[1], kv[2], kv[3]));
        } else {
          error = "a curve key is [time, value] or [time, value, in tangent, out tangent]";
          return false;
        }
      }
      out = curve;
      return true;
    }
    case FieldKind::kObjectRef: {
      // Null and an empty string both mean no target and are not errors. Only a path that names
      // something must resolve.
      if (j.is_null()) {
        out = Variant();
        return true;
      }
      if (!j.is_string()) {
        error = "expected a reference path or null";
        return false;
      }
      std::string text = j.get<std::string>();
      if (text.empty()) {
        out = Variant();
        return true;
      }
      // A codec without a resolver makes every non-empty path fail as not found.
      Object* target = refs.resolve ? refs.resolve(text, type) : nullptr;
      if (target == nullptr) {
        error = Str("reference '", text, "' was not found");
        return false;
      }
      // A type without an accepts function takes whatever object was resolved.
      if (type.accepts != nullptr && !type.accepts(target)) {
        error = Str("reference '", text, "' is of the wrong type");
        return false;
      }
      out = Variant(target);
      return true;
    }
    case FieldKind::kList: {
      if (j.is_null()) {
        out = VariantList();
        return true;
      }
      // A list type without an element type cannot be read, as there is nothing to convert the
      // items by.
      if (!j.is_array() || !type.element) {
        error = "expected a list";
        return false;
      }
      VariantList list;
      list.reserve(j.size());
      for (size_t i = 0; i < j.size(); ++i) {
        Variant item;
        std::string item_error;
        // One bad item fails the whole list. Items are gathered in a local list, so the caller
        // never receives half of it. The index in the message counts from 0.
        if (!JsonToVariant(j[i], *type.element, refs, item, item_error)) {
          error = Str("item ", i, ": ", item_error);
          return false;
        }
        list.push_back(std::move(item));
      }
      out = std::move(list);
      return true;
    }
    case FieldKind::kStruct: {
      if (!j.is_object() || type.struct_info == nullptr) {
        error = "expected an object";
        return false;
      }
      VariantMap map;
      for (const auto& member : type.struct_info->fields) {
        // A member missing from the JSON is left out of the map and not filled with a default.
        // Keys that the struct does not declare are passed over without a message.
        if (!j.contains(member.name)) continue;
        Variant item;
        std::string item_error;
        if (!JsonToVariant(j[member.name], member.type, refs, item, item_error)) {
          error = Str(member.name, ": ", item_error);
          return false;
        }
        map.emplace_back(member.name, std::move(item));
      }
      out = std::move(map);
      return true;
    }
  }
  error = "unsupported field kind";
  return false;
}

// Writes a Variant in the shapes that JsonToVariant reads. Where a kind has several readable
// forms, one is chosen: colours become four numbers, quaternions four components and curves an
// object with "keys".
json VariantToJson(const Variant& v, const FieldType& type, const ReferenceCodec& refs) {
  if (type.nullable && v.IsNull()) return nullptr;
  switch (type.kind) {
    case FieldKind::kBool:
      return v.AsBool();
    case FieldKind::kInt:
    case FieldKind::kEnum: {
      if (type.kind == FieldKind::kEnum) {
        // Enums are saved by name. A value without a name, or an enum without info, falls back to
        // the number, which the reader also accepts.
        if (const EnumInfo* info = FindEnumInfo(type.enum_type)) {
          std::string name = info->NameOf(v.AsInt());
          if (!name.empty()) return name;
        }
      }
      return v.AsInt();
    }
    case FieldKind::kFloat: {
      return FloatToJson(v.AsFloat());
    }
    case FieldKind::kString:
      return v.AsString();
    case FieldKind::kVector2: {
      Vector2 x = v.Get<Vector2>();
      return FloatArray({x.x, x.y});
    }
    case FieldKind::kVector3: {
      Vector3 x = v.Get<Vector3>();
      return FloatArray({x.x, x.y, x.z});
    }
    case FieldKind::kVector4: {
      Vector4 x = v.Get<Vector4>();
      return FloatArray({x.x, x.y, x.z, x.w});
    }
    case FieldKind::kQuaternion: {
      // Identity is passed as the default because four zeros would not be a rotation.
      Quaternion x = v.Get<Quaternion>(Quaternion::Identity());
      return FloatArray({x.x, x.y, x.z, x.w});
    }
    case FieldKind::kColor: {
      Color x = v.Get<Color>();
      return FloatArray({x.r, x.g, x.b, x.a});
    }
    case FieldKind::kRect: {
      Rect x = v.Get<Rect>();
      return FloatArray({x.x, x.y, x.width, x.height});
    }
    case FieldKind::kBounds: {
      Bounds b = v.Get<Bounds>();
      return json{{"center", FloatArray({b.Center().x, b.Center().y, b.Center().z})},
                  {"size", FloatArray({b.Size().x, b.Size().y, b.Size().z})}};
    }
    case FieldKind::kCurve: {
      AnimationCurve curve = v.Get<AnimationCurve>();
      json keys = json::array();
      for (const Keyframe& k : curve.Keys())
        keys.push_back(FloatArray({k.time, k.value, k.in_tangent, k.out_tangent}));
      return json{{"keys", keys}};
    }
    case FieldKind::kObjectRef: {
      Object* o = v.AsObject();
      // No target, no writer and an empty path all become null, which reads back as no target.
      if (o == nullptr || !refs.write) return nullptr;
      std::string text = refs.write(o);
      if (text.empty()) return nullptr;
      return text;
    }
    case FieldKind::kList: {
      json list = json::array();
      if (const VariantList* items = v.AsList()) {
        // Without an element type each item is written as null, which keeps the length of the
        // list.
        for (const auto& item : *items)
          list.push_back(type.element ? VariantToJson(item, *type.element, refs) : json());
      }
      return list;
    }
    case FieldKind::kStruct: {
      json obj = json::object();
      if (type.struct_info == nullptr) return obj;
      for (const auto& member : type.struct_info->fields) {
        // Members absent from the value are left out, mirroring how the reader skips them.
        if (const Variant* item = v.Find(member.name))
          obj[member.name] = VariantToJson(*item, member.type, refs);
      }
      return obj;
    }
  }
  return nullptr;
}

// Tells whether a JSON value fits the field's range: an empty result means that it does, or that
// the field has no range. A value that cannot be converted at all gets the same message as one
// outside the limits. The codec is empty, so no object is looked up.
std::string JsonOutOfRange(const FieldInfo& field, const json& value) {
  if (!field.range) return std::string();
  Variant read;
  std::string error;
  if (JsonToVariant(value, field.type, ReferenceCodec{}, read, error) &&
      OutOfRange(field, read).empty())
    return std::string();
  return Str("must be ", field.range->Describe(field.type.kind), ", not ", JsonText(value));
}

// Applies a JSON object of fields to an object, one field at a time. Each problem is logged with
// where as its prefix and leaves that field as it was, while the others are still applied.
void ApplyJsonFields(Object& object, const json& fields, const ReferenceCodec& refs,
                     const std::string& where) {
  if (!fields.is_object()) {
    // Null counts as having no fields and passes quietly; any other wrong type earns a warning.
    if (!fields.is_null()) Log::Warning(Str(where, ": \"fields\" must be an object"));
    return;
  }
  const TypeInfo* type = object.Type();
  if (type == nullptr) {
    Log::Warning(Str(where, ": the type is not registered; its fields are ignored"));
    return;
  }
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const FieldInfo* field = type->FindField(it.key());
    if (field == nullptr || !field->IsSerialized()) {
      // Only serialized names are offered as suggestions, since a field that is not serialized is
      // refused here just like an unknown one.
      std::vector<std::string> names;
      for (const FieldInfo* f : type->AllFields())
        if (f->IsSerialized()) names.push_back(f->name);
      Log::Warning(Str(where, ": ", type->Name(), " has no field '", it.key(), "'",
                       DidYouMean(it.key(), names)));
      continue;
    }
    Variant value;
    std::string error;
    if (!JsonToVariant(it.value(), field->type, refs, value, error)) {
      Log::Warning(Str(where, ": field '", it.key(), "': ", error, "; the default is kept"));
      continue;
    }
    // The range is tested on the converted value and before the setter runs, so a number outside
    // it never reaches the object.
    if (std::string outside = OutOfRange(*field, value); !outside.empty()) {
      Log::Warning(Str(where, ": field '", it.key(), "' ", outside, "; the default is kept"));
      continue;
    }
    // The setter has the last word and may refuse a value that passed both earlier checks.
    if (!field->set(object, value)) {
      Log::Warning(Str(where, ": field '", it.key(), "' could not be set; the default is kept"));
    }
  }
}

// Collects every serialized field under its own name, the key that ApplyJsonFields looks up.
// Fields still at their defaults are written too, and an unregistered type gives an empty object.
json FieldsToJson(const Object& object, const ReferenceCodec& refs) {
  json out = json::object();
  const TypeInfo* type = object.Type();
  if (type == nullptr) return out;
  for (const FieldInfo* field : type->AllFields()) {
    if (!field->IsSerialized()) continue;
    out[field->name] = VariantToJson(field->get(object), field->type, refs);
  }
  return out;
}

}  // namespace engine
