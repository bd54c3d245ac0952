#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"

namespace engine {

// What may happen to a registered field.
enum FieldFlags : unsigned {
  kSerialized = 1u << 0,  // set from scene and asset files, copied by Instantiate
  kSaved = 1u << 1,       // captured and restored by the save system
};

// The values a number field may take, both ends included. A file's value outside them is
// refused where it is read, and the field keeps its own.
struct FieldRange {
  double min = 0.0;
  double max = 0.0;
  // "a whole number from 1 to 10000" for an int field, else "a number from 0 to 1".
  std::string Describe(FieldKind kind) const;
};

struct FieldInfo {
  std::string name;
  FieldType type;
  unsigned flags = kSerialized;
  std::optional<FieldRange> range;
  std::function<Variant(const Object&)> get;
  // False when the value does not convert to the field's type (the field keeps its value).
  std::function<bool(Object&, const Variant&)> set;

  bool IsSerialized() const { return (flags & kSerialized) != 0; }
  bool IsSaved() const { return (flags & kSaved) != 0; }
};

struct MessageInfo {
  std::string name;
  int arity = 0;  // 0 or 1
  // Calls the method; false (with an error logged) when the argument does not fit.
  std::function<bool(Object&, const Variant&, bool has_argument)> invoke;
};

class TypeRegistry;

// A registered class: its name, base, factory, fields and messages.
class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index cpp_type)
      : name_(std::move(name)), cpp_type_(cpp_type) {}

  const std::string& Name() const { return name_; }
  std::type_index CppType() const { return cpp_type_; }
  // The registered base, or null.
  const TypeInfo* Base() const;
  // True for this type and every type derived from it.
  bool IsA(const TypeInfo* other) const;
  bool IsA(std::string_view type_name) const;

  bool IsAbstract() const { return !factory_; }
  // A new default instance, or null for an abstract type.
  std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }

  // Own fields in declared order.
  const std::vector<FieldInfo>& OwnFields() const { return fields_; }
  // Base fields first, then own, in declared order.
  std::vector<const FieldInfo*> AllFields() const;
  const FieldInfo* FindField(std::string_view name) const;

  // The most derived registration of the message, or null.
  const MessageInfo* FindMessage(std::string_view name) const;

  // Script execution order: the type's own, else its base's, else 0.
  int ExecutionOrder() const;

  // Editor description text of the component, or empty.
  const std::string& Description() const { return description_; }
  // The tool category the type is listed under (the cutscene editor's, for clips), or empty.
  const std::string& Category() const { return category_; }

  // What a higher layer keeps about the type (a script node's sockets), by the kind of record;
  // null when that layer has nothing for it.
  template <class X>
  const X* Extension() const {
    auto it = extensions_.find(std::type_index(typeid(X)));
    return it == extensions_.end() ? nullptr : static_cast<const X*>(it->second);
  }
  template <class X>
  void SetExtension(const X* record) {
    extensions_[std::type_index(typeid(X))] = record;
  }

 private:
  template <class T>
  friend class TypeBuilder;
  friend class TypeRegistry;

  std::string name_;
  std::type_index cpp_type_;
  std::optional<std::type_index> base_type_;
  mutable const TypeInfo* base_ = nullptr;
  std::function<std::unique_ptr<Object>()> factory_;
  std::vector<FieldInfo> fields_;
  std::vector<MessageInfo> messages_;
  std::optional<int> execution_order_;
  std::string description_;
  std::string category_;
  std::unordered_map<std::type_index, const void*> extensions_;
};

// Empty when the field has no range or the value lies in it; else what the value must be and
// what it is ("must be a whole number from 1 to 10000, not 0"). A value that is no number, or
// not a finite one, lies outside.
std::string OutOfRange(const FieldInfo& field, const Variant& value);
// The first serialized field of the object whose value lies outside its range, named with
// what it must be ("'frames' must be ..."); empty when every one lies in its range.
std::string FieldsOutOfRange(const Object& object);

template <class T>
class TypeBuilder;

// The registry of engine and game types. One process-wide instance; each library registers
// its types by an explicit call (never by static initialisers, which static linking drops).
class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T under the name (calling T::RegisterType(TypeBuilder<T>&) when T declares it).
  // Registering again returns the existing entry. A higher layer that keeps records of its own
  // per type declares `void TypeRegistered(TypeInfo&, T*)` beside its base classes; it is
  // found by argument-dependent lookup and called after RegisterType.
  template <class T>
  TypeInfo& Register(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  template <class T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }

  std::vector<const TypeInfo*> All() const;

  // Creates an instance of the named type, or null (unknown or abstract).
  std::unique_ptr<Object> Create(std::string_view name) const;

  // Names for enum values in scene files.
  template <class E>
  void RegisterEnum(std::string name, std::vector<std::pair<std::string, E>> values) {
    EnumInfo info;
    info.name = std::move(name);
    for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
    RegisterEnumInfo(typeid(E), std::move(info));
  }

 private:
  TypeInfo& Insert(std::string name, std::type_index type, bool& inserted);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::map<std::string, TypeInfo*, std::less<>> by_name_;
  std::unordered_map<std::type_index, TypeInfo*> by_type_;
};

namespace detail {
template <class P>
bool ConvertArgument(const Variant& v, std::decay_t<P>& out) {
  return FieldTraits<std::decay_t<P>>::FromVariant(v, out);
}
template <class P>
constexpr bool kIsFieldValue = FieldValue<std::decay_t<P>>;
}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base_type_ = std::type_index(typeid(B));
    info_.base_ = nullptr;
    return *this;
  }

  // A data member, set from scene files (and saved too with kSaved).
  template <class C, class M>
  requires std::is_base_of_v<C, T> TypeBuilder& Field(std::string name, M C::*member,
                                                      unsigned flags = kSerialized) {
    FieldInfo f;
    f.name = std::move(name);
    f.type = FieldTraits<M>::Describe();
    f.flags = flags;
    f.get = [member](const Object& o) {
      return FieldTraits<M>::ToVariant(static_cast<const C&>(static_cast<const T&>(o)).*member);
    };
    f.set = [member](Object& o, const Variant& v) {
      return FieldTraits<M>::FromVariant(v, static_cast<C&>(static_cast<T&>(o)).*member);
    };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  // The range of the number field registered last (see FieldRange).
  TypeBuilder& Range(double min, double max) {
    if (info_.fields_.empty() || (info_.fields_.back().type.kind != FieldKind::kInt &&
                                  info_.fields_.back().type.kind != FieldKind::kFloat)) {
      Log::Error(Str(info_.name_, ": a range is for a number field registered just before it"));
      return *this;
    }
    info_.fields_.back().range = FieldRange{min, max};
    return *this;
  }

  // A data member captured by the save system only.
  template <class C, class M>
  requires std::is_base_of_v<C, T> TypeBuilder& SaveField(std::string name, M C::*member) {
    return Field(std::move(name), member, kSaved);
  }

  // A value reached through a getter and a setter.
  template <class C, class R, class P>
  requires std::is_base_of_v<C, T> TypeBuilder& Property(std::string name, R (C::*getter)() const,
                                                         void (C::*setter)(P),
                                                         unsigned flags = kSerialized) {
    using M = std::decay_t<R>;
    static_assert(std::is_same_v<M, std::decay_t<P>>, "getter and setter types differ");
    FieldInfo f;
    f.name = std::move(name);
    f.type = FieldTraits<M>::Describe();
    f.flags = flags;
    f.get = [getter](const Object& o) {
      return FieldTraits<M>::ToVariant((static_cast<const C&>(static_cast<const T&>(o)).*getter)());
    };
    f.set = [setter](Object& o, const Variant& v) {
      M value{};
      if (!FieldTraits<M>::FromVariant(v, value)) return false;
      (static_cast<C&>(static_cast<T&>(o)).*setter)(value);
      return true;
    };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  // A method callable by name with no argument.
  template <class C, class R>
  requires std::is_base_of_v<C, T> TypeBuilder& Message(std::string name, R (C::*method)()) {
    MessageInfo m;
    m.name = std::move(name);
    m.arity = 0;
    m.invoke = [method](Object& o, const Variant&, bool) {
      (static_cast<C&>(static_cast<T&>(o)).*method)();
      return true;
    };
    info_.messages_.push_back(std::move(m));
    return *this;
  }

  // A method callable by name with one argument. A reference parameter of a plain type takes
  // a pointer passed with Variant::Any (touch records are shared, never copied).
  template <class C, class R, class P>
  requires std::is_base_of_v<C, T> TypeBuilder& Message(std::string name, R (C::*method)(P)) {
    MessageInfo m;
    m.name = name;
    m.arity = 1;
    m.invoke = [method, name](Object& o, const Variant& v, bool has_argument) {
      using D = std::decay_t<P>;
      C& self = static_cast<C&>(static_cast<T&>(o));
      if (!has_argument) {
        Log::Error(Str("Failed to call function ", name, " of class ", o.TypeName(),
                       ": it requires 1 parameter and none was given"),
                   &o);
        return false;
      }
      if constexpr (std::is_reference_v<P> && !std::is_base_of_v<Object, D>) {
        // Shared records (touches) arrive as pointers.
        D* pointer = nullptr;
        if (v.TryGet(pointer) && pointer != nullptr) {
          (self.*method)(*pointer);
          return true;
        }
      }
      if constexpr (std::is_default_constructible_v<D>) {
        D value{};
        bool ok;
        if constexpr (detail::kIsFieldValue<P>) {
          ok = FieldTraits<D>::FromVariant(v, value);
        } else {
          ok = v.TryGet(value);
        }
        if (ok) {
          (self.*method)(value);
          return true;
        }
      }
      Log::Error(Str("Failed to call function ", name, " of class ", o.TypeName(),
                     ": the argument ", v.ToString(), " does not fit its parameter"),
                 &o);
      return false;
    };
    info_.messages_.push_back(std::move(m));
    return *this;
  }

  TypeBuilder& ExecutionOrder(int order) {
    info_.execution_order_ = order;
    return *this;
  }

  TypeBuilder& Description(std::string text) {
    info_.description_ = std::move(text);
    return *this;
  }

  TypeBuilder& Category(std::string text) {
    info_.category_ = std::move(text);
    return *this;
  }

  TypeInfo& Info() { return info_; }

 private:
  TypeInfo& info_;
};

template <class T>
TypeInfo& TypeRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<Object, T>, "registered types derive from engine::Object");
  bool inserted = false;
  TypeInfo& info = Insert(std::move(name), std::type_index(typeid(T)), inserted);
  if (!inserted) return info;
  if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info.factory_ = [] { return std::unique_ptr<Object>(MakeObject<T>()); };
  }
  TypeBuilder<T> builder(info);
  if constexpr (requires(TypeBuilder<T> & b) { T::RegisterType(b); }) {
    T::RegisterType(builder);
  }
  if constexpr (requires(TypeInfo & i) { TypeRegistered(i, static_cast<T*>(nullptr)); }) {
    TypeRegistered(info, static_cast<T*>(nullptr));
  }
  return info;
}

}  // namespace engine
