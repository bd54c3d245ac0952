/*
 * Holds the fixed language records and finds one by device language with a linear search, first
 * match first.
 */
#include "game/core/LanguageTable.h"

#include <algorithm>

#include "game/frontend/Localization.h"

namespace cindral {

const std::vector<LanguageRecord>& LanguageTable::Table() {
  using engine::SystemLanguage;
  // Built on first use, then neither changed nor freed, so pointers into it stay valid for the
  // whole run.
  static const auto* table = new std::vector<LanguageRecord>{
      {{SystemLanguage::kEnglish}, Localization::kDefaultLanguage, "English"},
      {{SystemLanguage::kFrench}, "fr", "Français"},
      {{SystemLanguage::kGerman}, "de", "Deutsch"},
      {{SystemLanguage::kItalian}, "it", "Italiano"},
      {{SystemLanguage::kSpanish, SystemLanguage::kCatalan}, "es", "Español"},
      {{SystemLanguage::kRussian}, "ru", "Русский"},
      {{SystemLanguage::kTurkish}, "tr", "Türkçe"},
      {{SystemLanguage::kPortuguese}, "pt", "Português"},
  };
  return *table;
}

const LanguageRecord* LanguageTable::FindBySystemLanguage(engine::SystemLanguage language) {
  for (const LanguageRecord& record : Table()) {
    // A record may list several device languages: Catalan finds the "es" record just as Spanish
    // does. The loop must keep taking records by reference, because the address returned has to
    // point into the table.
    const auto& languages = record.system_languages;
    if (std::find(languages.begin(), languages.end(), language) != languages.end()) return &record;
  }
  return nullptr;
}

}  // namespace cindral
