#pragma once

#include <string>
#include <string_view>

#include "engine/base/Variant.h"

namespace cindral {

// The captured state of one saveable component: which component it came from and its marked
// fields as (field name, value) pairs in capture order. Object and component references are
// held as their path texts (see SaveableBehaviour).
//
// A component whose state the marked fields cannot express returns its own subclass from
// CreateSavedState and fills it in SaveState. The subclass declares its extra fields, of any
// field kind (numbers, texts, math types, lists, registered structs) or of a type with
// WriteXml/ReadXml such as XmlSerializableDictionary, so that the save file can write and read
// them, and is registered once by name with the registration function of its folder:
//
//   struct LampState : SavedState {
//     float brightness = 1.0f;
//     std::vector<int> presets;
//     static void RegisterFields(SavedStateBuilder<LampState>& b) {
//       b.Base<SavedState>().Field("brightness", &LampState::brightness)
//           .Field("presets", &LampState::presets);
//     }
//   };
//   SavedStateRegistry::Global().Register<LampState>("LampState");   // in RegisterXTypes
//
// A record type derived from another registered record type starts with Base<ThatType>() and
// inherits its fields. The record is copied into the save file on the writer thread, so it
// holds its own copies of everything (no pointers into the component).
class SavedState {
 public:
  SavedState() = default;
  SavedState(const SavedState&) = default;
  SavedState& operator=(const SavedState&) = default;
  virtual ~SavedState() = default;

  // Name of the scene object that carries the component.
  std::string object_name;
  // Registered type name of the component.
  std::string type_name;
  // The marked fields, in the order of the component's registration.
  engine::VariantMap fields;

  // The stored value of a field, or null.
  const engine::Variant* FindField(std::string_view name) const;
};

}  // namespace cindral
