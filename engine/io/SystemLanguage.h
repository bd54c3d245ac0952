#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The language of the device; the values are fixed (string tables and saves may hold them).
enum class SystemLanguage {
  kAfrikaans = 0,
  kArabic = 1,
  kBasque = 2,
  kBelarusian = 3,
  kBulgarian = 4,
  kCatalan = 5,
  kChinese = 6,
  kCzech = 7,
  kDanish = 8,
  kDutch = 9,
  kEnglish = 10,
  kEstonian = 11,
  kFaroese = 12,
  kFinnish = 13,
  kFrench = 14,
  kGerman = 15,
  kGreek = 16,
  kHebrew = 17,
  kHungarian = 18,
  kIcelandic = 19,
  kIndonesian = 20,
  kItalian = 21,
  kJapanese = 22,
  kKorean = 23,
  kLatvian = 24,
  kLithuanian = 25,
  kNorwegian = 26,
  kPolish = 27,
  kPortuguese = 28,
  kRomanian = 29,
  kRussian = 30,
  kSerboCroatian = 31,
  kSlovak = 32,
  kSlovenian = 33,
  kSpanish = 34,
  kSwedish = 35,
  kThai = 36,
  kTurkish = 37,
  kUkrainian = 38,
  kVietnamese = 39,
  kChineseSimplified = 40,
  kChineseTraditional = 41,
  kUnknown = 42,
};

// "French" (any case, with or without the "k") → the language; false when unknown.
bool TryParseSystemLanguage(std::string_view text, SystemLanguage& out);
// "French", or empty for a value outside the enum.
const char* SystemLanguageName(SystemLanguage language);
// Every language with its name, in value order.
const std::vector<std::pair<const char*, SystemLanguage>>& SystemLanguageNames();

}  // namespace engine
