#pragma once

#include <vector>

#include "engine/io/SystemLanguage.h"
#include "game/core/LanguageRecord.h"

namespace cindral {

// The fixed table of the eight languages of the game, in a fixed order. English comes first;
// its code is the localisation's default language.
class LanguageTable {
 public:
  virtual ~LanguageTable() = default;

  virtual const std::vector<LanguageRecord>& Languages() const { return Table(); }

  // The first record, in table order, that the device language selects; null when none does.
  static const LanguageRecord* FindBySystemLanguage(engine::SystemLanguage language);

 private:
  static const std::vector<LanguageRecord>& Table();
};

}  // namespace cindral
