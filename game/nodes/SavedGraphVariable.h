#pragma once

#include <string>
#include <typeindex>

#include "engine/base/FieldInfo.h"
#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral {

// The public variable of that name declared by the object's own registered class (its base
// classes' fields do not count), or null.
inline const engine::FieldInfo* FindOwnVariable(const engine::Object& target,
                                                const std::string& name) {
  const engine::TypeInfo* type = target.Type();
  if (type == nullptr) return nullptr;
  for (const engine::FieldInfo& field : type->OwnFields())
    if (field.IsSerialized() && field.name == name) return &field;
  return nullptr;
}

// One saved variable of a script graph: the key that matches it to its graph (the nested
// graph's path), the variable's name and its value. T is bool, int or std::string.
template <class T>
struct SavedGraphVariable {
  std::string Key;
  std::string FieldName;
  T Value{};

  // The field's current value on the target.
  static SavedGraphVariable Create(const engine::FieldInfo& field, const engine::Object& target,
                                   std::string key) {
    SavedGraphVariable saved;
    saved.Key = std::move(key);
    saved.FieldName = field.name;
    engine::FieldTraits<T>::FromVariant(field.get(target), saved.Value);
    return saved;
  }

  // The current value of a declared graph's exposed variable.
  static SavedGraphVariable FromDeclared(const std::string& name, const engine::Variant& value,
                                         std::string key) {
    SavedGraphVariable saved;
    saved.Key = std::move(key);
    saved.FieldName = name;
    engine::FieldTraits<T>::FromVariant(value, saved.Value);
    return saved;
  }

  // Writes the value back when the key is this record's and the target still declares a
  // variable of that name and of exactly type T; false (silently) otherwise.
  bool Apply(engine::Object& target, const std::string& key) const {
    if (key != Key) return false;
    if (auto* graph = dynamic_cast<engine::ScriptGraph*>(&target); graph && graph->Table()) {
      const engine::Variant* current = graph->VariableValue(FieldName);
      if (current != nullptr) {
        if (current->GetKind() != engine::FieldTraits<T>::ToVariant(Value).GetKind()) return false;
        return graph->SetVariableValue(FieldName, engine::FieldTraits<T>::ToVariant(Value));
      }
    }
    const engine::FieldInfo* field = FindOwnVariable(target, FieldName);
    if (field == nullptr || field->type.cpp_type != std::type_index(typeid(T))) return false;
    return field->set(target, engine::FieldTraits<T>::ToVariant(Value));
  }

  static void RegisterStruct(engine::StructBuilder<SavedGraphVariable>& b) {
    b.Field("Key", &SavedGraphVariable::Key)
        .Field("FieldName", &SavedGraphVariable::FieldName)
        .Field("Value", &SavedGraphVariable::Value);
  }
};

}  // namespace cindral
