/*
 * Translates between languages and their English names through one table, which both directions
 * search from the top. Adding a language means adding a row here as well as an enum value, or it
 * can be neither parsed nor named.
 */
#include "engine/io/SystemLanguage.h"

#include <cctype>
#include <string>

#include "engine/base/StringUtil.h"

namespace engine {

const std::vector<std::pair<const char*, SystemLanguage>>& SystemLanguageNames() {
  using L = SystemLanguage;
  // Built on first use and kept for the whole run, so the returned reference stays valid.
  static const std::vector<std::pair<const char*, SystemLanguage>> names = {
      {"Afrikaans", L::kAfrikaans},
      {"Arabic", L::kArabic},
      {"Basque", L::kBasque},
      {"Belarusian", L::kBelarusian},
      {"Bulgarian", L::kBulgarian},
      {"Catalan", L::kCatalan},
      {"Chinese", L::kChinese},
      {"Czech", L::kCzech},
      {"Danish", L::kDanish},
      {"Dutch", L::kDutch},
      {"English", L::kEnglish},
      {"Estonian", L::kEstonian},
      {"Faroese", L::kFaroese},
      {"Finnish", L::kFinnish},
      {"French", L::kFrench},
      {"German", L::kGerman},
      {"Greek", L::kGreek},
      {"Hebrew", L::kHebrew},
      {"Hungarian", L::kHungarian},
      {"Icelandic", L::kIcelandic},
      {"Indonesian", L::kIndonesian},
      {"Italian", L::kItalian},
      {"Japanese", L::kJapanese},
      {"Korean", L::kKorean},
      {"Latvian", L::kLatvian},
      {"Lithuanian", L::kLithuanian},
      {"Norwegian", L::kNorwegian},
      {"Polish", L::kPolish},
      {"Portuguese", L::kPortuguese},
      {"Romanian", L::kRomanian},
      {"Russian", L::kRussian},
      {"SerboCroatian", L::kSerboCroatian},
      {"Slovak", L::kSlovak},
      {"Slovenian", L::kSlovenian},
      {"Spanish", L::kSpanish},
      {"Swedish", L::kSwedish},
      {"Thai", L::kThai},
      {"Turkish", L::kTurkish},
      {"Ukrainian", L::kUkrainian},
      {"Vietnamese", L::kVietnamese},
      {"ChineseSimplified", L::kChineseSimplified},
      {"ChineseTraditional", L::kChineseTraditional},
      {"Unknown", L::kUnknown},
  };
  return names;
}

bool TryParseSystemLanguage(std::string_view text, SystemLanguage& out) {
  std::string name = Trim(text);
  // Strips the enum prefix only when a capital follows: "kFrench" becomes "French", while "korean"
  // keeps its k. The cast is needed because isupper is undefined for negative char values.
  if (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1])))
    name.erase(0, 1);
  for (const auto& [n, value] : SystemLanguageNames()) {
    if (EqualsIgnoreCase(name, n)) {
      out = value;
      return true;
    }
  }
  // out is left untouched here, so a caller can preset a fallback. "Unknown" is itself a row and
  // parses with true.
  return false;
}

const char* SystemLanguageName(SystemLanguage language) {
  for (const auto& [n, value] : SystemLanguageNames())
    if (value == language) return n;
  return "";
}

}  // namespace engine
