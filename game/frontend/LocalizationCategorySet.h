#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "game/frontend/LocalizationCategory.h"

namespace cindral {

// Authoring asset: the categories texts are sorted into.
class LocalizationCategorySet : public engine::Object {
 public:
  static constexpr const char* kDefaultLabel = "Categories";
  // The colours new categories take in turn.
  static const std::array<engine::Color, 6>& Palette();

  std::string notes;
  std::string label = kDefaultLabel;
  std::vector<LocalizationCategory> categories;

  // The first category of that id, or null.
  const LocalizationCategory* FindCategory(const std::string& id) const;

  static void RegisterType(engine::TypeBuilder<LocalizationCategorySet>& t);
};

}  // namespace cindral
