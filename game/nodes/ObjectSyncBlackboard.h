#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/nodes/ObjectSyncBlackboardEntry.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// The game scene's table of named values per object name (object name → variable name →
// value), through which copies of an object in different scenes stay in step and level scripts
// keep values that outlive an area. A value is a bool, int, float, string, Vector3 or
// Quaternion; a variable keeps the type it was first set with. Saved with the game.
class ObjectSyncBlackboard : public SaveableBehaviour {
 public:
  // The blackboard of the game scene, or null.
  static ObjectSyncBlackboard* Instance();

  void Awake() override;
  void OnDestroy() override;

  // True when the object's table exists; otherwise creates it empty and returns false.
  bool EnsureObject(const std::string& object_name);
  ObjectSyncBlackboardEntry& GetOrCreateObject(const std::string& object_name);
  // The object's table, or null.
  const ObjectSyncBlackboardEntry* FindObject(const std::string& object_name) const;

  // A new variable is added (with a notice in the log); an existing one is replaced by a value
  // of its own type and kept, with an error logged, against a value of another type. A null
  // value or one of another kind is refused.
  void Set(const std::string& object_name, const std::string& variable_name,
           const engine::Variant& value);

  // The stored value when it has exactly the type T (one of the six value types); the default
  // when the variable is absent (silently) or of another type (with an error logged).
  template <class T>
  T GetValue(const std::string& object_name, const std::string& variable_name,
             const T& default_value) const;
  // The stored value whatever its type, or null.
  const engine::Variant* FindValue(const std::string& object_name,
                                   const std::string& variable_name) const;

  std::unique_ptr<SavedState> CreateSavedState() override;
  // Tables named by the record replace the live ones; other live tables stay.
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // The type names used in messages.
  static const char* ValueTypeName(engine::Variant::Kind kind);

  static void RegisterType(engine::TypeBuilder<ObjectSyncBlackboard>& t);

 private:
  const engine::Variant* FindTyped(const std::string& object_name, const std::string& variable_name,
                                   engine::Variant::Kind kind, bool& found) const;

  std::map<std::string, ObjectSyncBlackboardEntry> objects_;
};

extern template bool ObjectSyncBlackboard::GetValue<bool>(const std::string&, const std::string&,
                                                          const bool&) const;
extern template int ObjectSyncBlackboard::GetValue<int>(const std::string&, const std::string&,
                                                        const int&) const;
extern template float ObjectSyncBlackboard::GetValue<float>(const std::string&, const std::string&,
                                                            const float&) const;
extern template std::string ObjectSyncBlackboard::GetValue<std::string>(const std::string&,
                                                                        const std::string&,
                                                                        const std::string&) const;
extern template engine::Vector3 ObjectSyncBlackboard::GetValue<engine::Vector3>(
    const std::string&, const std::string&, const engine::Vector3&) const;
extern template engine::Quaternion ObjectSyncBlackboard::GetValue<engine::Quaternion>(
    const std::string&, const std::string&, const engine::Quaternion&) const;

}  // namespace cindral
