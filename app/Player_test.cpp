#include "app/Player.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>

#include "app/DemoTools.h"
#include "app/RegisterLevelTypes.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/save/Lzf.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveManager.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("cindral-player-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_ / name) << text;
    return (folder_ / name).string();
  }
  fs::path folder_;
};

TEST_F(PlayerTest, PlaysASceneForTheFramesAsked) {
  engine::LogCapture log;
  PlayerOptions options;
  options.scene_file = Write("Tiny.scene.json", R"({"objects": [{"name": "Root"}]})");
  options.frames = 5;
  options.data_dir = (folder_ / "data").string();
  EXPECT_EQ(Player::Run(options), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Loading scene Tiny"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Played 5 frames"));
}

TEST_F(PlayerTest, RunsUntilTheScriptEndsAndRefusesBadInput) {
  engine::LogCapture log;
  PlayerOptions options;
  options.scene_file = Write("Tiny.scene.json", R"({"objects": []})");
  options.input_file = Write("touches.txt", "0.5 down 0 10 10\n0.6 up 0\n");
  options.data_dir = (folder_ / "data").string();
  options.dt = 0.1f;
  EXPECT_EQ(Player::Run(options), 0);
  // The last event at 0.6 s (frame 6) and a second of settling, at 0.1 s a frame.
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Played 16 frames")) << log.Dump();

  options.scene_file = (folder_ / "missing.json").string();
  EXPECT_EQ(Player::Run(options), 2);
  options.scene_file = Write("Tiny.scene.json", R"({"objects": []})");
  options.input_file = (folder_ / "no-such-touches.txt").string();
  EXPECT_EQ(Player::Run(options), 2);
}

// Without --frames, a touch file whose events lie past the frame limit is cut short: the run
// says so and ends with 1, where it used to stop without a word and report success. One whose
// events all played within the limit loses only the settling second after them: no fault.
TEST_F(PlayerTest, ATouchFileCutShortByTheFrameLimitIsAWarningAndExitCodeOne) {
  struct Case {
    const char* what;
    const char* touches;
    int code;
    engine::LogLevel level;
    const char* says;
  };
  const Case cases[] = {
      {"the last event past the limit", "0.5 down 0 10 10\n200000 up 0\n", 1,
       engine::LogLevel::kWarning, "(1 of 2 left); the run stops"},
      {"every event played, the settling cut", "0.5 down 0 10 10\n49999.5 up 0\n", 0,
       engine::LogLevel::kInfo,
       "The touch file's events all played; the run stops at the limit of 100000 frames"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::LogCapture log;
    PlayerOptions options;
    options.scene_file = Write("Tiny.scene.json", R"({"objects": []})");
    options.dt = 0.5f;
    options.input_file = Write("touches.txt", c.touches);
    options.data_dir = (folder_ / "data").string();
    EXPECT_EQ(Player::Run(options), c.code) << log.Dump();
    EXPECT_TRUE(log.Contains(c.level, c.says)) << log.Dump();
    EXPECT_EQ(log.Contains(engine::LogLevel::kWarning, "did not all play"), c.code != 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Played 100000 frames"));
  }
}

TEST_F(PlayerTest, ASceneFileThatCannotBeLoadedEndsTheRunWithExitCodeTwo) {
  std::string deep = R"({"objects": [)";
  for (int i = 0; i < 1001; ++i) deep += R"({"name": "C", "children": [)";
  for (int i = 0; i < 1001; ++i) deep += "]}";
  deep += "]}";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"notjson", "{oops"},
      {"truncated", R"({"objects": [{"name": "A", "children": [)"},
      {"empty", ""},
      {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"noobjects", R"({"name": "Scene"})"},
      {"objectsnotalist", R"({"objects": {"name": "A"}})"},
      {"toodeep", deep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    PlayerOptions options;
    options.scene_file = Write(std::string(c.name) + ".scene.json", c.text);
    options.frames = 5;
    options.data_dir = (folder_ / "data").string();
    EXPECT_EQ(Player::Run(options), Player::kLoadFailed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "cannot be loaded")) << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Played"));
  }
}

}  // namespace
}  // namespace cindral::app

namespace cindral::app {
namespace {

// Every component type that a scene file of the sample content names must be registered.
void CollectTypes(const nlohmann::json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    if (j.contains("components") && j["components"].is_array()) {
      for (const auto& c : j["components"])
        if (c.is_object() && c.contains("type") && c["type"].is_string())
          out.push_back(c["type"].get<std::string>());
    }
    for (const auto& [key, value] : j.items()) CollectTypes(value, out);
  } else if (j.is_array()) {
    for (const auto& value : j) CollectTypes(value, out);
  }
}

TEST(ContentTest, EverySceneFileNamesOnlyRegisteredComponentTypes) {
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  RegisterGameTypes(engine::TypeRegistry::Global());
  RegisterDemoTools(engine::TypeRegistry::Global());
  // The game's scenes hold the level graphs' components.
  RegisterLevelTypes(engine::TypeRegistry::Global());
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(source) / "content")) {
    std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !engine::EndsWith(name, ".scene.json")) continue;
    std::ifstream in(entry.path());
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << entry.path();
    std::vector<std::string> types;
    CollectTypes(j, types);
    for (const auto& type : types)
      EXPECT_NE(engine::TypeRegistry::Global().Find(type), nullptr)
          << type << " in " << entry.path();
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace cindral::app

namespace cindral::app {
namespace {

// The demo session from the sample content: the first run creates its slot at the front end,
// plays the script, saves, pauses and quits to the menu; the second, in a fresh World with the
// same data folder, continues the saved game from the front end's select-game panel.
TEST(DemoSessionTest, CreatesTheSlotPlaysSavesQuitsAndContinuesFromTheFrontEnd) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path content = fs::path(source) / "content" / "demo";
  fs::path data = fs::temp_directory_path() / ("cindral-demo-" + std::to_string(::getpid()));
  fs::remove_all(data);
  PlayerOptions options;
  options.scene_file = (content / "startup.scene.json").string();
  options.input_file = (content / "session.touches").string();
  options.data_dir = data.string();
  const std::string back_at_menu =
      "Demo: the front end shows select game for the slot Demo (continue)";
  {
    engine::LogCapture log;
    ASSERT_EQ(Player::Run(options), 0);
    std::vector<std::string> info = log.Messages(engine::LogLevel::kInfo);
    std::vector<std::string> steps;
    for (const std::string& line : info)
      if (engine::StartsWith(line, "Demo: ")) steps.push_back(line);
    std::vector<std::string> expected = {
        "Demo: the front end shows the slot list",
        "Demo: the front end shows the name entry",
        "Demo: the front end shows select game for the slot Demo (new game)",
        "Demo: solved Button",
        "Demo: solved Dial",
        "Demo: solved Slider",
        "Demo: the entrance Door opens (Button, Dial, Slider solved)",
        "Demo: SubLevelLoading Garden",
        "Demo: SubLevelActivating Garden",
        "Demo: SubLevelLoaded Garden",
        "Demo: SubLevelReady The Garden",
        "Demo: solved ExitButton",
        "Demo: the area Garden is complete",
        "Demo: the area Garden is left by its exit button",
        "Demo: SubLevelUnloaded The Garden",
        "Demo: saving to the slot Demo (3 of the hub's puzzles solved)",
        "Demo: the game is paused",
        "Demo: the game runs again",
        back_at_menu};
    ASSERT_GE(steps.size(), 4u) << log.Dump();
    EXPECT_TRUE(engine::StartsWith(steps[3], "Demo: the game runs at "));
    steps.erase(steps.begin() + 3);  // the start line carries the time
    EXPECT_EQ(steps, expected) << log.Dump();
    // The save is written before the front end is back.
    auto at = [&](const std::string& start) {
      return std::find_if(info.begin(), info.end(),
                          [&](const std::string& line) { return engine::StartsWith(line, start); }) -
             info.begin();
    };
    // The line names the file it wrote.
    EXPECT_LT(at("Saved the slot Demo to " + (data / "Demo.save").string()), at(back_at_menu))
        << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
    // The game scene is complete: its HUD tests touches against the interface.
    EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 0) << log.Dump();
  }
  options.input_file = (content / "continue.touches").string();
  {
    engine::LogCapture log;
    ASSERT_EQ(Player::Run(options), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, back_at_menu));
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows the slot list"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Game loaded from Demo.save"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Starting at the hub"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "3 of the hub's puzzles solved so far"))
        << log.Dump();
    // The garden again, left as the game's areas are: a pinch on its first face and the leave
    // question; the game saves as it is left.
    std::vector<std::string> steps;
    for (const std::string& line : log.Messages(engine::LogLevel::kInfo))
      if (engine::StartsWith(line, "Demo: ") && !engine::StartsWith(line, "Demo: the game runs at "))
        steps.push_back(line);
    EXPECT_EQ(steps, (std::vector<std::string>{
                         back_at_menu,
                         "Demo: SubLevelLoading Garden",
                         "Demo: SubLevelActivating Garden",
                         "Demo: SubLevelLoaded Garden",
                         "Demo: SubLevelReady The Garden",
                         "Demo: the leave question shows (a touch stays)",
                         "Demo: SubLevelUnloaded The Garden",
                         "Demo: saving to the slot Demo (3 of the hub's puzzles solved)",
                         "Demo: the game is paused",
                         "Demo: the game runs again",
                         back_at_menu,
                     }))
        << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 0) << log.Dump();
  }
  fs::remove_all(data);
}

// The demo's lines of a run, without the start line that carries the time.
std::vector<std::string> DemoSteps(const engine::LogCapture& log) {
  std::vector<std::string> steps;
  for (const std::string& line : log.Messages(engine::LogLevel::kInfo))
    if (engine::StartsWith(line, "Demo: ") && !engine::StartsWith(line, "Demo: the game runs at "))
      steps.push_back(line);
  return steps;
}

// The hub's puzzles the line counts as solved ("...; 3 of the hub's puzzles solved so far",
// "... (3 of the hub's puzzles solved)"), or -1 when the log has no line that starts so.
int HubSolvedCount(const engine::LogCapture& log, const std::string& start) {
  for (const std::string& line : log.Messages(engine::LogLevel::kInfo)) {
    if (!engine::StartsWith(line, start)) continue;
    size_t at = line.find_first_of(";(", start.size());
    if (at == std::string::npos) return -1;
    return std::atoi(line.c_str() + at + (line[at] == ';' ? 2 : 1));
  }
  return -1;
}

// The demo played twice on one data folder (`./run demo --data DIR` twice): the second pair of
// runs continues the saved game, with the hub's puzzles solved, and enters and leaves the
// garden again both ways, its exit button (saved pressed) and the leave question. The account
// holds from run to run: each starts with the count its slot was saved with, and every change
// between is a line of its own. The replayed quarter turn carries the solved dial a segment on,
// off its solution: it is unsolved, said with its reason, and saved so.
TEST(DemoSessionTest, PlayedTwiceOnOneDataFolderTheGardenIsEnteredAndLeftAgain) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path content = fs::path(source) / "content" / "demo";
  fs::path data = fs::temp_directory_path() / ("cindral-demo-twice-" + std::to_string(::getpid()));
  fs::remove_all(data);
  PlayerOptions options;
  options.scene_file = (content / "startup.scene.json").string();
  options.data_dir = data.string();
  const std::vector<std::string> entered = {
      "Demo: SubLevelLoading Garden", "Demo: SubLevelActivating Garden",
      "Demo: SubLevelLoaded Garden", "Demo: SubLevelReady The Garden"};
  const std::string left = "Demo: SubLevelUnloaded The Garden";
  const std::string saving = "Demo: saving to the slot Demo";
  struct Run {
    const char* touches;
    int starts_with;  // the hub's puzzles solved
    std::vector<std::string> changes;
    int saved_with;
  };
  const Run kRuns[] = {
      {"session.touches",
       0,
       {"Demo: solved Button", "Demo: solved Dial", "Demo: solved Slider"},
       3},
      {"continue.touches", 3, {}, 3},
      {"session.touches",
       3,
       {"Demo: unsolved Dial: turned to segment 2, off its solution segment 1; the entrance Door "
        "stays open"},
       2},
      {"continue.touches", 2, {}, 2},
  };
  int saved_before = 0;
  for (size_t k = 0; k < std::size(kRuns); ++k) {
    const Run& run = kRuns[k];
    const bool session = std::string(run.touches) == "session.touches";
    SCOPED_TRACE(engine::Str("pair ", k / 2 + 1, ", ", run.touches));
    options.input_file = (content / run.touches).string();
    engine::LogCapture log;
    ASSERT_EQ(Player::Run(options), Player::kRan) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
    EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 0) << log.Dump();
    std::vector<std::string> steps = DemoSteps(log);
    auto has_run = [&](const std::vector<std::string>& lines) {
      return std::search(steps.begin(), steps.end(), lines.begin(), lines.end()) != steps.end();
    };
    EXPECT_TRUE(has_run(entered)) << log.Dump();
    auto gone = std::find(steps.begin(), steps.end(), left);
    ASSERT_NE(gone, steps.end()) << log.Dump();
    ASSERT_NE(gone + 1, steps.end()) << log.Dump();
    EXPECT_TRUE(engine::StartsWith(*(gone + 1), saving + " (")) << log.Dump();
    EXPECT_EQ(steps.back(), "Demo: the front end shows select game for the slot Demo (continue)")
        << log.Dump();
    const bool fresh = k == 0;
    EXPECT_EQ(log.Contains(engine::LogLevel::kInfo, "Game loaded from Demo.save"), !fresh);
    if (session) {
      // The exit button leaves the garden whether it was pressed before or not.
      EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo,
                               fresh ? "Demo: the area Garden is left by its exit button"
                                     : "Demo: the area Garden is left by its exit button again"))
          << log.Dump();
    } else {
      EXPECT_TRUE(
          log.Contains(engine::LogLevel::kInfo, "Demo: the leave question shows (a touch stays)"))
          << log.Dump();
    }
    // The account: the count the slot was saved with, the hub's solves and unsolves, the count
    // it is saved with now.
    const int starts_with = HubSolvedCount(log, "Demo: the game runs at ");
    EXPECT_EQ(starts_with, saved_before) << "the count the slot was saved with\n" << log.Dump();
    EXPECT_EQ(starts_with, run.starts_with) << log.Dump();
    std::vector<std::string> changes;
    int net = 0;
    for (const std::string& line : steps) {
      if (line == "Demo: solved ExitButton") continue;  // the garden's, saved with the garden
      if (engine::StartsWith(line, "Demo: solved "))
        ++net;
      else if (engine::StartsWith(line, "Demo: unsolved "))
        --net;
      else
        continue;
      changes.push_back(line);
    }
    EXPECT_EQ(changes, run.changes) << log.Dump();
    const int saved_with = HubSolvedCount(log, saving);
    EXPECT_EQ(saved_with, starts_with + net) << "every change is said\n" << log.Dump();
    EXPECT_EQ(saved_with, run.saved_with) << log.Dump();
    saved_before = saved_with;
  }
  fs::remove_all(data);
}

// The garden's entrance opens once the hub's three puzzles are solved, as the demo's order
// reads: a double tap on it before then is answered by a line naming those left, and the
// garden stays closed.
TEST(DemoSessionTest, TheEntranceIsLockedUntilTheHubsPuzzlesAreSolved) {
  const char* source = std::getenv("CINDRAL_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  fs::path content = fs::path(source) / "content" / "demo";
  fs::path folder = fs::temp_directory_path() / ("cindral-demo-gate-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // The session up to its new game, then straight to the entrance (a double tap on it).
  std::string session;
  ASSERT_TRUE(engine::FileUtil::ReadFile((content / "session.touches").string(), session));
  size_t game = session.find("10.60 up 0\n");
  ASSERT_NE(game, std::string::npos);
  std::ofstream(folder / "gate.touches")
      << session.substr(0, game) << "10.60 up 0\n"
      << "12.20 down 0 707 278\n12.25 up 0\n12.35 down 0 707 278\n12.40 up 0\n";
  PlayerOptions options;
  options.scene_file = (content / "startup.scene.json").string();
  options.data_dir = (folder / "data").string();
  options.input_file = (folder / "gate.touches").string();
  engine::LogCapture log;
  ASSERT_EQ(Player::Run(options), Player::kRan) << log.Dump();
  const std::string locked =
      "Demo: the entrance Door is locked until Button, Dial, Slider are solved";
  std::vector<std::string> steps = DemoSteps(log);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), locked), 2) << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: SubLevelLoading Garden"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the entrance Door opens"));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace cindral::app

namespace cindral::app {
namespace {

// The demo's content copied to a folder of the test's own, to be damaged there.
class DemoContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    folder_ = fs::temp_directory_path() /
              ("cindral-demo-content-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    fs::copy(fs::path(source) / "content" / "demo", folder_ / "content",
             fs::copy_options::recursive);
    options_.scene_file = (folder_ / "content" / "startup.scene.json").string();
    options_.data_dir = (folder_ / "data").string();
    // The session's script: the front end starts a new game, whose scene is up by frame 700.
    options_.input_file = (folder_ / "content" / "session.touches").string();
    options_.frames = 700;
  }
  void TearDown() override {
    engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kNone);
    fs::remove_all(folder_);
  }
  std::string Read(const fs::path& path) {
    std::string text;
    engine::FileUtil::ReadFile(path.string(), text);
    return text;
  }

  fs::path folder_;
  PlayerOptions options_;
};

TEST_F(DemoContentTest, AGameSceneInItsBundleThatIsNotJsonEndsTheRunWithExitCodeTwo) {
  std::ofstream(folder_ / "content" / "streaming" / "AssetBundles" / "iOS" / "game_scene" /
                "Game.scene.json")
      << "this is not a scene";
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kLoadFailed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The scene Game cannot be loaded"))
      << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Played 700 frames"));
}

TEST_F(DemoContentTest, AStartUpThatTimesOutEndsTheRunWithExitCodeTwo) {
  options_.dt = 1000.0f;  // the first frame is past the start-up's patience
  options_.frames = 5;
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kLoadFailed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "was not ready after")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The game did not start"));
}

TEST_F(DemoContentTest, AFailedLastSaveEndsTheRunWithExitCodeOne) {
  options_.frames = -1;  // the whole session, which saves at its end
  engine::FileUtil::SetFailPointForTests(engine::FileUtil::FailPoint::kWriteTemporary,
                                         engine::FileUtil::kAlways);
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kFailed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "failed: writing the save file"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The run's last save failed"));
}

// A start scene whose loader refers to itself would run without ever opening the front end.
// Each such configuration ends the run with exit code 2 and one error line naming the field.
TEST_F(DemoContentTest, AStartUpLoaderThatRefersToItselfEndsTheRunWithExitCodeTwo) {
  const fs::path startup = folder_ / "content" / "startup.scene.json";
  const nlohmann::json original = nlohmann::json::parse(Read(startup));
  struct Case {
    const char* field;
    nlohmann::json fields;
  } cases[] = {
      {"sceneLoaderPrefab", {{"sceneLoaderPrefab", "/Startup"}}},
      {"sceneLoaderPrefab", {{"startupRoot", "/SceneLoaderPrefab"}, {"sceneLoaderPrefab", "/Startup"}}},
      {"nextSceneName", {{"nextSceneName", "startup"}}},
  };
  options_.input_file.clear();
  options_.frames = 1200;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    nlohmann::json scene = original;
    for (auto& object : scene["objects"]) {
      if (object["name"] != "Startup") continue;
      for (auto& [key, value] : c.fields.items()) object["components"][0]["fields"][key] = value;
    }
    std::ofstream(startup) << scene.dump(2);
    engine::LogCapture log;
    EXPECT_EQ(Player::Run(options_), Player::kLoadFailed) << log.Dump();
    std::vector<std::string> errors = log.Messages(engine::LogLevel::kError);
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [&](const std::string& line) {
                              return line.find(c.field) != std::string::npos;
                            }),
              1)
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The game did not start"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows"));
  }
}

// Two start scenes naming each other used to load each other for ever, and the run ended with
// 0: a cycle of start scenes is the configuration error a self-reference is (exit code 2).
TEST_F(DemoContentTest, StartScenesNamingEachOtherEndTheRunWithExitCodeTwo) {
  const fs::path startup = folder_ / "content" / "startup.scene.json";
  nlohmann::json scene = nlohmann::json::parse(Read(startup));
  auto name_next = [&scene](const char* next) {
    for (auto& object : scene["objects"])
      if (object["name"] == "Startup") object["components"][0]["fields"]["nextSceneName"] = next;
    return scene.dump(2);
  };
  std::ofstream(folder_ / "content" / "other.scene.json") << name_next("startup");
  std::ofstream(startup) << name_next("other");
  options_.input_file.clear();
  options_.frames = 1200;
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kLoadFailed) << log.Dump();
  std::vector<std::string> errors = log.Messages(engine::LogLevel::kError);
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& line) {
                            return line.find("nextSceneName names the start scene 'startup', "
                                             "which the start-up came through already (startup "
                                             "to other to startup)") != std::string::npos;
                          }),
            1)
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The game did not start")) << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows"));
}

// A scene found by name is looked for inside the content; a name safe as text still led out
// of it through a symbolic link (the scene file, or a folder on its way), and the run went on
// with the scene from elsewhere. Refused, naming the link: the start-up gives up (exit code 2).
TEST_F(DemoContentTest, ANextSceneASymbolicLinkLeadsOutToEndsTheRunWithExitCodeTwo) {
  const fs::path content = folder_ / "content";
  const fs::path outside = folder_ / "outside";
  fs::create_directories(outside);
  fs::rename(content / "FrontEnd.scene.json", outside / "FrontEnd.scene.json");
  const fs::path startup = content / "startup.scene.json";
  nlohmann::json scene = nlohmann::json::parse(Read(startup));
  auto name_next = [&](const char* next) {
    for (auto& object : scene["objects"])
      if (object["name"] == "Startup") object["components"][0]["fields"]["nextSceneName"] = next;
    std::ofstream(startup) << scene.dump(2);
  };
  struct Case {
    const char* next;
    fs::path link;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"FrontEnd", content / "FrontEnd.scene.json",
       [&] {
         fs::create_symlink(outside / "FrontEnd.scene.json", content / "FrontEnd.scene.json");
       }},
      {"Linked/FrontEnd", content / "Linked",
       [&] { fs::create_directory_symlink(outside, content / "Linked"); }},
  };
  options_.input_file.clear();
  options_.frames = 600;
  const std::string to = fs::weakly_canonical(outside).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    c.make();
    name_next(c.next);
    engine::LogCapture log;
    EXPECT_EQ(Player::Run(options_), Player::kLoadFailed) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                             engine::Str("The scene '", c.next, "' is not loaded from '")))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                             engine::Str("the symbolic link '", c.link.string(), "' leads out of '",
                                         content.string(), "', to '", to)))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The game did not start")) << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows"));
  }
}

// Played by a touch file, a touch the game refuses used to leave no line, and a --frames that
// cut the file short ended without a word. Each refused touch is a warning naming its line and
// why, as the automated play says it; the events a count leaves unplayed are counted.
TEST_F(DemoContentTest, ATouchFilesRefusedTouchesAndUnplayedEventsAreSaid) {
  // The demo with its dial asleep and its slider locked; the session's start up to the puzzle
  // box's front face, then a tap on each, one off the screen, and the back key's pause with a
  // tap beside its buttons; the last lines lie past the frames played.
  const fs::path states = folder_ / "content" / "resources" / "PuzzleStates";
  std::ofstream(states / "Game_Dial.json") << R"({"type": "PuzzleStateDefinition", "fields": {
      "SceneName": "Game", "ObjectPath": "/Box/Front/Dial", "DefaultState": 0}})";
  std::ofstream(states / "Game_Slider.json") << R"({"type": "PuzzleStateDefinition", "fields": {
      "SceneName": "Game", "ObjectPath": "/Box/Front/Slider", "DefaultState": 1}})";
  std::string touches;
  {
    std::ifstream in(folder_ / "content" / "session.touches");
    for (std::string line; std::getline(in, line);) {
      if (line.rfind("13.20", 0) == 0) break;
      touches += line + "\n";
    }
  }
  touches +=
      "13.00 down 0 512 244\n13.10 up 0\n"
      "13.20 down 0 742 524\n13.30 up 0\n"
      "14.00 down 0 2000 300\n14.10 up 0\n"
      "15.00 key_down escape\n15.05 key_up escape\n"
      "17.00 down 0 40 40\n17.10 up 0\n"
      "40.00 down 0 512 384\n40.10 up 0\n";
  options_.input_file = (folder_ / "taps.touches").string();
  std::ofstream(options_.input_file) << touches;
  const int lines = static_cast<int>(std::count(touches.begin(), touches.end(), '\n'));
  options_.frames = 1200;  // 20 s
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kRan) << log.Dump();
  const std::string file = options_.input_file;
  for (const std::string& says :
       {engine::Str(file, ":", lines - 11,
                    ": the game refused the touch of finger 0 at (512, "
                    "244): 'Slider' is locked (puzzle state 1)"),
        engine::Str(file, ":", lines - 9,
                    ": the touch of finger 0 at (742, 524) went to the "
                    "camera: 'Dial' is asleep (puzzle state 0)"),
        engine::Str(file, ":", lines - 7,
                    ": the touch of finger 0 is off the screen, at (2000, "
                    "300) (the screen is 1024 x 768 pixels)"),
        engine::Str(file, ":", lines - 3,
                    ": the game refused the touch of finger 0 at (40, 40): "
                    "the game was paused"),
        std::string("--frames 1200 left 2 of the touch file's "),
        engine::Str(" events unplayed, the first at line ", lines - 1)}) {
    EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, says)) << says << "\n" << log.Dump();
  }
}

// A touch file that is no regular file is refused before the run: a named pipe used to hold
// it for ever, and a device was read as an empty script.
TEST_F(DemoContentTest, ATouchFileThatIsNoRegularFileEndsTheRunWithExitCodeTwo) {
  const fs::path pipe = folder_ / "touches.pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (auto [file, why] : {std::pair<std::string, const char*>{pipe.string(), "it is a named pipe"},
                           std::pair<std::string, const char*>{"/dev/null", "it is a device"}}) {
    SCOPED_TRACE(file);
    options_.input_file = file;
    engine::LogCapture log;
    EXPECT_EQ(Player::Run(options_), Player::kLoadFailed) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "input script '" + file +
                                                           "' cannot be read: " + why))
        << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Played "));
  }
}

// Failures that used to end a run with 0: each logs an error, which makes the exit code 1;
// --allow-errors keeps the run's own outcome.
TEST_F(DemoContentTest, EveryFailureOfARunReachesItsExitCode) {
  fs::path game = folder_ / "content" / "streaming" / "AssetBundles" / "iOS" / "game_scene" /
                  "Game.scene.json";
  const std::string scene = Read(game);
  struct Case {
    const char* name;
    std::function<void(PlayerOptions&)> set_up;
    const char* logged;
  };
  const Case cases[] = {
      {"an unknown component type",
       [&](PlayerOptions&) {
         std::ofstream(game) << engine::ReplaceAll(scene, R"({"type": "PuzzleStateRegistry"})",
                                                   R"({"type": "PuzzleStateRegistri"})");
       },
       "unknown component type 'PuzzleStateRegistri' (did you mean 'PuzzleStateRegistry'?)"},
      {"a puzzle item without its state definition",
       [&](PlayerOptions&) {
         std::ofstream(game) << engine::ReplaceAll(
             scene, R"("fields": {"StateDefinition": "PuzzleStates/Game_Button"})", "\"fields\": {}");
       },
       "Button"},
      {"a touch-file line that is skipped",
       [&](PlayerOptions& o) {
         o.input_file = (folder_ / "bad.touches").string();
         std::ofstream(o.input_file) << "5.00 down 0 512 534\n5.10 upp 0\n";
       },
       "bad.touches:2: unknown action 'upp'; line skipped"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool allow : {false, true}) {
      std::ofstream(game) << scene;
      fs::remove_all(folder_ / "data");
      PlayerOptions options = options_;
      options.allow_errors = allow;
      c.set_up(options);
      engine::LogCapture log;
      EXPECT_EQ(Player::Run(options), allow ? Player::kRan : Player::kFailed) << log.Dump();
      EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.logged)) << log.Dump();
      EXPECT_EQ(log.Contains(engine::LogLevel::kWarning, "ends with exit code 1"), !allow);
    }
  }
}

// The shipped bundles are for iOS alone: on another platform the front end plays, and the game
// scene the slot leads to does not load. The content cannot be used so, as a scene file that
// does not build cannot: the run stops there with 2, whether errors are allowed or not.
TEST_F(DemoContentTest, AGameSceneThatDoesNotLoadEndsTheRunWithExitCodeTwo) {
  for (bool allow : {false, true}) {
    SCOPED_TRACE(allow);
    fs::remove_all(folder_ / "data");
    PlayerOptions options = options_;
    options.platform = "Android";
    options.allow_errors = allow;
    engine::LogCapture log;
    EXPECT_EQ(Player::Run(options), Player::kLoadFailed) << log.Dump();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::kError, "The target scene of the scene change did not load"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                             "A scene the game changed to did not load; the run stops after"))
        << log.Dump();
  }
}

// The bundles are content: a bundle's folder, or a folder above it, that is a symbolic link out
// of the content was read from outside it, and a manifest's name with '..' opened a folder
// outside, with exit code 0. Neither is read; the error names the link or the name, and the game
// scene that needs it does not load (exit code 2).
TEST_F(DemoContentTest, ABundleThatLeadsOutOfTheContentIsNotReadAndEndsTheRunWithTwo) {
  const fs::path streaming = folder_ / "content" / "streaming";
  const fs::path platform = streaming / "AssetBundles" / "iOS";
  const fs::path outside = folder_ / "outside";
  const fs::path manifest = platform / "iOS" / "AssetBundleManifest.json";
  const std::string listed = Read(manifest);
  struct Case {
    const char* name;
    const char* linked;      // the folder moved out and linked back, or null
    const char* dependency;  // a dependency the manifest gives the game scene, or null
    std::string says;
  };
  const Case cases[] = {
      {"the bundles' folder", "AssetBundles", nullptr,
       "the symbolic link '" + (streaming / "AssetBundles").string() + "' leads out of '" +
           streaming.string() + "'"},
      {"the platform's folder", "AssetBundles/iOS", nullptr,
       "the symbolic link '" + platform.string() + "' leads out"},
      {"the game scene's folder", "AssetBundles/iOS/game_scene", nullptr,
       "the symbolic link '" + (platform / "game_scene").string() + "' leads out"},
      {"a dependency named out of the folder", nullptr, "../../../../outside/game_scene",
       "cannot read the bundle '../../../../outside/game_scene': the name"},
  };
  options_.frames = 800;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(outside);
    fs::remove_all(folder_ / "data");
    fs::create_directories(outside);
    const fs::path moved = outside / "moved";
    if (c.linked != nullptr) {
      fs::rename(streaming / c.linked, moved);
      fs::create_directory_symlink(moved, streaming / c.linked);
    } else {
      fs::copy(platform / "game_scene", outside / "game_scene", fs::copy_options::recursive);
      std::ofstream(manifest) << engine::ReplaceAll(
          listed, R"({"name": "game_scene", "dependencies": []})",
          std::string(R"({"name": "game_scene", "dependencies": [")") + c.dependency + R"("]})");
    }
    engine::LogCapture log;
    EXPECT_EQ(Player::Run(options_), Player::kLoadFailed) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.says)) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "A scene the game changed to did not load"))
        << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the game runs at")) << log.Dump();
    if (c.linked != nullptr) {
      fs::remove(streaming / c.linked);
      fs::rename(moved, streaming / c.linked);
    }
    std::ofstream(manifest) << listed;
  }
}

// A typed newline presses return, which confirms the name entry as its button does.
TEST_F(DemoContentTest, ATypedReturnConfirmsTheNameOfANewSlot) {
  options_.input_file = (folder_ / "name.touches").string();
  std::ofstream(options_.input_file) << "5.00 down 0 512 534\n5.10 up 0\n6.00 text Demo\\n\n";
  options_.frames = 600;
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kRan) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo,
                           "Demo: the front end shows select game for the slot Demo (new game)"))
      << log.Dump();
  EXPECT_TRUE(fs::is_regular_file(folder_ / "data" / "Demo.save"));
}

TEST_F(DemoContentTest, AnUnknownPlatformIsRefusedNamingTheKnownOnes) {
  options_.platform = "iPhone";
  engine::LogCapture log;
  EXPECT_EQ(Player::Run(options_), Player::kLoadFailed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "Unknown platform 'iPhone': it is one of"))
      << log.Dump();
}

// The front end lists a damaged slot but cannot play it: its row ignores taps, the back key
// quits from the first panel, and the damaged file stays as it was.
TEST_F(DemoContentTest, ADamagedDemoSlotIsListedButNotPlayedAndItsFileIsKept) {
  fs::create_directories(folder_ / "data");
  std::ofstream(folder_ / "data" / "Demo.save") << "not a save file";
  options_.input_file = (folder_ / "taps.touches").string();
  std::ofstream(options_.input_file) << "5.0 down 0 512 534\n5.1 up 0\n6.0 key_down escape\n"
                                        "9.0 key_up escape\n";
  options_.frames = -1;
  engine::LogCapture log;
  // The damage is an error the run reports through its exit code.
  EXPECT_EQ(Player::Run(options_), Player::kFailed) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The save slot Demo is damaged"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows the slot list"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows select game"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: the front end shows the name entry"));
  // The quit at 6 s (about frame 360) ends the run before the script's last key at 9 s.
  int played = 0;
  for (const std::string& line : log.Messages(engine::LogLevel::kInfo))
    if (engine::StartsWith(line, "Played ")) played = std::stoi(line.substr(7));
  EXPECT_GT(played, 300);
  EXPECT_LT(played, 400) << log.Dump();
  EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Game started"));
  EXPECT_EQ(Read(folder_ / "data" / "Demo.save"), "not a save file");
  EXPECT_FALSE(fs::exists(folder_ / "data" / "Demo.save.damaged"));
}

}  // namespace
}  // namespace cindral::app

namespace cindral::app {
namespace {

// Damage to the slot file the demo session writes. The session runs once for the suite.
class DemoSlotDamageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    content_ = new fs::path(fs::path(source) / "content" / "demo");
    folder_ = new fs::path(fs::temp_directory_path() /
                           ("cindral-demo-slot-" + std::to_string(::getpid())));
    fs::remove_all(*folder_);
    PlayerOptions options = Options("session.touches");
    options.frames = -1;
    engine::LogCapture log;
    ASSERT_EQ(Player::Run(options), Player::kRan) << log.Dump();
    slot_ = new std::string();
    ASSERT_TRUE(engine::FileUtil::ReadFile((*folder_ / "Demo.save").string(), *slot_));
  }
  static void TearDownTestSuite() {
    fs::remove_all(*folder_);
    delete slot_;
    delete folder_;
    delete content_;
  }
  static PlayerOptions Options(const char* touches) {
    PlayerOptions options;
    options.scene_file = (*content_ / "startup.scene.json").string();
    options.input_file = (*content_ / touches).string();
    options.data_dir = folder_->string();
    return options;
  }
  // The slot record and every scene state a file gives, as the game would continue it; empty
  // when the file is a damaged slot (the test the slot list makes of each file).
  static std::string LoadedState(const std::string& bytes) {
    std::string state;
    SaveSlotInfo info;
    if (!SaveFile::CheckFile(bytes, &info)) return state;
    state = info.ToXml();
    std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(bytes);
    if (!entries) return state + "\nno scenes";
    for (const SceneSaveEntry& entry : *entries) {
      std::unique_ptr<SceneSaveState> scene = SaveFile::DeserializeScene(entry);
      state += "\n" + entry.scene_name + ": " + (scene != nullptr ? scene->ToXml() : "unreadable");
    }
    return state;
  }

  static fs::path* content_;
  static fs::path* folder_;
  static std::string* slot_;
};

fs::path* DemoSlotDamageTest::content_ = nullptr;
fs::path* DemoSlotDamageTest::folder_ = nullptr;
std::string* DemoSlotDamageTest::slot_ = nullptr;

// Every single flipped bit of the file, in turn: each flipped file is either a damaged slot,
// which the next save leaves as it is, or gives back exactly the state that was saved.
TEST_F(DemoSlotDamageTest, EverySingleBitFlipIsDamageOrLoadsTheSavedState) {
  SaveSlotInfo record;
  ASSERT_TRUE(SaveFile::CheckFile(*slot_, &record));
  const std::string saved = LoadedState(*slot_);
  ASSERT_NE(saved.find("\nGame: "), std::string::npos) << saved;
  std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(*slot_);
  ASSERT_TRUE(entries.has_value());
  const size_t scene_block =
      SaveProgressHeader::kSize + SaveFile::ReadHeader(*slot_).slot_block_length;
  ASSERT_LT(scene_block, slot_->size());
  const fs::path data = *folder_ / "flipped";
  fs::create_directories(data);
  const std::string path = (data / "Demo.save").string();

  int damaged = 0;
  int same = 0;
  std::vector<std::string> changed;
  std::vector<std::string> saved_over;
  for (size_t bit = 0; bit < slot_->size() * 8; ++bit) {
    std::string bytes = *slot_;
    bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ (1 << (bit % 8)));
    const std::string where = engine::Str("byte ", bit / 8, " bit ", bit % 8);
    const std::string loaded = LoadedState(bytes);
    if (!loaded.empty()) {
      if (loaded == saved) {
        ++same;
      } else {
        changed.push_back(where);
      }
      continue;
    }
    ++damaged;
    // The save the game would make next is refused, and the file stays as it is.
    engine::LogCapture quiet;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    std::string kept;
    if (SaveManager::WriteSaveAndSync(path, record, *entries, nullptr).written ||
        !engine::FileUtil::ReadFile(path, kept) || kept != bytes)
      saved_over.push_back(where);
  }

  EXPECT_TRUE(changed.empty()) << changed.size() << " flips load another state, the first "
                               << changed.front();
  EXPECT_TRUE(saved_over.empty()) << saved_over.size() << " damaged files were saved over, the "
                                  << "first " << saved_over.front();
  EXPECT_GT(damaged, 0);
  RecordProperty("bits", static_cast<int>(slot_->size() * 8));
  RecordProperty("damaged", damaged);
  RecordProperty("same", same);
}

// Damage that the game meets as a player would: a record type name changed in the scene
// block with everything else as written (the header's sum still holds and the block still
// parses), and one flipped bit in each part of the file. The front end lists the slot as
// damaged, does not continue it, saves nothing over it, and the file stays as it was.
TEST_F(DemoSlotDamageTest, ADamagedSlotIsListedAsDamagedNotContinuedAndKept) {
  std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(*slot_);
  ASSERT_TRUE(entries.has_value());
  bool renamed = false;
  for (SceneSaveEntry& entry : *entries) {
    size_t at = entry.data.find("SavedState\"");
    if (at == std::string::npos || entry.scene_name != "Game") continue;
    entry.data[at + 4] = 'f';  // ...SavedState -> ...SavefState
    renamed = true;
    break;
  }
  ASSERT_TRUE(renamed);
  const size_t scene_block =
      SaveProgressHeader::kSize + SaveFile::ReadHeader(*slot_).slot_block_length;
  auto flipped = [&](size_t byte, int bit) {
    std::string bytes = *slot_;
    bytes[byte] = static_cast<char>(bytes[byte] ^ (1 << bit));
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"a record type renamed",
       slot_->substr(0, scene_block) + Lzf::Compress(SaveFile::EntriesToXml(*entries))},
      {"a bit of the header's slot block length", flipped(4, 0)},
      {"a bit in the slot record's block",
       flipped((SaveProgressHeader::kSize + scene_block) / 2, 5)},
      {"a bit in the scene block", flipped((scene_block + slot_->size()) / 2, 2)},
  };
  ASSERT_TRUE(SaveFile::ReadHeader(cases[0].bytes).IsValid());
  const fs::path path = *folder_ / "Demo.save";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(SaveFile::CheckFile(c.bytes));
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(path.string(), c.bytes));
    PlayerOptions options = Options("continue.touches");
    options.frames = 600;
    engine::LogCapture log;
    // The damage is an error the run reports through its exit code.
    EXPECT_EQ(Player::Run(options), Player::kFailed) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The save slot Demo is damaged"))
        << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Game loaded from Demo.save"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Saved the slot Demo"));
    std::string kept;
    ASSERT_TRUE(engine::FileUtil::ReadFile(path.string(), kept));
    EXPECT_EQ(kept, c.bytes);
  }
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(path.string(), *slot_));
}

}  // namespace
}  // namespace cindral::app
