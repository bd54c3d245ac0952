#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"

namespace cindral {

// The published form of the remote text overrides, fixed here once: the documents on the
// server and the cached copy are this form, so the element names never change. The elements
// are named after these constants and after the three record types themselves:
//   <TextOverridesDocument>
//     <languages>
//       <LanguageOverrides>
//         <language>de</language>
//         <texts><TextOverride><key>menu.play</key><text>Spielen</text></TextOverride></texts>
//       </LanguageOverrides>
//     </languages>
//   </TextOverridesDocument>
namespace text_overrides_xml {
inline constexpr const char* kDocument = "TextOverridesDocument";
inline constexpr const char* kLanguages = "languages";
inline constexpr const char* kLanguageOverrides = "LanguageOverrides";
inline constexpr const char* kLanguage = "language";
inline constexpr const char* kTexts = "texts";
inline constexpr const char* kTextOverride = "TextOverride";
inline constexpr const char* kKey = "key";
inline constexpr const char* kText = "text";
}  // namespace text_overrides_xml

// One corrected or added text.
struct TextOverride {
  std::string key;
  std::string text;

  static void RegisterStruct(engine::StructBuilder<TextOverride>& b) {
    b.Field(text_overrides_xml::kKey, &TextOverride::key)
        .Field(text_overrides_xml::kText, &TextOverride::text);
  }
  bool operator==(const TextOverride&) const = default;
};

// The texts of one language code. An entry whose language is empty (or missing) names no
// language.
struct LanguageOverrides {
  std::string language;
  std::vector<TextOverride> texts;

  static void RegisterStruct(engine::StructBuilder<LanguageOverrides>& b) {
    b.Field(text_overrides_xml::kLanguage, &LanguageOverrides::language)
        .Field(text_overrides_xml::kTexts, &LanguageOverrides::texts);
  }
  bool operator==(const LanguageOverrides&) const = default;
};

struct TextOverridesDocument {
  std::vector<LanguageOverrides> languages;

  static void RegisterStruct(engine::StructBuilder<TextOverridesDocument>& b) {
    b.Field(text_overrides_xml::kLanguages, &TextOverridesDocument::languages);
  }
  bool operator==(const TextOverridesDocument&) const = default;

  // How many entries name no language; any such entry voids the whole document.
  int LanguageLessCount() const;
  // The entry to apply for the code: the first one naming exactly that code; null for none.
  const LanguageOverrides* ForLanguage(const std::string& code) const;
};

}  // namespace cindral
