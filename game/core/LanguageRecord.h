#pragma once

#include <string>
#include <vector>

#include "engine/io/SystemLanguage.h"

namespace cindral {

// One of the game's languages: the device languages that select it, the code the localisation
// keys its tables and the preferences by, and its name in itself.
struct LanguageRecord {
  std::vector<engine::SystemLanguage> system_languages;
  std::string code;
  std::string display_name;
};

}  // namespace cindral
