// The language table and the list of languages the options offer.
#include "game/core/LanguageTable.h"

#include <gtest/gtest.h>

#include <set>

#include "game/core/LanguageList.h"
#include "game/frontend/Localization.h"

namespace cindral {
namespace {

using engine::SystemLanguage;

// Covers the default language, two device languages that share one record, and two that have none.
TEST(LanguageTableTest, DeviceLanguagesSelectTheirRecord) {
  struct Case {
    SystemLanguage device;
    const char* code;  // null: no record
  };
  for (const Case& c :
       {Case{SystemLanguage::kEnglish, Localization::kDefaultLanguage},
        Case{SystemLanguage::kSpanish, "es"}, Case{SystemLanguage::kCatalan, "es"},
        Case{SystemLanguage::kPortuguese, "pt"}, Case{SystemLanguage::kJapanese, nullptr},
        Case{SystemLanguage::kUnknown, nullptr}}) {
    const LanguageRecord* record = LanguageTable::FindBySystemLanguage(c.device);
    if (c.code == nullptr) {
      EXPECT_EQ(record, nullptr) << static_cast<int>(c.device);
    } else {
      // ASSERT ends the test here, before a null record would be dereferenced on the next line.
      ASSERT_NE(record, nullptr) << static_cast<int>(c.device);
      EXPECT_EQ(record->code, c.code);
    }
  }
}

TEST(LanguageTableTest, EightLanguagesWithDistinctCodesEnglishFirst) {
  LanguageTable table;
  const auto& languages = table.Languages();
  ASSERT_EQ(languages.size(), 8u);
  EXPECT_EQ(languages.front().code, Localization::kDefaultLanguage);
  std::set<std::string> codes;
  for (const LanguageRecord& r : languages) {
    EXPECT_FALSE(r.display_name.empty());
    // The set drops repeats, so a final size of 8 proves that no two records share a code.
    codes.insert(r.code);
  }
  EXPECT_EQ(codes.size(), 8u);
}

// The list is shared by the whole process, so the test does not assume that it is absent at the
// start; it only checks that a second Create keeps the same object.
TEST(LanguageListTest, TheListIsBuiltOnceFromTheOfferedLanguages) {
  LanguageList::Create();
  LanguageList* first = LanguageList::Instance();
  ASSERT_NE(first, nullptr);
  LanguageList::Create();
  EXPECT_EQ(LanguageList::Instance(), first);
  // The constructor skips ids without a record, so equal sizes mean that every offered language is
  // in the table.
  ASSERT_EQ(first->Languages().size(), LanguageList::OfferedLanguages().size());
  for (const LanguageRecord& r : first->Languages()) EXPECT_FALSE(r.code.empty());
}

TEST(LanguageListTest, AnIdTheTableLacksIsSkippedAndARepeatedOneRepeats) {
  // Uses the constructor directly and so leaves the shared list untouched. Japanese is dropped and
  // both German ids stay.
  LanguageList list({SystemLanguage::kJapanese, SystemLanguage::kGerman, SystemLanguage::kGerman});
  ASSERT_EQ(list.Languages().size(), 2u);
  EXPECT_EQ(list.Languages()[0].code, "de");
  EXPECT_EQ(list.Languages()[1].code, "de");
}

}  // namespace
}  // namespace cindral
