#pragma once

#include <map>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace cindral {

// The named arguments of a lookup: objects that placeholders address by name. Objects are held
// weakly; a destroyed one, like a stored null, is no target.
class FormatArguments {
 public:
  // Stores or replaces the value of the name.
  void Set(const std::string& name, engine::Object* value) { values_[name] = value; }
  // True when the bag holds the name (its value may still be null); value is then set.
  bool TryGet(const std::string& name, engine::Object*& value) const;
  void Clear() { values_.clear(); }
  bool Empty() const { return values_.empty(); }

 private:
  std::map<std::string, engine::Ref<engine::Object>, std::less<>> values_;
};

}  // namespace cindral
