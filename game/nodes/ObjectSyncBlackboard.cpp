/*
 * Stores typed values by object name and variable name, and gives them back with strict type
 * checks. Set accepts six kinds and fixes a variable's type at its first value; GetValue goes
 * through FindTyped and falls back to the caller's default. The live blackboard registers itself
 * in a file-level reference at Awake, which Instance reads. For saving, the whole table is copied
 * into a state record, and loading puts the record's tables back over the live ones.
 */
#include "game/nodes/ObjectSyncBlackboard.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/ObjectSyncBlackboardState.h"

namespace cindral {

using engine::Variant;

namespace {

// Set in Awake and released in OnDestroy; the last blackboard to wake holds it.
engine::Ref<ObjectSyncBlackboard> g_object_sync_blackboard;

// Maps a C++ value type to its Variant kind at compile time, so GetValue can compare kinds
// exactly: an int variable does not satisfy a float read.
template <class T>
constexpr Variant::Kind KindOf() {
  if constexpr (std::is_same_v<T, bool>) return Variant::Kind::kBool;
  if constexpr (std::is_same_v<T, int>) return Variant::Kind::kInt;
  if constexpr (std::is_same_v<T, float>) return Variant::Kind::kFloat;
  if constexpr (std::is_same_v<T, std::string>) return Variant::Kind::kString;
  if constexpr (std::is_same_v<T, engine::Vector3>) return Variant::Kind::kVector3;
  if constexpr (std::is_same_v<T, engine::Quaternion>) return Variant::Kind::kQuaternion;
}

}  // namespace

ObjectSyncBlackboard* ObjectSyncBlackboard::Instance() { return g_object_sync_blackboard.Get(); }

void ObjectSyncBlackboard::Awake() {
  SaveableBehaviour::Awake();
  g_object_sync_blackboard = this;
}

void ObjectSyncBlackboard::OnDestroy() {
  // If another blackboard has taken the reference since, it must stay registered, so this one lets
  // go only of its own registration.
  if (g_object_sync_blackboard.Get() == this) g_object_sync_blackboard.Reset();
  SaveableBehaviour::OnDestroy();
}

bool ObjectSyncBlackboard::EnsureObject(const std::string& object_name) {
  // try_emplace reports true when it inserted, hence the negation: the first call for "Crate"
  // returns false, the second true. An existing table is left as it is.
  return !objects_.try_emplace(object_name).second;
}

// The reference stays valid while other objects are added, since std::map does not move its nodes.
ObjectSyncBlackboardEntry& ObjectSyncBlackboard::GetOrCreateObject(const std::string& object_name) {
  return objects_[object_name];
}

const ObjectSyncBlackboardEntry* ObjectSyncBlackboard::FindObject(
    const std::string& object_name) const {
  auto it = objects_.find(object_name);
  return it == objects_.end() ? nullptr : &it->second;
}

void ObjectSyncBlackboard::Set(const std::string& object_name, const std::string& variable_name,
                               const Variant& value) {
  // Tested before any table is touched, so a refused value does not leave an empty table behind
  // for its object.
  if (!ObjectSyncBlackboardTables::IsValueKind(value.GetKind())) {
    engine::Log::Error(engine::Str("The blackboard cannot store ",
                                   value.IsNull() ? std::string("a missing value")
                                                  : engine::Str("a value of type ",
                                                                ValueTypeName(value.GetKind())),
                                   " in the variable ", variable_name, " of ", object_name),
                       this);
    return;
  }
  // Creates the object's table on first use; callers need not call EnsureObject before Set.
  auto& variables = GetOrCreateObject(object_name).variables;
  auto it = variables.find(variable_name);
  if (it == variables.end()) {
    engine::Log::Info(engine::Str(object_name, ": new blackboard variable ", variable_name, " = ",
                                  value.ToString(), "."));
    // This first value decides the variable's type for later calls.
    variables.emplace(variable_name, value);
    return;
  }
  // Every value type is replaced by its own type, vectors and rotations too.
  if (it->second.GetKind() == value.GetKind()) {
    it->second = value;
    return;
  }
  // With true stored, setting 1 ends here: no conversion from int to bool is tried and the
  // variable still reads true.
  engine::Log::Error(
      engine::Str("A value of type ", ValueTypeName(value.GetKind()),
                  " cannot be stored in the blackboard variable ", variable_name, " of ",
                  object_name, ", which holds type ", ValueTypeName(it->second.GetKind()),
                  "; the variable keeps its value"),
      this);
}

// Does not create anything, unlike Set. The pointer leads into the live table, so a later Set on
// the variable changes the value behind it, and it should not be kept across a LoadState that
// replaces the table.
const Variant* ObjectSyncBlackboard::FindValue(const std::string& object_name,
                                               const std::string& variable_name) const {
  const ObjectSyncBlackboardEntry* entry = FindObject(object_name);
  if (entry == nullptr) return nullptr;
  auto it = entry->variables.find(variable_name);
  return it == entry->variables.end() ? nullptr : &it->second;
}

// Separates three outcomes: absent gives null with found false, a wrong type gives null with found
// true and an error, and a match gives the value with found true.
const Variant* ObjectSyncBlackboard::FindTyped(const std::string& object_name,
                                               const std::string& variable_name, Variant::Kind kind,
                                               bool& found) const {
  const Variant* value = FindValue(object_name, variable_name);
  found = value != nullptr;
  if (value == nullptr) return nullptr;
  if (value->GetKind() == kind) return value;
  engine::Log::Error(
      engine::Str("The blackboard variable ", variable_name, " of ", object_name, " holds type ",
                  ValueTypeName(value->GetKind()), " and was read as type ", ValueTypeName(kind),
                  "; the default is used"),
      this);
  return nullptr;
}

template <class T>
T ObjectSyncBlackboard::GetValue(const std::string& object_name, const std::string& variable_name,
                                 const T& default_value) const {
  // Both kinds of failure arrive here as null and yield the default; FindTyped has already logged
  // where that was due.
  bool found = false;
  const Variant* value = FindTyped(object_name, variable_name, KindOf<T>(), found);
  return value != nullptr ? value->Get<T>(default_value) : default_value;
}

// The template body is visible in this file alone, so other files can link to just these six
// instantiations. A further value type needs one here, an extern declaration in the header, a
// branch in KindOf and a case in IsValueKind.
template bool ObjectSyncBlackboard::GetValue<bool>(const std::string&, const std::string&,
                                                   const bool&) const;
template int ObjectSyncBlackboard::GetValue<int>(const std::string&, const std::string&,
                                                 const int&) const;
template float ObjectSyncBlackboard::GetValue<float>(const std::string&, const std::string&,
                                                     const float&) const;
template std::string ObjectSyncBlackboard::GetValue<std::string>(const std::string&,
                                                                 const std::string&,
                                                                 const std::string&) const;
template engine::Vector3 ObjectSyncBlackboard::GetValue<engine::Vector3>(
    const std::string&, const std::string&, const engine::Vector3&) const;
template engine::Quaternion ObjectSyncBlackboard::GetValue<engine::Quaternion>(
    const std::string&, const std::string&, const engine::Quaternion&) const;

// Fixes the record type that SaveState and LoadState work with; the three must agree.
std::unique_ptr<SavedState> ObjectSyncBlackboard::CreateSavedState() {
  return std::make_unique<ObjectSyncBlackboardState>();
}

void ObjectSyncBlackboard::SaveState(SavedState& state) {
  // The cast is unchecked and relies on the state coming from CreateSavedState. The tables are
  // copied, so later Set calls do not alter the record.
  static_cast<ObjectSyncBlackboardState&>(state).objects.by_object = objects_;
}

void ObjectSyncBlackboard::LoadState(const SavedState& state, int version) {
  // Here the type is checked, and a record of another type leaves the live tables untouched.
  const auto* record = dynamic_cast<const ObjectSyncBlackboardState*>(&state);
  if (record == nullptr) {
    engine::Log::Warning("The saved blackboard record holds no tables; the blackboard is kept",
                         this);
    return;
  }
  // Each saved table replaces its live one as a whole rather than merging. If Door was saved with
  // Open and has since gained Extra, Extra is gone after the load, while a Radio table unknown to
  // the record stays.
  for (const auto& [object, entry] : record->objects.by_object) objects_[object] = entry;
}

// Covers kinds the blackboard refuses as well, because the error for a refused value names its
// type.
const char* ObjectSyncBlackboard::ValueTypeName(Variant::Kind kind) {
  switch (kind) {
    case Variant::Kind::kNull:
      return "null";
    case Variant::Kind::kBool:
      return "bool";
    case Variant::Kind::kInt:
      return "int";
    case Variant::Kind::kFloat:
      return "float";
    case Variant::Kind::kString:
      return "string";
    case Variant::Kind::kVector2:
      return "Vector2";
    case Variant::Kind::kVector3:
      return "Vector3";
    case Variant::Kind::kVector4:
      return "Vector4";
    case Variant::Kind::kQuaternion:
      return "Quaternion";
    case Variant::Kind::kColor:
      return "Color";
    case Variant::Kind::kRect:
      return "Rect";
    case Variant::Kind::kBounds:
      return "Bounds";
    case Variant::Kind::kCurve:
      return "AnimationCurve";
    case Variant::Kind::kObject:
      return "object";
    case Variant::Kind::kList:
      return "list";
    case Variant::Kind::kMap:
      return "map";
    case Variant::Kind::kAny:
      return "value";
  }
  // Reached for a number outside the listed kinds. Leaving out a default case lets compilers warn
  // when a new kind has no name here.
  return "value";
}

void ObjectSyncBlackboard::RegisterType(engine::TypeBuilder<ObjectSyncBlackboard>& t) {
  t.Base<SaveableBehaviour>();
}

}  // namespace cindral
