#pragma once

#include <string>

#include "engine/base/FieldInfo.h"
#include "engine/math/Color.h"

namespace cindral {

// Authoring data: a category of texts with a display colour and a unique id.
struct LocalizationCategory {
  std::string name;
  std::string description;
  engine::Color color;
  std::string id;

  // A fresh id, and a palette colour picked by the millisecond of the local time.
  LocalizationCategory();
  // The same with the millisecond (0 to 999) given.
  explicit LocalizationCategory(int millisecond);

  static void RegisterStruct(engine::StructBuilder<LocalizationCategory>& s);
};

}  // namespace cindral
