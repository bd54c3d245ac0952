/*
 * Checks which texts Localization::Get returns once overrides from a cache file or the test server
 * lie over small "en" and "de" tables. A test writes the cache or the server's answers first, then
 * StartOverrides() creates the component and steps once so that its Start runs. Settle() then lets
 * the update request end, and language switches show whether the overrides come back or go.
 */
#include "game/frontend/RemoteTextOverrides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/FileUtil.h"
#include "engine/io/XmlSerializer.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/DownloadTestSupport.h"
#include "game/frontend/Localization.h"

namespace cindral {
namespace {

using engine::LogLevel;

LanguageOverrides Entry(std::string language, std::vector<TextOverride> texts) {
  return LanguageOverrides{std::move(language), std::move(texts)};
}

class RemoteTextOverridesTest : public testing::DownloadTest {
 protected:
  void SetUp() override {
    DownloadTest::SetUp();
    // Both tables have the same two keys; "farewell" is left without an override in these tests
    // and shows that the rest of the table stays intact.
    WriteResource("Localization/en", "greeting=Hello\nfarewell=Bye\n");
    WriteResource("Localization/de", "greeting=Hallo\nfarewell=Tschuess\n");
    Localization::SetLanguage("en");
  }

  // The cached copy an earlier start accepted.
  void WriteCache(const TextOverridesDocument& document) {
    // Must be written before StartOverrides(), as the component loads the cache in its Start.
    std::ofstream(DataFolder() / "persistent" / "TextOverrides.xml", std::ios::binary)
        << engine::XmlSerializer::Serialize(document);
  }
  // The server's copy at the version, signed.
  void Serve(const std::string& version, const TextOverridesDocument& document) {
    // Serialized once, so that the signature covers the same bytes the server sends.
    std::string xml = engine::XmlSerializer::Serialize(document);
    server_.Set("/texts/TextOverrides.version", Answer{200, version});
    server_.Set("/texts/TextOverrides.xml", Answer{200, xml});
    server_.Set("/texts/TextOverrides.sig", Answer{200, KeyPair::Publisher().SignDocument(xml)});
  }
  RemoteTextOverrides* StartOverrides() {
    auto* overrides = engine::GameObject::Create("Overrides")->AddComponent<RemoteTextOverrides>();
    // Has to come before the step, because Start copies the address into the store.
    overrides->SetBaseUrl(server_.Url("/texts/"));
    Step();  // Start
    return overrides;
  }
};

TEST_F(RemoteTextOverridesTest, TheCacheAppliesWithTheServerDownAndAgainAfterEverySwitch) {
  WriteCache({{Entry("en", {{"greeting", "Hi there"}}), Entry("de", {{"greeting", "Servus"}})}});
  server_.Stop();
  StartOverrides();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Localization::Get("greeting"), "Hi there");
  EXPECT_EQ(Localization::Get("farewell"), "Bye");
  Localization::SetLanguage("de");
  EXPECT_EQ(Localization::Get("greeting"), "Servus");
  EXPECT_EQ(Localization::Get("farewell"), "Tschuess");
  // Choosing the current language again still re-reads the table and raises the event, so the
  // override must be written a second time.
  Localization::SetLanguage("de");
  EXPECT_EQ(Localization::Get("greeting"), "Servus") << "re-applied after the table is re-read";
  Localization::SetLanguage("en");
  EXPECT_EQ(Localization::Get("greeting"), "Hi there");
}

TEST_F(RemoteTextOverridesTest, WhatADocumentApplies) {
  struct Case {
    const char* what;
    TextOverridesDocument document;
    std::string greeting;
    // Get returns the key itself for an unknown key, so "added" here means that the document added
    // nothing.
    std::string added;  // a key the tables do not have
  };
  const Case cases[] = {
      {"an entry without language voids the document",
       {{Entry("", {{"added", "x"}}), Entry("en", {{"greeting", "Hi"}})}},
       "Hello",
       "added"},
      {"only the first entry of a language",
       {{Entry("en", {{"greeting", "First"}}),
         Entry("en", {{"greeting", "Second"}, {"added", "Later"}})}},
       "First",
       "added"},
      {"backslash-n stays two characters",
       {{Entry("en", {{"greeting", "one\\ntwo"}})}},
       "one\\ntwo",
       "added"},
      {"a later pair of a key wins",
       {{Entry("en", {{"greeting", "One"}, {"greeting", "Two"}})}},
       "Two",
       "added"},
      {"a new key is added", {{Entry("en", {{"added", "New"}})}}, "Hello", "New"},
      {"a language without table", {{Entry("xx", {{"greeting", "?"}})}}, "Hello", "added"},
      {"an empty pair list", {{Entry("en", {})}}, "Hello", "added"},
  };
  for (const Case& c : cases) {
    WriteCache(c.document);
    // Re-reads the table and so drops the overrides of the round before; it must precede the new
    // component, whose overrides it would otherwise wipe and re-apply.
    Localization::SetLanguage("en");
    RemoteTextOverrides* overrides = StartOverrides();
    EXPECT_EQ(Localization::Get("greeting"), c.greeting) << c.what;
    EXPECT_EQ(Localization::Get("farewell"), "Bye") << c.what;
    EXPECT_EQ(Localization::Get("added"), c.added) << c.what;
    // Destroyed at once, so its language handler is gone before the next round switches the
    // language.
    engine::DestroyImmediate(overrides->GetGameObject());
    ASSERT_TRUE(Settle());
  }
}

TEST_F(RemoteTextOverridesTest, ALanguageLessEntryIsReportedWithItsCount) {
  // Two of the three entries name no language, hence the "2 " the message must start with; the
  // valid "en" entry between them must not apply either.
  WriteCache({{Entry("", {}), Entry("en", {{"greeting", "Hi"}}), Entry("", {})}});
  RemoteTextOverrides* overrides = StartOverrides();
  auto entries = Logged().Entries();
  int reported = 0;
  for (const auto& e : entries) {
    if (e.level == LogLevel::kInfo && e.message.rfind("2 ", 0) == 0 &&
        e.message.find("no language") != std::string::npos &&
        e.context == overrides->GetGameObject()->Name())
      ++reported;
  }
  EXPECT_EQ(reported, 1) << Logged().Dump();
  EXPECT_EQ(Localization::Get("greeting"), "Hello");
}

// An update applies to the table at once; no language event is raised for it, and text shown
// earlier stays until its owner refreshes.
TEST_F(RemoteTextOverridesTest, AnAcceptedUpdateAppliesAtOnce) {
  Serve("1", {{Entry("en", {{"greeting", "Fresh"}})}});
  int language_events = 0;
  // Subscribed after the fixture's own SetLanguage, so the count starts at 0 and a switch made by
  // the update would raise it.
  engine::ScopedSubscription counting = Localization::LanguageChanged().Add(
      [&](engine::Object*, const engine::EventArgs&) { ++language_events; });
  RemoteTextOverrides* overrides = StartOverrides();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Localization::Get("greeting"), "Fresh");
  EXPECT_EQ(language_events, 0);
  ASSERT_NE(overrides->Store(), nullptr);
  EXPECT_EQ(overrides->Store()->Version(), 0);
  EXPECT_TRUE(
      engine::FileUtil::Exists((DataFolder() / "persistent" / "TextOverrides.xml").string()));
}

TEST_F(RemoteTextOverridesTest, EarlierSubscribersSeeTheTableTextOnASwitch) {
  WriteCache({{Entry("en", {{"greeting", "Hi there"}})}});
  std::vector<std::string> seen;
  // Added before the component subscribes, so on a switch it runs first and reads "Hello" from the
  // fresh table; the component's handler then writes "Hi there".
  engine::ScopedSubscription earlier =
      Localization::LanguageChanged().Add([&](engine::Object*, const engine::EventArgs&) {
        seen.push_back(Localization::Get("greeting"));
      });
  StartOverrides();
  Localization::SetLanguage("en");
  EXPECT_EQ(seen, std::vector<std::string>{"Hello"});
  EXPECT_EQ(Localization::Get("greeting"), "Hi there");
}

TEST_F(RemoteTextOverridesTest, ItsHandlersGoWithIt) {
  WriteCache({{Entry("en", {{"greeting", "Hi there"}})}});
  Serve("1", {{Entry("en", {{"greeting", "Fresh"}})}});
  // The version answer is held back for 0.2 s, so the update is still under way when the component
  // is destroyed.
  server_.Set("/texts/TextOverrides.version", Answer{200, "1", 0.2});
  // Compared as a difference, since other subscribers may already be there.
  int before = Localization::LanguageChanged().Count();
  RemoteTextOverrides* overrides = StartOverrides();
  EXPECT_EQ(Localization::LanguageChanged().Count(), before + 1);
  engine::Destroy(overrides->GetGameObject());
  Step();
  EXPECT_EQ(Localization::LanguageChanged().Count(), before);
  ASSERT_TRUE(Settle()) << "the update in flight ends without its store";
  Localization::SetLanguage("en");
  // The switch re-read the table and no handler was left to write "Hi there" or "Fresh" over it.
  EXPECT_EQ(Localization::Get("greeting"), "Hello");
}

}  // namespace
}  // namespace cindral
