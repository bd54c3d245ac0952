/*
 * Tests the save dump by building slot files in memory with the game's own writer and reading them
 * back through the command. The fixture writes bytes to a folder of its own and captures what
 * `Run` prints, while tests that need no file or exit code call `Describe` directly. Two further
 * tests work from the demo's content: one plays the demo and parses the dump of the slot it
 * leaves, the other walks the scene JSON to check the constants the dump relies on. Those two need
 * the source folder in the environment.
 */
#include "app/SaveCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/DemoDirector.h"
#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/puzzles/framework/PuzzleItemState.h"
#include "game/puzzles/framework/PuzzleStateRegistryState.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveSlotInfo.h"
#include "game/save/SceneSaveState.h"

namespace cindral::app {
namespace {

namespace fs = std::filesystem;
using engine::Str;

// Holds a small sound save, `bytes_`, which tests pass to `Run` as it is or copy and damage. Each
// test gets a newly built one, since the test framework makes a new fixture object per test.
class SaveCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = fs::temp_directory_path() / ("cindral-save-cmd-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    Player::RegisterTypes();
    SaveSlotInfo info("Demo");
    info.checkpoints = {SaveSlotInfo::CheckpointHash("Demo_AreaLeft")};
    SceneSaveState scene;
    scene.scene_name = "Game";
    auto record = std::make_unique<SavedState>();
    record->object_name = "Button";
    record->type_name = "SavedState";
    record->fields.emplace_back("solved", engine::Variant(true));
    scene.states.push_back(std::move(record));
    // The name stands both in the entry and inside the scene's XML; the dump takes its heading
    // from the entry's.
    std::vector<SceneSaveEntry> entries = {{"Game", scene.ToXml()}};
    bytes_ = SaveFile::Build(info, &entries);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Replaces the slot file with `bytes`, runs the command on it and returns its exit code. The
  // file stays in place until teardown, so a test can read it back afterwards.
  int Run(const std::string& bytes, std::string* printed) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the command opens the file. Binary mode keeps the bytes exact.
    std::ofstream(folder_ / "Demo.save", std::ios::binary) << bytes;
    SaveOptions options;
    options.file = (folder_ / "Demo.save").string();
    ::testing::internal::CaptureStdout();
    int code = SaveCommand::Run(options);
    *printed = ::testing::internal::GetCapturedStdout();
    return code;
  }

  fs::path folder_;
  std::string bytes_;
};

TEST_F(SaveCommandTest, PrintsTheHeaderTheSlotRecordAndTheSceneRecords) {
  engine::LogCapture log;
  std::string printed;
  // `kSound` needs two verdicts to agree: the slot reader's status is good, and `Describe` found
  // no damage in the header, slot record or scenes.
  EXPECT_EQ(Run(bytes_, &printed), SaveCommand::kSound) << log.Dump();
  for (const char* expected : {"header (24 bytes", ": sound", "version             2",
                               "slot record", "Demo", "scene Game (version 1, 1 records)",
                               "  Button  SavedState", "    solved = "})
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
  EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
}

// Every field of the slot record, and every saved field of a record, the fields of the record's
// own type among them; checkpoints by the names the graphs give them, unset values as unset.
TEST_F(SaveCommandTest, EveryFieldOfEverySavedRecordIsPrinted) {
  SaveSlotInfo info("Demo");
  // One hash that a graph declares and one number that none does, to take both branches of the
  // checkpoint listing: the name with its number, and the number alone.
  const int tutorial = SaveSlotInfo::CheckpointHash("DOL_TutorialDone");
  info.checkpoints = {tutorial, 12345};
  SceneSaveState scene;
  scene.scene_name = "Game";
  // This type adds fields of its own, which the dump reads through the saved state registry and
  // prints after the record's generic `fields`. Hence `pressed` and `Target` are expected before
  // `solved` and `enabled`.
  auto item = std::make_unique<PuzzleItemState>();
  item->object_name = "Button";
  item->type_name = "PuzzleItemButton";
  item->solved = true;
  item->fields.emplace_back("pressed", engine::Variant(false));
  // An empty text must print as two quotation marks, which tells it apart from a value that is
  // unset.
  item->fields.emplace_back("Target", engine::Variant(std::string()));
  scene.states.push_back(std::move(item));
  // The dump recognises this type by a dynamic cast and then names its numbers as puzzle states: 2
  // prints as "2 (active)" and 0 as "0 (disabled)".
  auto registry = std::make_unique<PuzzleStateRegistryState>();
  registry->object_name = "GameController";
  registry->type_name = "PuzzleStateRegistry";
  registry->states.emplace("Game::Button", 2);
  registry->states.emplace("Game::Dial", 0);
  scene.states.push_back(std::move(registry));
  std::vector<SceneSaveEntry> entries = {{"Game", scene.ToXml()}};

  engine::LogCapture log;
  std::string printed;
  ASSERT_EQ(Run(SaveFile::Build(info, &entries), &printed), SaveCommand::kSound) << log.Dump();
  // The runs of spaces matter: a label is indented by two and padded to 22 characters, so "level
  // index", 13 characters with its indent, is followed by nine spaces.
  for (const std::string& expected : std::vector<std::string>{
           "  level index         -1 (none: the game continues at the hub)\n",
           "  checkpoints         2\n", Str("    DOL_TutorialDone (", tutorial, ")\n"),
           "    12345 (no graph of the game names it)\n",
           "  options             volume step 10, hints on\n",
           "  best time           unset (no completion yet)\n",
           "  Button  PuzzleItemButton\n    pressed = false\n    Target = \"\"\n"
           "    solved = true\n    enabled = false\n",
           "  GameController  PuzzleStateRegistry\n    states:\n      Game::Button = 2 (active)\n"
           "      Game::Dial = 0 (disabled)\n"})
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
  // The largest float stands for no completion yet, and its digits must not reach the reader.
  EXPECT_EQ(printed.find("3.4028235e+38"), std::string::npos) << printed;
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning) + log.Count(engine::LogLevel::kError), 0)
      << log.Dump();

  // The same scene entries are built again with the other side of both choices: a real best time,
  // and no options at all.
  info.best_time = 95.5f;
  info.options.reset();
  ASSERT_EQ(Run(SaveFile::Build(info, &entries), &printed), SaveCommand::kSound);
  EXPECT_NE(printed.find("  best time           95.5 s\n"), std::string::npos) << printed;
  EXPECT_NE(printed.find("  options             unset\n"), std::string::npos) << printed;
}

// The slot's area is shown by its name, not only its index in the game scene's area list, and
// the registry's puzzle states by theirs: a bare "8" or "2" sent the reader to the sources.
TEST_F(SaveCommandTest, TheSlotsAreaAndThePuzzleStatesAreNamed) {
  struct Case {
    int level_index;
    const char* shown;
  };
  // The cases follow the branches of the index lookup. -1 returns at once; 0 is an area in both
  // lists, so both names are joined; 5 and 8 are in the game's list only. 9 is just past its end,
  // and -7 must be turned away before the index is converted to an unsigned one.
  const Case cases[] = {
      {-1, "-1 (none: the game continues at the hub)"},
      {0, "0 (Foyer in the game, Garden in the demo)"},
      {5, "5 (Japan in the game)"},
      {8, "8 (Attic in the game)"},
      {9, "9 (no area of the game or the demo: the game would start at the hub)"},
      {-7, "-7 (no area of the game or the demo: the game would start at the hub)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level_index);
    SaveSlotInfo info("Demo");
    info.level_index = c.level_index;
    // No scene entries are given, so the dump ends after the slot record, and the null `damaged`
    // shows that a caller may leave the verdict out.
    std::string printed = SaveCommand::Describe(SaveFile::Build(info, nullptr), nullptr);
    EXPECT_NE(printed.find(Str("  level index         ", c.shown, "\n")), std::string::npos)
        << printed;
  }
  SceneSaveState scene;
  scene.scene_name = "Game";
  auto registry = std::make_unique<PuzzleStateRegistryState>();
  registry->object_name = "GameController";
  registry->type_name = "PuzzleStateRegistry";
  registry->states.emplace("Game::Door", 1);
  // 7 is none of the three known states, so the number is kept and the text lists the valid ones
  // beside it.
  registry->states.emplace("Game::Odd", 7);
  scene.states.push_back(std::move(registry));
  std::vector<SceneSaveEntry> entries = {{"Game", scene.ToXml()}};
  std::string printed =
      SaveCommand::Describe(SaveFile::Build(SaveSlotInfo("Demo"), &entries), nullptr);
  EXPECT_NE(printed.find("      Game::Door = 1 (locked)\n"
                         "      Game::Odd = 7 (no puzzle state: 0 disabled, 1 locked, 2 active)\n"),
            std::string::npos)
      << printed;
}

// The dump goes where the log goes (standard output): a name with a line break in it, from the
// slot, a scene or a record, wrote a line that read as the log's own.
TEST_F(SaveCommandTest, NamesFromTheFileAreShownOnOneLine) {
  // Once escaped, the line break prints as a backslash and an n, so the words stay in the dump but
  // can't begin a line.
  const std::string forged = "\n[error] forged";
  SaveSlotInfo info("Demo");
  info.name = "Demo" + forged;
  SceneSaveState scene;
  scene.scene_name = "Game" + forged;
  auto record = std::make_unique<SavedState>();
  record->object_name = "Button" + forged;
  record->type_name = "SavedState";
  record->fields.emplace_back("solved" + forged, engine::Variant(std::string("yes" + forged)));
  scene.states.push_back(std::move(record));
  std::vector<SceneSaveEntry> entries = {{scene.scene_name, scene.ToXml()}};
  // Starts as true so that the check below passes only if `Describe` really writes its verdict.
  bool damaged = true;
  std::string printed = SaveCommand::Describe(SaveFile::Build(info, &entries), &damaged);
  EXPECT_FALSE(damaged) << printed;
  EXPECT_EQ(printed.find("\n[error]"), std::string::npos) << printed;
  for (const char* expected :
       {"  name                Demo\\n[error] forged\n", "scene Game\\n[error] forged (version",
        "  Button\\n[error] forged  SavedState\n",
        "    solved\\n[error] forged = yes\\n[error] forged\n"})
    EXPECT_NE(printed.find(expected), std::string::npos) << expected << "\n" << printed;
}

// Damage is reported as the game reports it, and the file is left as it was.
TEST_F(SaveCommandTest, ADamagedFileIsReportedAsTheGameReportsIt) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* logged;
  };
  // Both damaged variants are made from copies: one differs in a single bit of its fifth byte, the
  // other lacks its last five bytes.
  std::string header_flip = bytes_;
  header_flip[4] ^= 0x01;
  std::string cut = bytes_.substr(0, bytes_.size() - 5);
  const Case cases[] = {
      {"a flipped header bit", header_flip, "Damaged save file"},
      {"a cut scene block", cut, "Damaged save file"},
      {"not a save", "not a save file", "Damaged save file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    std::string printed;
    // A damaged file still gives `kDamaged`, not `kUnreadable`: its bytes could be read, and only
    // their content is refused.
    EXPECT_EQ(Run(c.bytes, &printed), SaveCommand::kDamaged);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.logged)) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "the game would not continue it"));
    // Reads the whole file back and compares it byte for byte, which shows that the command
    // repaired or rewrote nothing.
    std::ifstream in(folder_ / "Demo.save", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.bytes);
  }
  engine::LogCapture log;
  SaveOptions missing;
  missing.file = (folder_ / "Nobody.save").string();
  // Calls the command directly because the fixture's `Run` would create the file first.
  EXPECT_EQ(SaveCommand::Run(missing), SaveCommand::kUnreadable);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "No save file at")) << log.Dump();
}

// The records of a dump by "scene/object  type": each field's printed value by its name.
std::map<std::string, std::map<std::string, std::string>> Records(const std::string& dump) {
  // Reads the dump by its indentation: "scene " opens a scene, two spaces a record and four a
  // field. The latest scene and record are carried from line to line. Header and slot lines come
  // before the first scene, so they are skipped while `scene` is empty.
  std::map<std::string, std::map<std::string, std::string>> records;
  std::istringstream lines(dump);
  std::string line, scene, record;
  while (std::getline(lines, line)) {
    if (line.starts_with("scene ")) {
      // The name runs from character 6 to the next space: "scene Game (version 1, 1 records):" has
      // that space at 10, which gives the four characters "Game". A scene name containing a space
      // would be cut short.
      scene = line.substr(6, line.find(' ', 6) - 6);
    } else if (!scene.empty() && line.starts_with("  ") && line[2] != ' ') {
      record = Str(scene, "/", line.substr(2));
    } else if (!record.empty() && line.starts_with("    ") && line[4] != ' ') {
      // For "    solved = true" the separator is at 10, so the key is the six characters from 4
      // and the value starts at 13. A dictionary's heading has no separator and is passed over, as
      // are its items, which are indented deeper.
      size_t equals = line.find(" = ");
      if (equals != std::string::npos)
        records[record][line.substr(4, equals - 4)] = line.substr(equals + 3);
    }
  }
  return records;
}

// The demo's own slot, as its first run leaves it: the dump shows the three puzzles it solves
// in the game scene solved, and the checkpoint it records by name.
TEST(SaveCommandDemoTest, TheDemoSlotShowsItsThreePuzzlesSolved) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path content = fs::path(source) / "content" / "demo";
  fs::path data = fs::temp_directory_path() / ("cindral-save-demo-" + std::to_string(::getpid()));
  // Clears anything left under the same name, so that the player starts without an earlier slot.
  fs::remove_all(data);
  PlayerOptions options;
  options.scene_file = (content / "startup.scene.json").string();
  options.input_file = (content / "session.touches").string();
  options.data_dir = data.string();
  {
    engine::LogCapture log;
    // The session has to succeed before its slot is examined; the player writes `Demo.save` into
    // the data folder given above.
    ASSERT_EQ(Player::Run(options), 0) << log.Dump();
  }
  SaveOptions save;
  save.file = (data / "Demo.save").string();
  ::testing::internal::CaptureStdout();
  int code = SaveCommand::Run(save);
  std::string printed = ::testing::internal::GetCapturedStdout();
  // Removed before the assertions, since a failed one leaves the test at once and would skip the
  // clean-up.
  fs::remove_all(data);
  ASSERT_EQ(code, SaveCommand::kSound) << printed;
  auto records = Records(printed);
  for (const char* puzzle : {"Game/Button  PuzzleItemButton", "Game/Dial  PuzzleItemRotateSegments",
                             "Game/Slider  PuzzleItemNotchedSlider"}) {
    SCOPED_TRACE(puzzle);
    // Checked before indexing, because `operator[]` on a map would quietly insert an empty record
    // for a missing name.
    ASSERT_EQ(records.count(puzzle), 1u) << printed;
    EXPECT_EQ(records[puzzle]["solved"], "true") << printed;
  }
  // The door is the counterexample: it must be present and unsolved. A missing record would yield
  // an empty text, which also fails here.
  EXPECT_EQ(records["Game/Door  PuzzleItemEnterSubLevel"]["solved"], "false") << printed;
  EXPECT_NE(printed.find(Str("    ", DemoDirector::kCheckpoint, " (",
                             SaveSlotInfo::CheckpointHash(DemoDirector::kCheckpoint), ")\n")),
            std::string::npos)
      << printed;
}

// The demo's area, as the dump names a slot saved inside it, is the one of its game scene's
// area list.
TEST(SaveCommandDemoTest, TheDemoAreaIsTheOneOfItsGameScenesList) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  std::ifstream in(fs::path(source) / "content/demo/streaming/AssetBundles/iOS/game_scene" /
                   "Game.scene.json");
  nlohmann::json scene = nlohmann::json::parse(in);
  std::vector<std::string> areas;
  // A stack of objects still to visit, so nested children are searched to any depth without
  // recursion. The pointers refer into `scene`, which must stay alive and unchanged during the
  // walk.
  std::vector<const nlohmann::json*> open;
  for (const nlohmann::json& object : scene["objects"]) open.push_back(&object);
  while (!open.empty()) {
    // Refers to the JSON object itself, not to the stack's slot, so it stays valid after the pop
    // and while children are pushed.
    const nlohmann::json& object = *open.back();
    open.pop_back();
    if (auto components = object.find("components"); components != object.end())
      for (const nlohmann::json& component : *components)
        if (component.value("type", "") == "SubLevelManager")
          for (const nlohmann::json& entry : component["fields"]["subLevels"])
            areas.push_back(entry.value("sceneName", ""));
    if (auto children = object.find("children"); children != object.end())
      for (const nlohmann::json& child : *children) open.push_back(&child);
  }
  // Stops here if the index is outside the list; the cast turns a negative index into a huge one,
  // which fails too.
  ASSERT_GT(areas.size(), static_cast<size_t>(DemoDirector::kAreaIndex));
  // The whole list is compared, so the demo's scene must hold this one area and no other, which
  // leaves 0 as the only index that passes both checks.
  EXPECT_EQ(areas, std::vector<std::string>{DemoDirector::kArea});
}

}  // namespace
}  // namespace cindral::app
