#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/save/SavedState.h"
#include "game/save/VariantXml.h"

namespace cindral {

// A member that writes itself into the element it is given and reads itself back from it.
template <class M>
concept XmlSerializable = requires(const M& m, M& w, pugi::xml_node n) {
  m.WriteXml(n);
  { w.ReadXml(n) } -> std::convertible_to<bool>;
};

// One extra field of a record type: how the save file writes it into, and reads it from, the
// field's element.
struct SavedStateField {
  std::string name;
  std::function<void(const SavedState&, pugi::xml_node)> write;
  // False when the element does not hold a value of the field's type (the field keeps its
  // value).
  std::function<bool(SavedState&, const pugi::xml_node&)> read;
};

// A registered record type.
struct SavedStateType {
  std::string name;
  std::type_index cpp_type = typeid(void);
  std::function<std::unique_ptr<SavedState>()> create;
  // Base fields first, in declared order.
  std::vector<SavedStateField> fields;
  // The registered record type it derives from; empty for SavedState itself.
  std::string base;
};

template <class S>
class SavedStateBuilder {
 public:
  explicit SavedStateBuilder(SavedStateType& type) : type_(type) {}

  // Inherits the fields of a registered base record type (SavedState itself has none).
  template <class B>
  requires std::is_base_of_v<SavedState, B> && std::is_base_of_v<B, S> SavedStateBuilder& Base();

  template <class C, class M>
  requires std::is_base_of_v<C, S> && std::is_base_of_v<SavedState, C> SavedStateBuilder& Field(
      std::string name, M C::*member) {
    SavedStateField f;
    f.name = std::move(name);
    if constexpr (XmlSerializable<M>) {
      f.write = [member](const SavedState& s, pugi::xml_node node) {
        (static_cast<const C&>(s).*member).WriteXml(node);
      };
      f.read = [member](SavedState& s, const pugi::xml_node& node) {
        return static_cast<bool>((static_cast<C&>(s).*member).ReadXml(node));
      };
    } else {
      static_assert(engine::FieldValue<M>, "a record field needs a field kind or WriteXml/ReadXml");
      f.write = [member](const SavedState& s, pugi::xml_node node) {
        VariantXml::Write(node,
                          engine::FieldTraits<M>::ToVariant(static_cast<const C&>(s).*member));
      };
      f.read = [member](SavedState& s, const pugi::xml_node& node) {
        pugi::xml_node value = node.first_child();
        while (value && value.type() != pugi::node_element) value = value.next_sibling();
        engine::Variant v;
        if (!value || !VariantXml::Read(value, v, nullptr)) return false;
        M parsed{};
        if (!engine::FieldTraits<M>::FromVariant(v, parsed)) return false;
        static_cast<C&>(s).*member = std::move(parsed);
        return true;
      };
    }
    type_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  SavedStateType& type_;
};

// The record types the save file knows by name. Process-wide; the save writer reads it from its
// own thread, so it is locked.
class SavedStateRegistry {
 public:
  static SavedStateRegistry& Global();

  // Registers S under the name (calling S::RegisterFields(SavedStateBuilder<S>&) when it has
  // one). Registering again returns the existing entry.
  template <class S>
  const SavedStateType& Register(std::string name);

  const SavedStateType* Find(std::string_view name) const;
  const SavedStateType* Find(std::type_index type) const;

  // Appends the <State> element of a record.
  void Write(const SavedState& state, pugi::xml_node parent) const;
  // Reads a <State> element; null (with the reason in error) when it is not one. A record type
  // that is not known any more reads as a plain SavedState, with a warning naming the scene
  // (when given), the object and the type.
  std::unique_ptr<SavedState> Read(const pugi::xml_node& element, std::string* error,
                                   std::string_view scene_name = {}) const;

 private:
  SavedStateRegistry();
  SavedStateType& Insert(std::string name, std::type_index type, bool& inserted);

  mutable std::mutex mutex_;
  std::vector<std::unique_ptr<SavedStateType>> types_;
  std::map<std::string, SavedStateType*, std::less<>> by_name_;
  std::unordered_map<std::type_index, SavedStateType*> by_type_;
};

template <class S>
const SavedStateType& SavedStateRegistry::Register(std::string name) {
  static_assert(std::is_base_of_v<SavedState, S>);
  bool inserted = false;
  SavedStateType& type = Insert(std::move(name), typeid(S), inserted);
  if (!inserted) return type;
  type.create = [] { return std::unique_ptr<SavedState>(new S()); };
  if constexpr (requires(SavedStateBuilder<S> & b) { S::RegisterFields(b); }) {
    SavedStateBuilder<S> builder(type);
    S::RegisterFields(builder);
  }
  return type;
}

template <class S>
template <class B>
requires std::is_base_of_v<SavedState, B> && std::is_base_of_v<B, S> SavedStateBuilder<S>
&SavedStateBuilder<S>::Base() {
  if constexpr (!std::is_same_v<B, SavedState>) {
    const SavedStateType* base = SavedStateRegistry::Global().Find(typeid(B));
    if (base == nullptr) {
      engine::Log::Error(engine::Str("Saved record type ", type_.name, " names the base ",
                                     engine::DemangledName(typeid(B)),
                                     ", which is not registered; register the base first"));
      return *this;
    }
    // The base's accessors cast to B, which S derives from.
    type_.fields.insert(type_.fields.begin(), base->fields.begin(), base->fields.end());
    type_.base = base->name;
  }
  return *this;
}

}  // namespace cindral
