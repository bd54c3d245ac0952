#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"

namespace engine {

enum class FieldKind {
  kBool,
  kInt,
  kFloat,
  kString,
  kEnum,
  kVector2,
  kVector3,
  kVector4,
  kQuaternion,
  kColor,
  kRect,
  kBounds,
  kCurve,
  kObjectRef,
  kList,
  kStruct,
};

const char* FieldKindName(FieldKind kind);

struct StructInfo;
struct EnumInfo;

// What a field (or a list element) holds, so that scene files and saves can read and write it
// without knowing the C++ type.
struct FieldType {
  FieldKind kind = FieldKind::kInt;
  std::type_index cpp_type = typeid(void);
  // kObjectRef: the C++ type the reference must point to, and a test of a candidate.
  std::type_index ref_type = typeid(void);
  bool (*accepts)(const Object*) = nullptr;
  // kList: the element type.
  std::shared_ptr<const FieldType> element;
  // kStruct: its fields.
  const StructInfo* struct_info = nullptr;
  // kEnum: its names, when registered.
  std::type_index enum_type = typeid(void);
  // An std::optional of the kind: empty reads and writes as a null value.
  bool nullable = false;
};

// A member of a registered plain struct.
struct StructField {
  std::string name;
  FieldType type;
  std::function<Variant(const void*)> get;
  std::function<bool(void*, const Variant&)> set;
};

struct StructInfo {
  std::string name;
  std::vector<StructField> fields;
  // A new value's members (what a list item a file adds starts from), as a map by member name.
  Variant (*defaults)() = nullptr;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
  // Value by name, case-sensitive; false when unknown.
  bool Parse(const std::string& text, int& out) const;
  // Name of a value, or empty.
  std::string NameOf(int value) const;
};

// Registered enums' names, by C++ type (scene files may name enum values).
const EnumInfo* FindEnumInfo(std::type_index type);
void RegisterEnumInfo(std::type_index type, EnumInfo info);

template <class S>
class StructBuilder;

template <class T, class Enable = void>
struct FieldTraits;  // defined for every supported field type below

namespace detail {
template <class T>
struct ValueTraits {
  static FieldType Describe(FieldKind kind) {
    FieldType t;
    t.kind = kind;
    t.cpp_type = typeid(T);
    return t;
  }
  static Variant ToVariant(const T& value) { return Variant(value); }
  static bool FromVariant(const Variant& v, T& out) { return v.TryGet(out); }
};
}  // namespace detail

#define ENGINE_VALUE_FIELD(Type, Kind)                                                \
  template <>                                                                         \
  struct FieldTraits<Type> : detail::ValueTraits<Type> {                              \
    static FieldType Describe() { return detail::ValueTraits<Type>::Describe(Kind); } \
  };

ENGINE_VALUE_FIELD(bool, FieldKind::kBool)
ENGINE_VALUE_FIELD(int, FieldKind::kInt)
ENGINE_VALUE_FIELD(float, FieldKind::kFloat)
ENGINE_VALUE_FIELD(std::string, FieldKind::kString)
ENGINE_VALUE_FIELD(Vector2, FieldKind::kVector2)
ENGINE_VALUE_FIELD(Vector3, FieldKind::kVector3)
ENGINE_VALUE_FIELD(Vector4, FieldKind::kVector4)
ENGINE_VALUE_FIELD(Quaternion, FieldKind::kQuaternion)
ENGINE_VALUE_FIELD(Color, FieldKind::kColor)
ENGINE_VALUE_FIELD(Rect, FieldKind::kRect)
ENGINE_VALUE_FIELD(Bounds, FieldKind::kBounds)
ENGINE_VALUE_FIELD(AnimationCurve, FieldKind::kCurve)
#undef ENGINE_VALUE_FIELD

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static FieldType Describe() {
    FieldType t;
    t.kind = FieldKind::kEnum;
    t.cpp_type = typeid(E);
    t.enum_type = typeid(E);
    return t;
  }
  static Variant ToVariant(const E& value) { return Variant(static_cast<int>(value)); }
  static bool FromVariant(const Variant& v, E& out) {
    if (v.GetKind() == Variant::Kind::kString) {
      const EnumInfo* info = FindEnumInfo(typeid(E));
      int value = 0;
      if (info == nullptr || !info->Parse(v.AsString(), value)) return false;
      out = static_cast<E>(value);
      return true;
    }
    return v.TryGet(out);
  }
};

template <class U>
struct FieldTraits<Ref<U>> {
  static FieldType Describe() {
    FieldType t;
    t.kind = FieldKind::kObjectRef;
    t.cpp_type = typeid(Ref<U>);
    t.ref_type = typeid(U);
    t.accepts = [](const Object* o) { return dynamic_cast<const U*>(o) != nullptr; };
    return t;
  }
  static Variant ToVariant(const Ref<U>& value) { return Variant(value); }
  static bool FromVariant(const Variant& v, Ref<U>& out) { return v.TryGet(out); }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static FieldType Describe() {
    FieldType t;
    t.kind = FieldKind::kList;
    t.cpp_type = typeid(std::vector<E>);
    t.element = std::make_shared<const FieldType>(FieldTraits<E>::Describe());
    return t;
  }
  static Variant ToVariant(const std::vector<E>& value) {
    VariantList list;
    list.reserve(value.size());
    for (const auto& e : value) list.push_back(FieldTraits<E>::ToVariant(e));
    return Variant(std::move(list));
  }
  // Elements that do not convert are left at their default and make the result false.
  static bool FromVariant(const Variant& v, std::vector<E>& out) {
    if (v.IsNull()) {
      out.clear();
      return true;
    }
    const VariantList* list = v.AsList();
    if (list == nullptr) return false;
    bool ok = true;
    out.clear();
    out.reserve(list->size());
    for (const auto& item : *list) {
      E e{};
      if (!FieldTraits<E>::FromVariant(item, e)) ok = false;
      out.push_back(std::move(e));
    }
    return ok;
  }
};

// An optional value is its value's kind, marked nullable; empty is the null Variant.
template <class E>
struct FieldTraits<std::optional<E>> {
  static FieldType Describe() {
    FieldType t = FieldTraits<E>::Describe();
    t.nullable = true;
    return t;
  }
  static Variant ToVariant(const std::optional<E>& value) {
    return value ? FieldTraits<E>::ToVariant(*value) : Variant();
  }
  static bool FromVariant(const Variant& v, std::optional<E>& out) {
    if (v.IsNull()) {
      out.reset();
      return true;
    }
    E e{};
    if (!FieldTraits<E>::FromVariant(v, e)) return false;
    out = std::move(e);
    return true;
  }
};

// Plain structs take part when they declare static void RegisterStruct(StructBuilder<S>&).
template <class S>
requires requires(StructBuilder<S>& b) { S::RegisterStruct(b); }
struct FieldTraits<S> {
  static const StructInfo* Info();
  static FieldType Describe() {
    FieldType t;
    t.kind = FieldKind::kStruct;
    t.cpp_type = typeid(S);
    t.struct_info = Info();
    return t;
  }
  static Variant ToVariant(const S& value) {
    VariantMap map;
    for (const auto& f : Info()->fields) map.emplace_back(f.name, f.get(&value));
    return Variant(std::move(map));
  }
  // Missing members keep their defaults; a member that does not convert makes it false.
  static bool FromVariant(const Variant& v, S& out) {
    const VariantMap* map = v.AsMap();
    if (map == nullptr) return false;
    bool ok = true;
    for (const auto& f : Info()->fields) {
      const Variant* item = v.Find(f.name);
      if (item != nullptr && !f.set(&out, *item)) ok = false;
    }
    return ok;
  }
};

template <class S>
class StructBuilder {
 public:
  explicit StructBuilder(StructInfo& info) : info_(info) {}
  template <class M>
  StructBuilder& Field(std::string name, M S::*member) {
    StructField f;
    f.name = std::move(name);
    f.type = FieldTraits<M>::Describe();
    f.get = [member](const void* p) {
      return FieldTraits<M>::ToVariant(static_cast<const S*>(p)->*member);
    };
    f.set = [member](void* p, const Variant& v) {
      return FieldTraits<M>::FromVariant(v, static_cast<S*>(p)->*member);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  StructInfo& info_;
};

template <class S>
requires requires(StructBuilder<S>& b) { S::RegisterStruct(b); }
const StructInfo* FieldTraits<S>::Info() {
  static const StructInfo* info = [] {
    auto* built = new StructInfo();  // lives for the program, like the registry
    built->name = DemangledName(typeid(S));
    built->defaults = [] { return FieldTraits<S>::ToVariant(S{}); };
    StructBuilder<S> builder(*built);
    S::RegisterStruct(builder);
    return built;
  }();
  return info;
}

template <class T>
concept FieldValue = requires {
  FieldTraits<T>::Describe();
};

}  // namespace engine
