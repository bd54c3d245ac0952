/*
 * Holds the XML form of the text overrides fixed in both directions. One test writes a document,
 * compares the output character by character and reads it back; the other reads a hand-written
 * document with irregular entries and checks the lookups on it. A failure in the first means that
 * newly written documents would differ from those already published.
 */
#include "game/frontend/TextOverridesDocument.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/XmlSerializer.h"

namespace cindral {
namespace {

using engine::XmlSerializer;

// Published documents depend on this form: it must not drift.
TEST(TextOverridesDocument, WritesThePublishedForm) {
  TextOverridesDocument document;
  // One language with two texts and one with none cover both the nested elements and the
  // self-closing form of an empty list.
  document.languages.push_back({"de", {{"menu.play", "Spielen"}, {"menu.quit", "Ende"}}});
  document.languages.push_back({"fr", {}});
  // The comparison includes the declaration, the namespace attributes, the indentation and the
  // final line break.
  EXPECT_EQ(XmlSerializer::Serialize(document),
            R"(<?xml version="1.0" encoding="utf-8"?>
<TextOverridesDocument xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <languages>
    <LanguageOverrides>
      <language>de</language>
      <texts>
        <TextOverride>
          <key>menu.play</key>
          <text>Spielen</text>
        </TextOverride>
        <TextOverride>
          <key>menu.quit</key>
          <text>Ende</text>
        </TextOverride>
      </texts>
    </LanguageOverrides>
    <LanguageOverrides>
      <language>fr</language>
      <texts />
    </LanguageOverrides>
  </languages>
</TextOverridesDocument>
)");
  // Root names come from the type descriptions, so these checks tie the three record types to the
  // constants; renaming a type alone would fail here.
  EXPECT_EQ(XmlSerializer::RootName(engine::FieldTraits<TextOverridesDocument>::Describe()),
            text_overrides_xml::kDocument);
  EXPECT_EQ(XmlSerializer::RootName(engine::FieldTraits<LanguageOverrides>::Describe()),
            text_overrides_xml::kLanguageOverrides);
  EXPECT_EQ(XmlSerializer::RootName(engine::FieldTraits<TextOverride>::Describe()),
            text_overrides_xml::kTextOverride);
  TextOverridesDocument back;
  ASSERT_TRUE(XmlSerializer::Deserialize(XmlSerializer::Serialize(document), back));
  EXPECT_EQ(back, document);
}

TEST(TextOverridesDocument, ReadsAPublishedDocument) {
  // Covers a missing language, an empty one, a repeated "en" and an "EN" without texts. In a raw
  // string the \n inside a text is a backslash and an n, not a line break.
  const char* published = R"(<?xml version="1.0" encoding="utf-8"?>
<TextOverridesDocument>
  <languages>
    <LanguageOverrides><texts><TextOverride><key>a</key><text>no language</text></TextOverride></texts></LanguageOverrides>
    <LanguageOverrides><language/><texts/></LanguageOverrides>
    <LanguageOverrides><language>en</language><texts><TextOverride><key>line</key><text>one\ntwo &amp; more</text></TextOverride></texts></LanguageOverrides>
    <LanguageOverrides><language>en</language><texts><TextOverride><key>line</key><text>second entry</text></TextOverride></texts></LanguageOverrides>
    <LanguageOverrides><language>EN</language></LanguageOverrides>
  </languages>
</TextOverridesDocument>)";
  TextOverridesDocument document;
  std::string error;
  ASSERT_TRUE(XmlSerializer::Deserialize(published, document, &error)) << error;
  ASSERT_EQ(document.languages.size(), 5u);
  EXPECT_EQ(document.LanguageLessCount(), 2) << "a missing and an empty language";
  const LanguageOverrides* en = document.ForLanguage("en");
  ASSERT_NE(en, nullptr);
  // Compares addresses, because the position matters here: index 2 is the first "en" and index 3
  // the repeat.
  EXPECT_EQ(en, &document.languages[2]) << "the first entry of a language";
  // Reading decodes the XML entity but leaves the backslash-n as two characters.
  EXPECT_EQ(en->texts, (std::vector<TextOverride>{{"line", "one\\ntwo & more"}}));
  // The missing texts element reads as an empty list.
  EXPECT_EQ(document.ForLanguage("EN")->texts.size(), 0u) << "codes match exactly";
  EXPECT_EQ(document.ForLanguage("de"), nullptr);
  EXPECT_EQ(TextOverridesDocument{}.LanguageLessCount(), 0);
}

}  // namespace
}  // namespace cindral
