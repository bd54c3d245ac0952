#pragma once

#include <string>

namespace cindral {

// What the area-complete screen shows and shares of an area's achievement: the achievement's
// identifier and the localisation keys of its title, its description and its share text.
struct AreaAchievement {
  std::string identifier;
  std::string title_key;
  std::string description_key;
  std::string share_text_key;

  bool IsEmpty() const {
    return identifier.empty() && title_key.empty() && description_key.empty() &&
           share_text_key.empty();
  }
};

}  // namespace cindral
