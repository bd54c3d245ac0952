/*
 * Queries a list of language overrides by scanning it from front to back.
 */
#include "game/frontend/TextOverridesDocument.h"

#include <algorithm>

namespace cindral {

int TextOverridesDocument::LanguageLessCount() const {
  return static_cast<int>(
      std::count_if(languages.begin(), languages.end(),
                    [](const LanguageOverrides& l) { return l.language.empty(); }));
}

const LanguageOverrides* TextOverridesDocument::ForLanguage(const std::string& code) const {
  auto it = std::find_if(languages.begin(), languages.end(),
                         [&](const LanguageOverrides& l) { return l.language == code; });
  // The pointer refers to an element of languages, so changing that vector can leave it dangling.
  return it == languages.end() ? nullptr : &*it;
}

}  // namespace cindral
