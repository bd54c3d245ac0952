#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "game/frontend/FormatArguments.h"

namespace cindral {

// The game's texts by key in the current language, from one string table a language: the text
// resources of the "Localization" folder, each named by its language code. The language comes
// from the stored preference, else the device language (LanguageTable), else English. State is
// per World; the first lookup loads the tables and chooses the language.
//
// A text may hold placeholders, "{argument.member}" or "{argument.member[index]}", filled at
// lookup time by calling the format method `member` (LocalizationFormatMethods) of the object
// the arguments hold under `argument`, or of the global format object when `argument` is its
// type name. A placeholder without a target, a method or a text result leaves no trace.
class Localization {
 public:
  static constexpr const char* kDefaultLanguage = "en";
  static constexpr const char* kLanguagePreferenceKey = "Language";
  static constexpr const char* kTableFolder = "Localization";

  // The text of the key: empty for an empty key. A missing key logs a warning and gives the key
  // itself (with arguments, the key read as a text with placeholders). A lookup never fails: a
  // name missing from the arguments logs a warning and fills nothing.
  static std::string Get(const std::string& key, const FormatArguments* arguments = nullptr);
  static std::string Get(const std::string& key, const FormatArguments& arguments) {
    return Get(key, &arguments);
  }
  // The same into out, reusing its buffer: a lookup allocates nothing once out is large enough.
  static void GetInto(std::string_view key, std::string& out,
                      const FormatArguments* arguments = nullptr);
  // Get with arguments holding the one object under the name.
  static std::string GetWithObject(const std::string& key, const std::string& name,
                                   engine::Object* object);
  static bool Has(const std::string& key);

  // The code of the current table; the first call loads the tables and chooses the language.
  static std::string CurrentLanguage();
  static std::string DefaultLanguage() { return kDefaultLanguage; }

  // Stores the code as the preferred language, makes its table current (the first table when
  // it has none), re-reading it from its resource even when it is current already, so earlier
  // overrides are gone, and raises LanguageChanged. With no table at all the code is kept.
  static void SetLanguage(const std::string& code);

  // Writes one value (placeholders read, no escapes) under the key of the current table when
  // language is the current language; lasts until the next switch.
  static void SetOverride(const std::string& language, const std::string& key,
                          const std::string& value);

  // The object placeholders reach by the name of its type; replaces an earlier one.
  static void SetGlobalFormatObject(engine::Object* object);

  // Loads the tables and chooses the language; run by the first lookup, at most once a World.
  static void Initialise();
  // Lists the tables of the resource folder again (the current table stays until a switch).
  static void LoadLanguageAssets();

  // Raised after every table (re)load.
  static engine::Event<engine::EventArgs>& LanguageChanged();
};

}  // namespace cindral
