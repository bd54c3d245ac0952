/*
 * Turns device language ids into copies of their table records and keeps one shared list, which
 * stays empty-handed until Create has run.
 */
#include "game/core/LanguageList.h"

#include "game/core/LanguageTable.h"

namespace cindral {
namespace {

std::unique_ptr<LanguageList>& Slot() {
  // Never deleted, so the list is still usable while other statics are destroyed at exit.
  static auto* slot = new std::unique_ptr<LanguageList>();
  return *slot;
}

}  // namespace

const std::vector<engine::SystemLanguage>& LanguageList::OfferedLanguages() {
  using engine::SystemLanguage;
  static const auto* ids = new std::vector<SystemLanguage>{
      SystemLanguage::kEnglish, SystemLanguage::kFrench,    SystemLanguage::kGerman,
      SystemLanguage::kItalian, SystemLanguage::kSpanish,   SystemLanguage::kRussian,
      SystemLanguage::kTurkish, SystemLanguage::kPortuguese};
  return *ids;
}

LanguageList::LanguageList(const std::vector<engine::SystemLanguage>& ids) {
  for (engine::SystemLanguage id : ids) {
    // Ids are not checked for duplicates: one given twice is listed twice.
    if (const LanguageRecord* record = LanguageTable::FindBySystemLanguage(id))
      languages_.push_back(*record);
  }
}

void LanguageList::Create() {
  // A later call leaves the list alone, so pointers from Instance stay valid.
  if (!Slot()) Slot() = std::make_unique<LanguageList>(OfferedLanguages());
}

LanguageList* LanguageList::Instance() { return Slot().get(); }

}  // namespace cindral
