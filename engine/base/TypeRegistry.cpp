/*
 * Keeps the process-wide tables of registered classes and enums and answers questions about them.
 * Insert creates one TypeInfo per C++ type and indexes it by type and by name; the Find methods
 * read those indexes under the same mutex. Questions about a class walk from it through Base()
 * towards the root, so a derived registration is met before its base's. The range checks read a
 * field through its getter and return an empty string when nothing is wrong.
 */
#include "engine/base/TypeRegistry.h"

namespace engine {

const char* FieldKindName(FieldKind kind) {
  switch (kind) {
    case FieldKind::kBool:
      return "bool";
    case FieldKind::kInt:
      return "int";
    case FieldKind::kFloat:
      return "float";
    case FieldKind::kString:
      return "string";
    case FieldKind::kEnum:
      return "enum";
    case FieldKind::kVector2:
      return "Vector2";
    case FieldKind::kVector3:
      return "Vector3";
    case FieldKind::kVector4:
      return "Vector4";
    case FieldKind::kQuaternion:
      return "Quaternion";
    case FieldKind::kColor:
      return "Color";
    case FieldKind::kRect:
      return "Rect";
    case FieldKind::kBounds:
      return "Bounds";
    case FieldKind::kCurve:
      return "AnimationCurve";
    case FieldKind::kObjectRef:
      return "reference";
    case FieldKind::kList:
      return "list";
    case FieldKind::kStruct:
      return "struct";
  }
  return "?";
}

namespace {
// Allocated once and never deleted, like the map below, so enum lookups still work while static
// objects are being destroyed.
std::mutex& EnumMutex() {
  static std::mutex* m = new std::mutex();
  return *m;
}
std::unordered_map<std::type_index, EnumInfo>& Enums() {
  static auto* enums = new std::unordered_map<std::type_index, EnumInfo>();
  return *enums;
}
}  // namespace

// The match is exact, case included; out is left untouched when no name fits.
bool EnumInfo::Parse(const std::string& text, int& out) const {
  for (const auto& [n, v] : values) {
    if (n == text) {
      out = v;
      return true;
    }
  }
  return false;
}

// If several names share a value, the one listed first wins. An unknown value gives an empty
// string.
std::string EnumInfo::NameOf(int value) const {
  for (const auto& [n, v] : values)
    if (v == value) return n;
  return std::string();
}

// The pointer stays good after the lock is released, because an unordered_map does not move its
// elements when it grows and no entry is erased.
const EnumInfo* FindEnumInfo(std::type_index type) {
  std::lock_guard<std::mutex> lock(EnumMutex());
  auto it = Enums().find(type);
  return it == Enums().end() ? nullptr : &it->second;
}

void RegisterEnumInfo(std::type_index type, EnumInfo info) {
  std::lock_guard<std::mutex> lock(EnumMutex());
  // emplace leaves an existing entry alone, so the first registration of an enum wins.
  Enums().emplace(type, std::move(info));
}

std::string FieldRange::Describe(FieldKind kind) const {
  return Str(kind == FieldKind::kInt ? "a whole number" : "a number", " from ", min, " to ", max);
}

std::string OutOfRange(const FieldInfo& field, const Variant& value) {
  if (!field.range) return std::string();
  // A double holds every int and every float exactly, so the comparison with the limits loses
  // nothing. A value that cannot be read leaves read false and is reported as outside.
  double number = 0.0;
  bool read = false;
  if (field.type.kind == FieldKind::kInt) {
    int whole = 0;
    read = value.TryGet(whole);
    number = whole;
  } else {
    float real = 0.0f;
    read = value.TryGet(real);
    number = real;
  }
  // Written so that NaN lies outside.
  if (read && number >= field.range->min && number <= field.range->max) return std::string();
  return Str("must be ", field.range->Describe(field.type.kind), ", not ", value.ToString());
}

std::string FieldsOutOfRange(const Object& object) {
  const TypeInfo* type = object.Type();
  if (type == nullptr) return std::string();
  for (const FieldInfo* field : type->AllFields()) {
    // Fields that are only saved are skipped, even when they have a range.
    if (!field->range || !field->IsSerialized()) continue;
    if (std::string why = OutOfRange(*field, field->get(object)); !why.empty())
      return Str("'", field->name, "' ", why);
  }
  return std::string();
}

const TypeInfo* TypeInfo::Base() const {
  // Looked up on first use, so a class may be registered before its base. A miss is not
  // remembered: the next call searches again.
  if (base_ == nullptr && base_type_) base_ = TypeRegistry::Global().Find(*base_type_);
  return base_;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
  if (other == nullptr) return false;
  // Comparing addresses is enough, since the registry holds a single TypeInfo for each C++ type.
  for (const TypeInfo* t = this; t != nullptr; t = t->Base())
    if (t == other) return true;
  return false;
}

bool TypeInfo::IsA(std::string_view type_name) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->Base())
    if (t->name_ == type_name) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t != nullptr; t = t->Base()) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // The chain runs from this type to the root, so it is read backwards to put base fields first.
  // The pointers aim into the fields_ vectors and hold only while no field is added to them.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& f : (*it)->fields_) out.push_back(&f);
  return out;
}

// The search starts at this type, so an own field hides a base field of the same name.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->Base())
    for (const auto& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const MessageInfo* TypeInfo::FindMessage(std::string_view name) const {
  for (const TypeInfo* t = this; t != nullptr; t = t->Base())
    for (const auto& m : t->messages_)
      if (m.name == name) return &m;
  return nullptr;
}

int TypeInfo::ExecutionOrder() const {
  // An order set explicitly to 0 counts as set and stops the search, so it overrides a base's
  // order.
  for (const TypeInfo* t = this; t != nullptr; t = t->Base())
    if (t->execution_order_) return *t->execution_order_;
  return 0;
}

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry* registry = new TypeRegistry();  // never destroyed: objects outlive statics
  return *registry;
}

TypeInfo& TypeRegistry::Insert(std::string name, std::type_index type, bool& inserted) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The C++ type decides whether this is a repeat; a different name given the second time is
  // ignored.
  auto by_type = by_type_.find(type);
  if (by_type != by_type_.end()) {
    inserted = false;
    return *by_type->second;
  }
  auto info = std::make_unique<TypeInfo>(name, type);
  TypeInfo& ref = *info;
  // The vector owns the entries through unique_ptr, so their addresses, which both indexes and
  // callers keep, survive its growth.
  types_.push_back(std::move(info));
  by_type_[type] = &ref;
  // On a clash the name stays with the first class. The new one is still found by type, but not by
  // name or through All().
  if (!by_name_.emplace(name, &ref).second) {
    Log::Error(Str("Type name ", name, " is registered twice for different classes"));
  }
  inserted = true;
  return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<const TypeInfo*> out;
  // Comes out sorted by name, not in order of registration.
  for (const auto& [n, t] : by_name_) out.push_back(t);
  return out;
}

std::unique_ptr<Object> TypeRegistry::Create(std::string_view name) const {
  // Find releases the mutex before the factory runs, so a constructor may itself use the registry
  // without locking it twice.
  const TypeInfo* type = Find(name);
  return type != nullptr ? type->Create() : nullptr;
}

}  // namespace engine
