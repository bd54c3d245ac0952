/*
 * Holds one value of a fixed set of kinds in a std::variant, with std::any as the last alternative
 * for types outside the set. Values come in through implicit constructors or Any. They leave
 * through the As methods or through TryGet, which picks its conversion at compile time from the
 * requested type and reports whether it worked. Lists and maps contain further Variants, which is
 * how nested data is built.
 */
#pragma once

#include <any>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// Declared ahead so that the list and map aliases can name it; std::vector accepts an element type
// that is completed later.
class Variant;

template <class T>
constexpr bool kIsRef = false;
template <class T>
constexpr bool kIsRef<Ref<T>> = true;

using VariantList = std::vector<Variant>;
// Keeps the order of insertion: records and structs are written field by field.
using VariantMap = std::vector<std::pair<std::string, Variant>>;

// A value of one of the field kinds (or any other copyable value), passed to messages by name,
// read from and written to scene files and saves.
class Variant {
 public:
  // GetKind casts the index of the active alternative, so the order here must be that of Storage:
  // counted from 0, kObject is 13 and so is Ref<Object>. A new kind goes into both lists at the
  // same place, or later kinds are misreported.
  enum class Kind {
    kNull,
    kBool,
    kInt,
    kFloat,
    kString,
    kVector2,
    kVector3,
    kVector4,
    kQuaternion,
    kColor,
    kRect,
    kBounds,
    kCurve,
    kObject,
    kList,
    kMap,
    kAny
  };

  Variant() = default;
  Variant(bool value) : value_(value) {}                        // NOLINT
  Variant(int value) : value_(value) {}                         // NOLINT
  Variant(float value) : value_(value) {}                       // NOLINT
  // Stored as float, so 16777217.0 becomes 16777216.
  Variant(double value) : value_(static_cast<float>(value)) {}  // NOLINT
  // Without this overload a literal would pick bool, since a pointer converts to bool in
  // preference to std::string. The pointer must not be null.
  Variant(const char* value) : value_(std::string(value)) {}    // NOLINT
  Variant(std::string value) : value_(std::move(value)) {}      // NOLINT
  Variant(const Vector2& value) : value_(value) {}              // NOLINT
  Variant(const Vector3& value) : value_(value) {}              // NOLINT
  Variant(const Vector4& value) : value_(value) {}              // NOLINT
  Variant(const Quaternion& value) : value_(value) {}           // NOLINT
  Variant(const Color& value) : value_(value) {}                // NOLINT
  Variant(const Rect& value) : value_(value) {}                 // NOLINT
  Variant(const Bounds& value) : value_(value) {}               // NOLINT
  Variant(const AnimationCurve& value) : value_(value) {}       // NOLINT
  // A null pointer makes a kObject holding null, not a kNull: IsNull is false, yet TryGet reads
  // both as a null pointer.
  Variant(Object* value) : value_(Ref<Object>(value)) {}        // NOLINT
  // Refs to derived types are stored as Ref<Object>, so one alternative serves them; TryGet casts
  // back down.
  template <class T>
  requires std::is_base_of_v<Object, T> Variant(const Ref<T>& value)
      : value_(Ref<Object>(value.Get())) {}                 // NOLINT
  Variant(VariantList value) : value_(std::move(value)) {}  // NOLINT
  Variant(VariantMap value) : value_(std::move(value)) {}   // NOLINT

  // Any other value (a touch record pointer, a struct of a caller's own).
  template <class T>
  static Variant Any(T value) {
    // The wrap has to be asked for by name: a pointer to an unrelated type given to the
    // constructors would turn into a bool. The kind is kAny whatever the type, so Any(5) is not a
    // number to AsInt.
    Variant v;
    v.value_ = std::any(std::move(value));
    return v;
  }

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }
  bool IsNull() const { return GetKind() == Kind::kNull; }

  // Numbers convert among bool, int and float; everything else must match.
  bool AsBool(bool fallback = false) const;
  int AsInt(int fallback = 0) const;
  float AsFloat(float fallback = 0.0f) const;
  std::string AsString(const std::string& fallback = std::string()) const;
  Object* AsObject() const;
  const VariantList* AsList() const { return std::get_if<VariantList>(&value_); }
  const VariantMap* AsMap() const { return std::get_if<VariantMap>(&value_); }
  VariantList* AsList() { return std::get_if<VariantList>(&value_); }
  VariantMap* AsMap() { return std::get_if<VariantMap>(&value_); }
  // Entry of a map by name, or null.
  const Variant* Find(const std::string& key) const;

  template <class T>
  bool TryGet(T& out) const;

  template <class T>
  T Get(T fallback = T()) const {
    // T needs a default constructor, and out is read only after TryGet has filled it. Nothing is
    // parsed: Get<int>(7) on the string "5" gives 7.
    T out;
    return TryGet(out) ? out : fallback;
  }

  // For logs and tests.
  std::string ToString() const;

  bool operator==(const Variant& other) const;

 private:
  using Storage = std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3,
                               Vector4, Quaternion, Color, Rect, Bounds, AnimationCurve,
                               Ref<Object>, VariantList, VariantMap, std::any>;

  template <class U, size_t I = 0>
  static constexpr bool IsAlternative() {
    if constexpr (I >= std::variant_size_v<Storage>) {
      return false;
    } else if constexpr (std::is_same_v<U, std::variant_alternative_t<I, Storage>>) {
      return true;
    } else {
      return IsAlternative<U, I + 1>();
    }
  }

  Storage value_;
};

template <class T>
bool Variant::TryGet(T& out) const {
  using U = std::remove_cv_t<T>;
  // bool is an integral type too, so it must be tested before that branch: 0.5 is true through
  // AsBool but would be cut to 0 through AsInt.
  if constexpr (std::is_same_v<U, bool>) {
    auto k = GetKind();
    if (k != Kind::kBool && k != Kind::kInt && k != Kind::kFloat) return false;
    out = AsBool();
    return true;
  } else if constexpr (std::is_enum_v<U>) {
    auto k = GetKind();
    if (k != Kind::kInt && k != Kind::kFloat && k != Kind::kBool) {
      // An enum boxed by Any keeps its own type, and any_cast matches that exact type only.
      if (const auto* any = std::get_if<std::any>(&value_)) {
        if (const U* p = std::any_cast<U>(any)) {
          out = *p;
          return true;
        }
      }
      return false;
    }
    out = static_cast<U>(AsInt());
    return true;
  } else if constexpr (std::is_integral_v<U>) {
    auto k = GetKind();
    if (k != Kind::kBool && k != Kind::kInt && k != Kind::kFloat) return false;
    out = static_cast<U>(AsInt());
    return true;
  } else if constexpr (std::is_floating_point_v<U>) {
    auto k = GetKind();
    if (k != Kind::kBool && k != Kind::kInt && k != Kind::kFloat) return false;
    out = static_cast<U>(AsFloat());
    return true;
  } else if constexpr (std::is_same_v<U, std::string>) {
    const auto* s = std::get_if<std::string>(&value_);
    if (s == nullptr) return false;
    out = *s;
    return true;
  } else if constexpr (std::is_pointer_v<U> &&
                       std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<U>>>) {
    // A null value counts as a null pointer, so this succeeds instead of reporting a mismatch.
    if (IsNull()) {
      out = nullptr;
      return true;
    }
    const auto* r = std::get_if<Ref<Object>>(&value_);
    if (r == nullptr) return false;
    out = dynamic_cast<U>(r->Get());
    // A held null succeeds; an object of another type gives a null out and false.
    return out != nullptr || r->Get() == nullptr;
  } else if constexpr (kIsRef<U>) {
    using E = typename U::element_type;
    if (IsNull()) {
      out = U();
      return true;
    }
    const auto* r = std::get_if<Ref<Object>>(&value_);
    if (r == nullptr) return false;
    E* cast = dynamic_cast<E*>(r->Get());
    // An object of the wrong type fails before out is touched.
    if (cast == nullptr && r->Get() != nullptr) return false;
    out = U(cast);
    return true;
  } else if constexpr (std::is_same_v<U, Variant>) {
    out = *this;
    return true;
  } else {
    if constexpr (IsAlternative<U>()) {
      if (const U* p = std::get_if<U>(&value_)) {
        out = *p;
        return true;
      }
    }
    // A type that is an alternative may still have been boxed by Any, so the box is tried after
    // the direct match.
    if (const auto* any = std::get_if<std::any>(&value_)) {
      if (const U* p = std::any_cast<U>(any)) {
        out = *p;
        return true;
      }
    }
    return false;
  }
}

}  // namespace engine
