#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/FieldInfo.h"
#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"

namespace engine {

// How references are read from and written to files: scene objects by hierarchy path
// ("/Root/Child"), components by path and type ("/Root/Child#Face"), assets by resource path.
struct ReferenceCodec {
  // Text → object of a type the field accepts, or null (the caller logs).
  std::function<Object*(const std::string& text, const FieldType& type)> resolve;
  // Object → text; empty for none.
  std::function<std::string(const Object* object)> write;
};

// A JSON integer that fits an int, or a JSON number that fits a float (finite, within the
// float range); false otherwise, `out` untouched.
bool IntFromJson(const nlohmann::json& json, int& out);
bool FloatFromJson(const nlohmann::json& json, float& out);
// A float as JSON in its shortest text that reads back to the same float; null when not finite.
nlohmann::json FloatToJson(float value);

// A value as messages quote it: numbers, booleans and short strings as written, lists and
// objects by their size (their text may be huge or nest too deep to print).
std::string JsonText(const nlohmann::json& json);

// Reads a field value of the given type from JSON. False (with `error` set) when it does not
// fit; the caller keeps the field's default.
bool JsonToVariant(const nlohmann::json& json, const FieldType& type, const ReferenceCodec& refs,
                   Variant& out, std::string& error);

// Empty when the field has no range or the JSON value is a number in it; else what the value
// must be and what it is, as written ("must be a whole number from 1 to 10000, not 1e+308").
std::string JsonOutOfRange(const FieldInfo& field, const nlohmann::json& value);

nlohmann::json VariantToJson(const Variant& value, const FieldType& type,
                             const ReferenceCodec& refs);

// Sets every serialized field of the object named in `fields`; unknown names and values that
// do not fit are logged as warnings naming `where`.
void ApplyJsonFields(Object& object, const nlohmann::json& fields, const ReferenceCodec& refs,
                     const std::string& where);
// The serialized fields of the object as a JSON object, in registration order.
nlohmann::json FieldsToJson(const Object& object, const ReferenceCodec& refs);

}  // namespace engine
