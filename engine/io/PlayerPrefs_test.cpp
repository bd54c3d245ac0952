/*
 * Checks preferences from both sides: through the static calls a game makes, and through the JSON
 * file those calls leave on disk. The fixture can end its World and start another with the same
 * settings, which forces the save at the World's end and a fresh read, so a value checked after
 * that has passed through the file. Damaged files are put in place before the first preference
 * call of a test, since that call is what reads them. The last test runs without a World.
 */
#include "engine/io/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/io/FileUtil.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PlayerPrefsTest : public testing::EngineTest {
 protected:
  // The fail point is set through a static call and would outlive the test, so it is cleared
  // first, before the base teardown can cause a write.
  void TearDown() override {
    FileUtil::SetFailPointForTests(FileUtil::FailPoint::kNone);
    EngineTest::TearDown();
  }
  // Must match the default file name and the persistent folder of the settings;
  // SaveWritesAtOnceAndDeleteAllPersists compares it with FilePath().
  std::string PrefsFile() const { return (DataFolder() / "persistent" / "prefs.json").string(); }
  // Ends this World (saving what it holds) and starts a new one on the same folders.
  void NewWorld() {
    // A copy, because the settings belong to the World that the next line destroys.
    WorldSettings settings = GetWorld().Settings();
    // The old World has to be gone before the new one is made. With the assignment alone,
    // make_unique would run first and the two would overlap, the old one saving only after the new
    // one existed.
    world_.reset();
    world_ = std::make_unique<World>(settings);
  }
  // Call before the first preference call of a World, or the text is not what gets read. A failed
  // ASSERT here leaves only this helper, and the test goes on.
  void WriteRaw(const std::string& text) {
    ASSERT_TRUE(FileUtil::WriteFileAtomic(PrefsFile(), text));
  }
  std::string ReadRaw(const std::string& path) const {
    std::string text;
    // EXPECT and not ASSERT: the fatal form returns without a value, which a function returning a
    // string cannot do.
    EXPECT_TRUE(FileUtil::ReadFile(path, text)) << path;
    return text;
  }
};

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("name", "none"), "none");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

  PlayerPrefs::SetInt("coins", 3);
  EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 3);
  // The stored int 3 is not converted to 3.0f; another type counts as missing.
  EXPECT_EQ(PlayerPrefs::GetFloat("coins", 0.5f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("coins", "none"), "none");

  // Setting another type replaces the value.
  PlayerPrefs::SetString("coins", "many");
  EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");

  PlayerPrefs::DeleteKey("coins");
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  PlayerPrefs::SetFloat("a", 1.0f);
  PlayerPrefs::SetInt("b", 1);
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, TypedValuesSurviveANewWorldOnTheSameFolder) {
  const std::string odd_key = "key with \"quotes\", / and \xC3\xA9";
  PlayerPrefs::SetInt("max", std::numeric_limits<int>::max());
  PlayerPrefs::SetInt("min", std::numeric_limits<int>::min());
  PlayerPrefs::SetFloat("third", 1.0f / 3.0f);
  // The smallest positive float. It would come back as 0 if the file kept too few digits or
  // rounded subnormals away.
  PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  // JSON numbers have no form for infinity or NaN, so these two need a representation of their own
  // in the file.
  PlayerPrefs::SetFloat("inf", -std::numeric_limits<float>::infinity());
  PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  PlayerPrefs::SetString("text", "line one\nline two\t\xE6\x97\xA5");
  PlayerPrefs::SetString("", "empty key");
  PlayerPrefs::SetString(odd_key, "");
  PlayerPrefs::SetInt("deleted", 1);
  PlayerPrefs::DeleteKey("deleted");
  // No Save(): the World's end writes what is unsaved.
  NewWorld();

  EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);  // exactly
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(PlayerPrefs::GetFloat("inf"), -std::numeric_limits<float>::infinity());
  // NaN compares unequal to itself, so EXPECT_EQ could not pass here.
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
  EXPECT_EQ(PlayerPrefs::GetString("text"), "line one\nline two\t\xE6\x97\xA5");
  EXPECT_EQ(PlayerPrefs::GetString(""), "empty key");
  // The value is an empty string, which GetString also gives for a missing key; only HasKey tells
  // the two apart.
  EXPECT_TRUE(PlayerPrefs::HasKey(odd_key));
  EXPECT_FALSE(PlayerPrefs::HasKey("deleted"));
  // A float stays a float, an int an int.
  EXPECT_EQ(PlayerPrefs::GetInt("third", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("max", -1.0f), -1.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(PlayerPrefsTest, SaveWritesAtOnceAndDeleteAllPersists) {
  PlayerPrefs::SetInt("level", 4);
  EXPECT_FALSE(FileUtil::Exists(PrefsFile()));  // nothing written yet
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_NE(ReadRaw(PrefsFile()).find("level"), std::string::npos);
  EXPECT_EQ(PlayerPrefs::FilePath(), PrefsFile());
  // Deleting must count as an unsaved change. Otherwise the World's end would write nothing and
  // the next World would read level 4 again.
  PlayerPrefs::DeleteAll();
  NewWorld();
  EXPECT_FALSE(PlayerPrefs::HasKey("level"));
}

TEST_F(PlayerPrefsTest, AFailedSaveKeepsTheOldFileAndRetriesLater) {
  PlayerPrefs::SetInt("level", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("level", 2);
  // Nothing clears the fail point before NewWorld(), whose save is expected to work, so the test
  // relies on it stopping a single write.
  FileUtil::SetFailPointForTests(FileUtil::FailPoint::kBeforeRename);
  EXPECT_FALSE(PlayerPrefs::Save());
  NewWorld();  // the change is still unsaved, so the World's end writes it
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
}

TEST_F(PlayerPrefsTest, TheFileNameComesFromTheSettings) {
  // Changed before the first preference call, while the store has not yet looked for its file. The
  // "settings" subfolder does not come from this test, so saving has to create it.
  GetWorld().MutableSettings().preferences_file = "settings/options.json";
  PlayerPrefs::SetInt("x", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(
      FileUtil::Exists((DataFolder() / "persistent" / "settings" / "options.json").string()));
  EXPECT_FALSE(FileUtil::Exists(PrefsFile()));
}

// A file that cannot be used: a warning, empty preferences, and the file kept aside.
struct DamagedFile {
  // Becomes the test's name suffix, so it must be unique and hold only letters, digits and
  // underscores, as GoogleTest requires.
  const char* name;
  const char* text;
};

class DamagedPrefsTest : public PlayerPrefsTest,
                         public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedPrefsTest, StartsEmptyAndKeepsTheFileAside) {
  const std::string text = GetParam().text;
  WriteRaw(text);
  // The first preference call of this World: it reads the file and logs the warning.
  EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "is damaged")) << Logged().Dump();
  // Nothing is written over it until something changes.
  NewWorld();
  // The World that ended had only read, so it had nothing to save and left the damaged text alone.
  EXPECT_EQ(ReadRaw(PrefsFile()), text);

  // This World reads the damaged file anew at this call, and the save then moves that file aside
  // before writing its own.
  PlayerPrefs::SetInt("level", 5);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(ReadRaw(PrefsFile() + ".damaged"), text);
  NewWorld();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPrefsTest,
    ::testing::Values(DamagedFile{"Truncated",
                                  "{\"values\": {\"level\": {\"type\": \"int\", \"val"},
                      DamagedFile{"Empty", ""}, DamagedFile{"NotAnObject", "[1, 2]"},
                      DamagedFile{"ValuesNotAnObject", "{\"values\": 3}"},
                      DamagedFile{"NotText", "\xff\xfe garbage"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return info.param.name; });

// Entries are judged one by one: the good one survives. 99999999999 does not fit an int (at most
// 2147483647), "colour" is no known type, and "fast" is no float.
TEST_F(PlayerPrefsTest, ABadEntryIsDroppedAndTheFileKeptAside) {
  const char* text = R"({"version": 1, "values": {
      "good": {"type": "int", "value": 9},
      "huge": {"type": "int", "value": 99999999999},
      "odd": {"type": "colour", "value": 1},
      "mixed": {"type": "float", "value": "fast"}}})";
  WriteRaw(text);
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 9);
  EXPECT_FALSE(PlayerPrefs::HasKey("huge"));
  EXPECT_FALSE(PlayerPrefs::HasKey("odd"));
  EXPECT_FALSE(PlayerPrefs::HasKey("mixed"));
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 3);
  PlayerPrefs::SetInt("good", 10);
  // No Save() here, so the write at the World's end must also set the damaged file aside.
  NewWorld();
  EXPECT_EQ(ReadRaw(PrefsFile() + ".damaged"), text);
  EXPECT_EQ(PlayerPrefs::GetInt("good"), 10);
}

// With ".damaged" taken, the next copy gets the suffix ".damaged.2", so the earliest evidence is
// kept.
TEST_F(PlayerPrefsTest, AnOlderDamagedCopyIsNotOverwritten) {
  ASSERT_TRUE(FileUtil::WriteFileAtomic(PrefsFile() + ".damaged", "first"));
  WriteRaw("second");
  PlayerPrefs::SetInt("x", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(ReadRaw(PrefsFile() + ".damaged"), "first");
  EXPECT_EQ(ReadRaw(PrefsFile() + ".damaged.2"), "second");
}

TEST_F(PlayerPrefsTest, InvalidUtf8IsSavedWithAWarningInsteadOfFailing) {
  // The byte 0xff never occurs in UTF-8, and JSON text is UTF-8, so the string cannot be written
  // as it is. Only the key's survival is checked, not the text that comes back.
  PlayerPrefs::SetString("name", "bad \xff byte");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "not valid UTF-8"));
  NewWorld();
  EXPECT_TRUE(PlayerPrefs::HasKey("name"));
}

// A plain TEST without the fixture, so there is no World; it brings its own LogCapture.
TEST(PlayerPrefsWithoutWorld, GivesDefaultsAndWarnsOnChanges) {
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("x", 4), 4);
  PlayerPrefs::SetInt("x", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains(LogLevel::kWarning, "no World exists"));
}

}  // namespace
}  // namespace engine
