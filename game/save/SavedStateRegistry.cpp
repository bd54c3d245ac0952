/*
 * Keeps the table of record types and turns records into State elements and back. Insert fills the
 * table and the two Find overloads search it, all under one mutex; Write picks an entry by the
 * record's C++ type, Read by the name stored in the element. Marked fields travel as Pair
 * elements, a record type's own fields as Data elements through the accessors in its entry. A type
 * has to be registered before its records are written or read, or only the marked fields get
 * through.
 */
#include "game/save/SavedStateRegistry.h"

#include <cstring>

namespace cindral {

namespace {
constexpr const char* kBaseRecordName = "SavedState";
}

SavedStateRegistry::SavedStateRegistry() {
  bool inserted = false;
  // The plain record goes in first because Write and Read fall back on it when they meet an
  // unregistered type. Its field list stays empty.
  SavedStateType& base = Insert(kBaseRecordName, typeid(SavedState), inserted);
  base.create = [] { return std::make_unique<SavedState>(); };
}

SavedStateRegistry& SavedStateRegistry::Global() {
  static SavedStateRegistry* registry = new SavedStateRegistry();  // outlives every writer
  return *registry;
}

SavedStateType& SavedStateRegistry::Insert(std::string name, std::type_index type, bool& inserted) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The C++ type decides what counts as a repeat: a known type offered under a second name gets
  // its first entry back, and the second name is not added.
  if (auto it = by_type_.find(type); it != by_type_.end()) {
    inserted = false;
    return *it->second;
  }
  auto made = std::make_unique<SavedStateType>();
  made->name = name;
  made->cpp_type = type;
  // The entry lives on the heap and types_ owns it, so this reference and the pointers in both
  // maps stay valid when the vector grows.
  SavedStateType& ref = *made;
  types_.push_back(std::move(made));
  by_type_[type] = &ref;
  // emplace keeps the first holder of a name. If A and then B claim "X", Find("X") still gives A,
  // and B can be found by its C++ type alone.
  if (!by_name_.emplace(std::move(name), &ref).second) {
    engine::Log::Error(
        engine::Str("Saved record name ", ref.name, " is registered twice for different types"));
  }
  inserted = true;
  return ref;
}

const SavedStateType* SavedStateRegistry::Find(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const SavedStateType* SavedStateRegistry::Find(std::type_index type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

void SavedStateRegistry::Write(const SavedState& state, pugi::xml_node parent) const {
  // typeid on a polymorphic reference gives the dynamic type, so a derived record passed as
  // SavedState& finds its own entry.
  const SavedStateType* type = Find(typeid(state));
  if (type == nullptr) {
    engine::Log::Error(engine::Str("The saved record type ", engine::DemangledName(typeid(state)),
                                   " of ", state.object_name, " (", state.type_name,
                                   ") is not registered; only its marked fields are saved"));
    type = Find(typeid(SavedState));
  }
  pugi::xml_node node = parent.append_child("State");
  node.append_attribute("record").set_value(type->name.c_str());
  node.append_attribute("object").set_value(state.object_name.c_str());
  node.append_attribute("type").set_value(state.type_name.c_str());
  for (const auto& [name, value] : state.fields) {
    pugi::xml_node pair = node.append_child("Pair");
    pair.append_attribute("name").set_value(name.c_str());
    VariantXml::Write(pair, value);
  }
  for (const SavedStateField& field : type->fields) {
    pugi::xml_node data = node.append_child("Data");
    data.append_attribute("name").set_value(field.name.c_str());
    field.write(state, data);
  }
}

std::unique_ptr<SavedState> SavedStateRegistry::Read(const pugi::xml_node& element,
                                                     std::string* error,
                                                     std::string_view scene_name) const {
  if (std::strcmp(element.name(), "State") != 0) {
    if (error != nullptr) *error = engine::Str("expected <State>, found <", element.name(), ">");
    return nullptr;
  }
  std::string record = element.attribute("record").value();
  const SavedStateType* type = Find(record);
  if (type == nullptr) {
    std::string where =
        scene_name.empty() ? std::string() : engine::Str(" in scene ", scene_name);
    engine::Log::Warning(engine::Str("Saved record type '", record, "' of object ",
                                     element.attribute("object").value(), " (",
                                     element.attribute("type").value(), ")", where,
                                     " is not known; only its marked fields are restored"));
    type = Find(typeid(SavedState));
  }
  // The new record starts with its type's default values; a declared field whose Data element is
  // absent keeps them.
  std::unique_ptr<SavedState> state = type->create();
  state->object_name = element.attribute("object").value();
  state->type_name = element.attribute("type").value();
  for (pugi::xml_node pair : element.children("Pair")) {
    pugi::xml_node value = pair.first_child();
    while (value && value.type() != pugi::node_element) value = value.next_sibling();
    engine::Variant v;
    std::string why;
    if (!value || !VariantXml::Read(value, v, &why)) {
      // One bad value must not cost the component its other fields.
      engine::Log::Warning(engine::Str("Saved field ", pair.attribute("name").value(), " of ",
                                       state->object_name, " cannot be read (", why,
                                       "); it is skipped"));
      continue;
    }
    state->fields.emplace_back(pair.attribute("name").value(), std::move(v));
  }
  for (pugi::xml_node data : element.children("Data")) {
    std::string_view name = data.attribute("name").value();
    // A Data name that the type does not declare matches nothing and is passed over without a
    // warning. After the fallback to SavedState that happens to every Data element.
    for (const SavedStateField& field : type->fields) {
      if (field.name != name) continue;
      if (!field.read(*state, data)) {
        engine::Log::Warning(engine::Str("Saved data ", name, " of ", state->object_name,
                                         " cannot be read; it keeps its default"));
      }
      break;
    }
  }
  return state;
}

}  // namespace cindral
