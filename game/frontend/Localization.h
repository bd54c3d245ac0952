#pragma once

#include <map>
#include <string>

#include "engine/base/Event.h"

namespace cindral {

// The game's texts by key in the current language. The front-end issue loads the string
// tables from resources and adds the remote overrides; this holds the lookup every other
// subsystem uses. State is per World.
class Localization {
 public:
  static constexpr const char* kDefaultLanguage = "en";

  // The text of the key in the current language: empty for an empty key; a missing key logs a
  // warning and gives the key itself. Falls back to the default language's table.
  static std::string Get(const std::string& key);
  static bool Has(const std::string& key);

  static std::string CurrentLanguage();
  // Raises LanguageChanged when the language differs from the current one.
  static void SetCurrentLanguage(const std::string& code);
  static std::string DefaultLanguage() { return kDefaultLanguage; }

  // Replaces the table of a language.
  static void SetTable(const std::string& code, std::map<std::string, std::string> table);

  // Raised after the current language changed (an empty event when no World exists).
  static engine::Event<engine::EventArgs>& LanguageChanged();
};

}  // namespace cindral
