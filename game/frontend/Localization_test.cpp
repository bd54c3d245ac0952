/*
 * Tests lookups, language choice, overrides and placeholders against small tables written to disk,
 * and checks the shipped tables for completeness. Tables are written before the first call into
 * Localization, since the first lookup of a World loads them and fixes the language. Restart swaps
 * in a new World over the same folders to make that choice happen again. FormatProbe supplies the
 * placeholder targets, and its methods are registered once for the process.
 */
#include "game/frontend/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/base/TypeRegistry.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/testing/EngineTest.h"
#include "game/core/LanguageTable.h"
#include "game/frontend/LocalizationFormatMethods.h"
#include "game/frontend/StringTable.h"

namespace cindral {
namespace {

using engine::LogLevel;

// A format source with one method of each shape.
class FormatProbe : public engine::Object, public LocalizationFormatSource {
 public:
  std::string Plain() const { return "plain"; }
  std::string Bag(const FormatArguments* arguments) const {
    return arguments != nullptr ? "bag" : "no bag";
  }
  std::string Item(int index) const { return "item" + std::to_string(index); }
  std::string ItemOf(int index, const FormatArguments* arguments) {
    return "item" + std::to_string(index) + (arguments != nullptr ? "+bag" : "");
  }
  // No supported shape takes three integers, so this is registered as kOther without a call.
  std::string Three(int, int, int) const { return "three"; }
  // An int does not convert to a string: the method runs, but its placeholder stays empty.
  int Number() const { return 7; }

  static void Register() {
    // SetUp calls this before each test, while the registry lives as long as the process; a second
    // Add would log an error and upset tests that count errors.
    static std::once_flag once;
    std::call_once(once, [] {
      engine::TypeRegistry::Global().Register<FormatProbe>("FormatProbe");
      auto& methods = LocalizationFormatMethods::Global();
      methods.Add<FormatProbe>("Plain", &FormatProbe::Plain);
      methods.Add<FormatProbe>("Bag", &FormatProbe::Bag);
      methods.Add<FormatProbe>("Item", &FormatProbe::Item);
      methods.Add<FormatProbe>("ItemOf", &FormatProbe::ItemOf);
      methods.Add<FormatProbe>("Three", &FormatProbe::Three);
      methods.Add<FormatProbe>("Number", &FormatProbe::Number);
    });
  }
};

class LocalizationTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FormatProbe::Register();
  }

  void WriteTable(const std::string& code, const std::string& text) {
    auto folder = DataFolder() / "resources" / Localization::kTableFolder;
    std::filesystem::create_directories(folder);
    // Binary mode keeps the line breaks as given, and the temporary stream closes the file within
    // this statement.
    std::ofstream(folder / (code + ".txt"), std::ios::binary) << text;
  }

  // A new World over the same folders: the game started again.
  void Restart(const std::string& system_language = "English") {
    // A copy, since the old World is destroyed before the new one is built; assigning without the
    // reset would have both alive at once.
    engine::WorldSettings settings = world_->Settings();
    settings.system_language = system_language;
    world_.reset();
    world_ = std::make_unique<engine::World>(settings);
  }

  int CountChanges() {
    changes_ = 0;
    subscription_ = Localization::LanguageChanged().Add(
        [this](engine::Object*, const engine::EventArgs&) { ++changes_; });
    return changes_;
  }

  int changes_ = 0;
  engine::ScopedSubscription subscription_;
};

TEST_F(LocalizationTest, MissingAndEmptyKeys) {
  WriteTable("en", "A=Apple\n=unreachable\nOnly={a.b}{c.d[1]}\n");
  EXPECT_EQ(Localization::Get("A"), "Apple");
  // The lookup above loaded the table; its messages are dropped so that the counts below start at
  // zero.
  Logged().Clear();
  EXPECT_EQ(Localization::Get(""), "");
  EXPECT_EQ(Localization::Get("Only"), "");
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);
  EXPECT_EQ(Localization::Get("Missing"), "Missing");
  EXPECT_EQ(Localization::Get("Missing"), "Missing");
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Missing"));
}

TEST_F(LocalizationTest, TheFirstLookupChoosesTheLanguage) {
  struct Case {
    const char* name;
    const char* stored;  // null: no preference
    const char* system_language;
    const char* expected;
  };
  // Where a code is stored, the device language differs from it, so the result shows which source
  // won.
  const Case cases[] = {
      {"stored code with a table", "fr", "German", "fr"},
      {"stored code without a table takes the device language", "xx", "German", "de"},
      {"Catalan selects Spanish", nullptr, "Catalan", "es"},
      {"an unlisted device language selects English", nullptr, "Japanese", "en"},
      {"a listed language without a table falls back to the first table", nullptr, "Turkish", "de"},
  };
  for (const Case& c : cases) {
    // Each text is its own language code, so one expected value serves for the text and for the
    // code.
    WriteTable("de", "K=de\n");
    WriteTable("en", "K=en\n");
    WriteTable("es", "K=es\n");
    WriteTable("fr", "K=fr\n");
    // The preferences outlast a World, so the previous case's code has to go.
    engine::PlayerPrefs::DeleteAll();
    if (c.stored != nullptr)
      engine::PlayerPrefs::SetString(Localization::kLanguagePreferenceKey, c.stored);
    Restart(c.system_language);
    EXPECT_EQ(Localization::Get("K"), c.expected) << c.name;
    EXPECT_EQ(Localization::CurrentLanguage(), c.expected) << c.name;
  }
}

TEST_F(LocalizationTest, TheChosenLanguageIsStoredAndASecondWorldStartsInIt) {
  WriteTable("en", "K=en\n");
  WriteTable("fr", "K=fr\n");
  EXPECT_EQ(Localization::Get("K"), "en");
  Localization::SetLanguage("fr");
  // The device language is English here, so only the stored code can lead to fr.
  Restart();
  EXPECT_EQ(Localization::CurrentLanguage(), "fr");
  EXPECT_EQ(Localization::Get("K"), "fr");
}

TEST_F(LocalizationTest, ASwitchBeforeAnyLookupIsTheChoice) {
  WriteTable("en", "K=en\n");
  WriteTable("fr", "K=fr\n");
  Localization::LoadLanguageAssets();
  // Subscribed before the switch; a second choice by the lookup would raise the count to 2.
  CountChanges();
  Localization::SetLanguage("fr");
  EXPECT_EQ(Localization::Get("K"), "fr");
  EXPECT_EQ(Localization::CurrentLanguage(), "fr");
  EXPECT_EQ(changes_, 1) << "the first lookup does not choose again";
}

TEST_F(LocalizationTest, ALanguageWithoutATableUsesTheFirstAndStoresTheRequest) {
  WriteTable("en", "K=en\n");
  WriteTable("fr", "K=fr\n");
  Localization::SetLanguage("ru");
  EXPECT_EQ(Localization::CurrentLanguage(), "en");
  EXPECT_EQ(engine::PlayerPrefs::GetString(Localization::kLanguagePreferenceKey), "ru");
}

TEST_F(LocalizationTest, EverySwitchRereadsTheTableDropsOverridesAndRaisesTheEvent) {
  WriteTable("en", "K=table\n");
  EXPECT_EQ(Localization::Get("K"), "table");
  CountChanges();
  Localization::SetOverride("en", "K", "override");
  Localization::SetOverride("en", "New", "added");
  // Not the current language, so this one is ignored and K stays "override".
  Localization::SetOverride("fr", "K", "other language");
  EXPECT_EQ(Localization::Get("K"), "override");
  EXPECT_EQ(Localization::Get("New"), "added");
  Localization::SetLanguage("en");
  // One event for the switch and none for the three overrides, even though en was current already.
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(Localization::Get("K"), "table");
  EXPECT_EQ(Localization::Get("New"), "New");
}

TEST_F(LocalizationTest, AnOverrideReadsPlaceholdersButNoEscapes) {
  WriteTable("en", "K=table\n");
  auto probe = engine::MakeObject<FormatProbe>();
  // CurrentLanguage loads the tables before the override is written. The doubled backslash is a
  // literal backslash followed by n, which an override leaves as two characters.
  Localization::SetOverride(Localization::CurrentLanguage(), "K", "a\\nb {p.Plain}");
  EXPECT_EQ(Localization::GetWithObject("K", "p", probe.get()), "a\\nb plain");
}

TEST_F(LocalizationTest, ARepeatedKeyStillSwitchesAndRaisesTheEvent) {
  WriteTable("en", "K=en\n");
  WriteTable("fr", "K=un\nK=deux\nL=fin\n");
  EXPECT_EQ(Localization::Get("K"), "en");
  CountChanges();
  Localization::SetLanguage("fr");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(Localization::CurrentLanguage(), "fr");
  // The first text of a repeated key stands, and the lines after the repeat are still read.
  EXPECT_EQ(Localization::Get("K"), "un");
  EXPECT_EQ(Localization::Get("L"), "fin");
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

TEST_F(LocalizationTest, WithoutAnyTableKeysShowAndTheCodeIsKept) {
  EXPECT_EQ(Localization::Get("K"), "K");
  Localization::SetLanguage("fr");
  EXPECT_EQ(Localization::CurrentLanguage(), "fr");
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2);  // no tables; the missing key
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no string tables"));
}

TEST_F(LocalizationTest, PlaceholdersCallTheFormatMethodsOfTheirTargets) {
  WriteTable("en",
             "Plain=<{p.Plain}>\n"
             "Bag=<{p.Bag}>\n"
             "Index=<{p.Item[4]}>\n"
             "IndexBag=<{p.ItemOf[5]}>\n"
             "IndexToPlain=<{p.Plain[1]}>\n"
             "PlainToIndex=<{p.Item}>\n"
             "Three=<{p.Three[1]}>\n"
             "Number=<{p.Number}>\n"
             "NoMethod=<{p.Nothing}>\n"
             "NoArgument=<{q.Plain}>\n"
             "Null=<{n.Plain}>\n"
             "Two=a{p.Plain}b{p.Item[2]}c\n");
  auto probe = engine::MakeObject<FormatProbe>();
  FormatArguments arguments;
  arguments.Set("p", probe.get());
  // A name held with a null object, unlike q, which is not in the arguments at all.
  arguments.Set("n", nullptr);
  struct Case {
    const char* key;
    const char* expected;
  };
  // IndexToPlain and PlainToIndex fail on the parameter shape, Three on an unsupported one, Number
  // on its result type; each leaves nothing between the brackets.
  const Case cases[] = {
      {"Plain", "<plain>"},   {"Bag", "<bag>"},
      {"Index", "<item4>"},   {"IndexBag", "<item5+bag>"},
      {"IndexToPlain", "<>"}, {"PlainToIndex", "<>"},
      {"Three", "<>"},        {"Number", "<>"},
      {"NoMethod", "<>"},     {"NoArgument", "<>"},
      {"Null", "<>"},         {"Two", "aplainbitem2c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Localization::Get(c.key, arguments), c.expected) << c.key;
  }
  // Without arguments there is no target; a missing key is read as a text.
  EXPECT_EQ(Localization::Get("Plain"), "<>");
  EXPECT_EQ(Localization::Get("Bag {p.Plain}", arguments), "Bag plain");
}

TEST_F(LocalizationTest, AMissingArgumentWarnsAndTheLookupGoesOn) {
  WriteTable("en", "K=[{absent.Plain}]\n");
  FormatArguments arguments;
  // An empty set of arguments is not the same as none: here the missing name warns, while a lookup
  // without arguments does not.
  EXPECT_EQ(Localization::Get("K", arguments), "[]");
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "absent"));
}

TEST_F(LocalizationTest, TheGlobalFormatObjectIsReachedByItsTypeName) {
  WriteTable("en", "K={FormatProbe.Plain}/{FormatProbe.Bag}\n");
  auto probe = engine::MakeObject<FormatProbe>();
  EXPECT_EQ(Localization::Get("K"), "/");
  Localization::SetGlobalFormatObject(probe.get());
  // No arguments were given, so Bag receives null; with the empty set below it receives a pointer.
  EXPECT_EQ(Localization::Get("K"), "plain/no bag");
  FormatArguments arguments;
  EXPECT_EQ(Localization::Get("K", arguments), "plain/bag");
  probe.reset();
  // The global object is not kept alive: once the probe is gone, its placeholders are empty again.
  EXPECT_EQ(Localization::Get("K"), "/");
}

TEST_F(LocalizationTest, ReusedBufferIsFilledInPlace) {
  WriteTable("en", "K=a text long enough to live outside the small-string buffer\n");
  // Larger than the text, so filling it needs no new allocation and the data pointer must stay the
  // same.
  std::string out(200, 'x');
  const char* buffer = out.data();
  Localization::GetInto("K", out);
  EXPECT_EQ(out, "a text long enough to live outside the small-string buffer");
  EXPECT_EQ(out.data(), buffer);
}

// The shipped tables: one for every language, each parsing cleanly with the keys of English.
TEST(LocalizationContentTest, EveryLanguageHasACompleteTable) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  auto folder =
      std::filesystem::path(source) / "content" / "demo" / "resources" / Localization::kTableFolder;
  auto read = [&](const std::string& code) {
    std::ifstream in(folder / (code + ".txt"), std::ios::binary);
    EXPECT_TRUE(in.good()) << code;
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  StringBuilderPool pool(500, 3);
  std::vector<std::string> english = StringTable::Parse(read("en"), pool).Keys();
  EXPECT_FALSE(english.empty());
  for (const LanguageRecord& language : LanguageTable().Languages()) {
    // A fresh capture for each language, so a message counts against the table that caused it.
    engine::LogCapture log;
    StringTable table = StringTable::Parse(read(language.code), pool, language.code);
    EXPECT_EQ(log.Count(LogLevel::kError) + log.Count(LogLevel::kWarning), 0) << language.code;
    // The same number of keys, with every English key present, rules out extra keys too.
    EXPECT_EQ(table.Size(), english.size()) << language.code;
    for (const std::string& key : english)
      EXPECT_NE(table.Find(key), nullptr) << language.code << key;
  }
}

}  // namespace
}  // namespace cindral
