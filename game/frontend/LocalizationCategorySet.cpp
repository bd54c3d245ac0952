/*
 * Supplies the fixed palette new categories are coloured from, a lookup of categories by id, and
 * the field names the asset is stored under.
 */
#include "game/frontend/LocalizationCategorySet.h"

namespace cindral {

const std::array<engine::Color, 6>& LocalizationCategorySet::Palette() {
  using engine::Color;
  // The order matters: the category constructor indexes it by millisecond, so moving a colour
  // changes the pick.
  static constexpr std::array<Color, 6> palette = {Color::Blue(),  Color::Cyan(),
                                                   Color::Green(), Color::Magenta(),
                                                   Color::Red(),   Color::Yellow()};
  return palette;
}

const LocalizationCategory* LocalizationCategorySet::FindCategory(const std::string& id) const {
  for (const LocalizationCategory& category : categories) {
    // Points into the vector, so a later change to its size can invalidate the result.
    if (category.id == id) return &category;
  }
  return nullptr;
}

void LocalizationCategorySet::RegisterType(engine::TypeBuilder<LocalizationCategorySet>& t) {
  t.Field("notes", &LocalizationCategorySet::notes)
      .Field("label", &LocalizationCategorySet::label)
      .Field("categories", &LocalizationCategorySet::categories);
}

}  // namespace cindral
