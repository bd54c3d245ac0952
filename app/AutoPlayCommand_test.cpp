#include "app/AutoPlayCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "game/platform/autoplay/AutoPlayRunner.h"
#include "game/save/SaveFile.h"
#include "game/save/SaveSlotInfo.h"
#include "game/save/SaveStateDigest.h"
#include "game/save/SceneSaveState.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

// Runs scripts against the demo's content, each with a data folder of its own.
class AutoPlayCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* source = std::getenv("CINDRAL_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    content_ = fs::path(source) / "content" / "demo";
    folder_ = fs::temp_directory_path() /
              ("cindral-autoplay-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    options_.startup_scene = (content_ / "startup.scene.json").string();
    options_.data_dir = (folder_ / "data").string();
    options_.dt = 1.0f / 30.0f;
  }
  void TearDown() override { fs::remove_all(folder_); }

  // A script of one section with these steps (JSON texts), the demo's prefabs and short delays.
  std::string Script(const std::string& steps, const std::string& dev_save = "") {
    std::string text = engine::Str(
        R"({"startDelay": 3, "settleTime": 1, "prefabs": {
              "AutoPlay/PressButton": {"components": [{"type": "AutoPlayPressButton"}]},
              "AutoPlay/Nothing": {"components": [{"type": "AutoPlayNoAction"}]},
              "AutoPlay/LogError": {"components": [{"type": "AutoPlayLogError"}]},
              "AutoPlay/Empty": {"components": []}},
            "scripts": [{"name": "Test", "sections": [{"devSave": ")",
        dev_save, R"(", "steps": [)", steps, "]}]}]}");
    fs::path path = folder_ / "script.json";
    std::ofstream(path) << text;
    return path.string();
  }

  std::vector<std::string> ListedShots() {
    std::vector<std::string> lines;
    std::ifstream in(folder_ / "data" / AutoPlayRunner::kListFileName);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path content_;
  fs::path folder_;
  AutoPlayOptions options_;
};

// The demo's script plays its puzzles as a player would: the hub's three open the garden's
// entrance, the garden's exit button completes and leaves it, and the game's way out (a pinch on
// the first face, the leave question) leaves it again on a second visit.
TEST_F(AutoPlayCommandTest, TheDemoScriptSolvesTheDemosPuzzlesAndListsItsScreenshotsInOrder) {
  engine::LogCapture log;
  options_.script_file = (content_ / "autoplay.json").string();
  options_.startup_scene.clear();  // the one beside the script
  options_.dt = 1.0f / 60.0f;
  ASSERT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
  std::vector<std::string> demo;
  for (const std::string& line : log.Messages(engine::LogLevel::kInfo))
    if (engine::StartsWith(line, "AutoPlay: Area ") ||
        (engine::StartsWith(line, "Demo: ") && !engine::StartsWith(line, "Demo: the front end") &&
         !engine::StartsWith(line, "Demo: SubLevel") && !engine::StartsWith(line, "Demo: saving")))
      demo.push_back(line);
  ASSERT_FALSE(demo.empty()) << log.Dump();
  EXPECT_TRUE(engine::StartsWith(demo[0], "Demo: the game runs at ")) << demo[0];
  demo.erase(demo.begin());
  ASSERT_EQ(demo.size(), 12u) << log.Dump();
  // These two carry the game time.
  EXPECT_TRUE(engine::StartsWith(demo[8], "AutoPlay: Area Garden finished in ")) << demo[8];
  EXPECT_TRUE(engine::StartsWith(demo[11], "AutoPlay: Area Garden left again (finished before) "))
      << demo[11];
  demo[8] = demo[11] = "";
  EXPECT_EQ(demo, (std::vector<std::string>{
                      "Demo: solved Button",
                      "Demo: solved Dial",
                      "Demo: solved Slider",
                      "Demo: the entrance Door opens (Button, Dial, Slider solved)",
                      "AutoPlay: Area Garden entered at face GardenFace",
                      "Demo: solved ExitButton",
                      "Demo: the area Garden is complete",
                      "Demo: the area Garden is left by its exit button",
                      "",
                      "AutoPlay: Area Garden entered at face GardenFace",
                      "Demo: the leave question shows (a touch stays)",
                      "",
                  }))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "ran 9 step(s)")) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogLevel::kError), 0) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogLevel::kWarning), 0) << log.Dump();
  // The account is the demo's: its hub and its one area, both played, and the one checkpoint
  // its director saves, not the game's areas and graphs.
  std::vector<std::string> account;
  for (const std::string& line : log.Messages(engine::LogLevel::kInfo))
    if (engine::StartsWith(line, "AutoPlay: Summary") ||
        engine::StartsWith(line, "AutoPlay: Checkpoints"))
      account.push_back(line);
  ASSERT_EQ(account.size(), 5u) << log.Dump();
  EXPECT_EQ(account[0], "AutoPlay: Summary of 2 places: outcome, game time, checkpoints");
  EXPECT_TRUE(engine::StartsWith(account[1], "AutoPlay: Summary Hub        finished  "))
      << account[1];
  EXPECT_TRUE(engine::StartsWith(account[2], "AutoPlay: Summary Garden     finished  "))
      << account[2];
  EXPECT_EQ(std::vector<std::string>(account.begin() + 3, account.end()),
            (std::vector<std::string>{
                "AutoPlay: Checkpoints the graphs declare, reached in all: 1 of 1 in 1 areas",
                "AutoPlay: Checkpoints Hub        1 of 1 reached"}));

  // The section's start shot, then one per step that asks for one, each file written under the
  // data folder.
  std::vector<std::string> shots = ListedShots();
  const char* labels[] = {"Game", "Front",  "Button",     "Dial",      "Slider",
                          "Box",  "Door",   "ExitButton", "GardenFace"};
  ASSERT_EQ(shots.size(), std::size(labels)) << log.Dump();
  for (size_t i = 0; i < shots.size(); ++i) {
    SCOPED_TRACE(shots[i]);
    EXPECT_TRUE(engine::StartsWith(shots[i], engine::Str(i < 9 ? "00" : "0", i + 1, "_")));
    EXPECT_TRUE(engine::EndsWith(shots[i], engine::Str("_", labels[i], ".png")));
    EXPECT_TRUE(
        fs::is_regular_file(folder_ / "data" / AutoPlayRunner::kScreenshotFolder / shots[i]));
  }
}

// The garden's entrance stays locked until the hub's puzzles are solved: a script that goes
// straight for it waits for the garden in vain, its time-out naming what it waited for, and a
// script that leaves out one puzzle finds the entrance locked until that one is solved.
TEST_F(AutoPlayCommandTest, TheDemosEntranceIsLockedUntilItsPuzzlesAreSolved) {
  const std::string enter =
      R"({"kind": "Action", "target": "Door", "action": "AutoPlay/DoubleTap", "wait": 0.5,
          "until": {"active": "ExitButton"}})";
  struct Case {
    const char* name;
    std::string steps;
    const char* locked;
  };
  const Case cases[] = {
      {"none solved", enter, "Demo: the entrance Door is locked until Button, Dial, Slider are solved"},
      {"the button only",
       R"({"kind": "FocusFace", "target": "Front", "wait": 0.2},
          {"kind": "Action", "target": "Button", "action": "AutoPlay/Tap", "wait": 0.2,
           "until": {"solved": "Button"}},
          {"kind": "ParentFace", "target": "Front", "wait": 0.2},)" +
           enter,
       "Demo: the entrance Door is locked until Dial, Slider are solved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = engine::Str(
        R"({"startDelay": 3, "settleTime": 1, "prefabs": {
              "AutoPlay/Tap": {"components": [{"type": "AutoPlayTapObject"}]},
              "AutoPlay/DoubleTap": {"components": [{"type": "AutoPlayTapObject",
                                                     "fields": {"taps": 2}}]}},
            "scripts": [{"name": "Gate", "sections": [{"devSave": "", "steps": [)",
        c.steps, "]}]}]}");
    std::ofstream(folder_ / "gate.json") << text;
    options_.script_file = (folder_ / "gate.json").string();
    options_.max_seconds = 30.0f;
    engine::LogCapture log;
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kTimedOut) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, c.locked)) << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Demo: SubLevelLoading Garden"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                             "waiting for the game to be ready (the puzzle item 'ExitButton' is "
                             "not active)"))
        << log.Dump();
    fs::remove_all(folder_ / "data");
  }
}

// Each failure is logged naming the step and the run goes on to its end with exit code 1.
TEST_F(AutoPlayCommandTest, FailedStepsAndSectionsAreNamedCountedAndPassedOver) {
  struct Case {
    const char* name;
    std::string steps;
    std::string dev_save;
    const char* logged;
  };
  const std::string focus = R"({"kind": "FocusFace", "target": "Front", "wait": 0.2})";
  const Case cases[] = {
      {"missing target",
       R"({"kind": "Action", "target": "NoSuchThing", "action": "AutoPlay/PressButton"},)" + focus,
       "", "no active object is named 'NoSuchThing'"},
      {"not a face", R"({"kind": "FocusFace", "target": "Button"},)" + focus, "",
       "'Button' has no Face"},
      {"no parent", R"({"kind": "ParentFace", "target": "Box"},)" + focus, "",
       "'Box' has no parent face"},
      {"unknown kind", R"({"kind": 7, "target": "Front"},)" + focus, "",
       "its kind 7 is not one the runner knows"},
      {"no prefab", R"({"kind": "Action", "action": "AutoPlay/Missing"},)" + focus, "",
       "no action prefab at 'AutoPlay/Missing'"},
      {"no action", R"({"kind": "Action", "action": "AutoPlay/Empty"},)" + focus, "",
       "carries no automated-play action"},
      {"wrong component",
       R"({"kind": "Action", "target": "Dial", "action": "AutoPlay/PressButton"},)" + focus, "",
       "'Dial' has no PuzzleItemButton"},
      {"unloadable developer save", focus, "NoSuchSave",
       "the developer save 'NoSuchSave' cannot be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    options_.script_file = Script(c.steps, c.dev_save);
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kStepFailed) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.logged)) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "ended with 1 failure(s)")) << log.Dump();
    // The step after a failed one still ran; a failed section ran none of its steps.
    EXPECT_EQ(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Focus on face Front"),
              c.dev_save.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Run finished"));
    fs::remove_all(folder_ / "data");
  }
}

TEST_F(AutoPlayCommandTest, ASectionWithADeveloperSaveResumesOnceTheSaveIsLoaded) {
  // The demo's content with a developer save of the game scene among its streamed files.
  fs::copy(content_, folder_ / "content", fs::copy_options::recursive);
  fs::create_directories(folder_ / "content" / "streaming" / "DevSaves");
  SceneSaveState scene;
  scene.scene_name = "Game";
  std::vector<SceneSaveEntry> entries = {{"Game", scene.ToXml()}};
  std::ofstream(folder_ / "content" / "streaming" / "DevSaves" / "Opened.save", std::ios::binary)
      << SaveFile::Build(SaveSlotInfo("Opened"), &entries);
  options_.startup_scene = (folder_ / "content" / "startup.scene.json").string();

  engine::LogCapture log;
  options_.script_file =
      Script(R"({"kind": "FocusFace", "target": "Front", "wait": 0.2})", "Opened");
  EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "Developer save loaded from")) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Focus on face Front"));
  std::vector<std::string> shots = ListedShots();
  ASSERT_EQ(shots.size(), 1u);  // the section's start, named after its save
  EXPECT_TRUE(engine::EndsWith(shots[0], "_Opened.png")) << shots[0];
}

// A developer save is read from the content, as an include is: a symbolic link that leads out
// of the streaming assets (the developer-save folder, or the save file itself) read a save from
// elsewhere with exit code 0. Refused before anything plays, naming the link.
TEST_F(AutoPlayCommandTest, ADeveloperSaveASymbolicLinkLeadsOutToIsRefusedNamingTheLink) {
  fs::copy(content_, folder_ / "content", fs::copy_options::recursive);
  const fs::path streaming = folder_ / "content" / "streaming";
  const fs::path outside = folder_ / "outside";
  fs::create_directories(outside);
  SceneSaveState scene;
  scene.scene_name = "Game";
  std::vector<SceneSaveEntry> entries = {{"Game", scene.ToXml()}};
  std::ofstream(outside / "Opened.save", std::ios::binary)
      << SaveFile::Build(SaveSlotInfo("Opened"), &entries);
  options_.startup_scene = (folder_ / "content" / "startup.scene.json").string();
  options_.script_file =
      Script(R"({"kind": "FocusFace", "target": "Front", "wait": 0.2})", "Opened");
  const std::string to = fs::weakly_canonical(outside).string();
  struct Case {
    std::function<void()> make;
    fs::path link;
  };
  const Case cases[] = {
      {[&] { fs::create_directory_symlink(outside, streaming / "DevSaves"); },
       streaming / "DevSaves"},
      {[&] {
         fs::create_directories(streaming / "DevSaves");
         fs::create_symlink(outside / "Opened.save", streaming / "DevSaves" / "Opened.save");
       },
       streaming / "DevSaves" / "Opened.save"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link.string());
    fs::remove_all(streaming / "DevSaves");
    c.make();
    engine::LogCapture log;
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kUnreadable) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                             "'Test', section 1: the developer save 'Opened' lies outside the "
                             "streaming assets (the symbolic link '" +
                                 c.link.string() + "' leads out of '" + streaming.string() +
                                 "', to '" + to))
        << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Loading developer save")) << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "Developer save loaded")) << log.Dump();
  }
}

TEST_F(AutoPlayCommandTest, ATimeOutNamesTheStepAndWhatItWaitedFor) {
  engine::LogCapture log;
  options_.script_file = Script(R"({"kind": "Action", "action": "AutoPlay/Nothing", "wait": 500})");
  options_.max_seconds = 20.0f;
  EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kTimedOut);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "ran out of time after 20 s at step 'AutoPlay/Nothing' (script 1, "
                           "section 1, step 1), waiting for the idle time to pass"))
      << log.Dump();
}

// An error line fails a run that would pass, and the failure's line says where the first one
// came from and the step running then, also for a run failed already; the run's end still gives
// the table of the areas.
TEST_F(AutoPlayCommandTest, TheFailureLineNamesTheFirstErrorsObjectAndTheStepRunning) {
  struct Case {
    const char* name;
    const char* step;
    bool allow_errors;
    int code;
    const char* told;  // empty: no such line
  };
  const Case cases[] = {
      {"an error step", R"({"kind": "Action", "action": "AutoPlay/LogError", "wait": 0.2})", false,
       AutoPlayCommand::kStepFailed,
       "the first: \"Automated play reached an error step\" (from the object "
       "'AutoPlay/LogError(Clone)', during step 'AutoPlay/LogError' (script 1, section 1, step 1)); it ends with exit code 1 "
       "(--allow-errors ignores them)"},
      {"errors allowed", R"({"kind": "Action", "action": "AutoPlay/LogError", "wait": 0.2})", true,
       AutoPlayCommand::kAllRan, ""},
      {"a failed step",
       R"({"kind": "Action", "target": "NoSuchThing", "action": "AutoPlay/PressButton"})", false,
       AutoPlayCommand::kStepFailed,
       "(from the object 'AutoPlayRunner', during step 'AutoPlay/PressButton' (script 1, section "
       "1, step 1)); it ends with exit code 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    options_.script_file = Script(c.step);
    options_.allow_errors = c.allow_errors;
    EXPECT_EQ(AutoPlayCommand::Run(options_), c.code) << log.Dump();
    if (*c.told != '\0') {
      EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, c.told)) << log.Dump();
    } else {
      EXPECT_FALSE(log.Contains(engine::LogLevel::kWarning, "error line(s)")) << log.Dump();
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Summary Hub "));
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Level Complete not reached in this process"));
    fs::remove_all(folder_ / "data");
  }
}

TEST_F(AutoPlayCommandTest, AnUnreadableScriptEndsWithExitCodeTwo) {
  const std::string cases[] = {
      "{oops",
      R"({"scripts": []})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"kind": "Jump"}]}]}]})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"target": "Front"}]}]}]})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"kind": 1, "wait": -1}]}]}]})",
      R"({"scripts": [{"name": "A", "sections": "all"}]})",
      R"({"prefabs": [], "scripts": [{"name": "A", "sections": []}]})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"kind": 1, "until": "Door"}]}]}]})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"kind": 1, "until": {"flag": "Door"}}]}]}]})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"kind": 1, "until": {"event": ""}}]}]}]})",
      R"({"scripts": [{"name": "A", "sections": [{"steps": [{"kind": 1, "until": {"event": "A",
          "checkpoint": "B"}}]}]}]})",
      R"({"scripts": [{"name": "A", "start": "frontEnd", "sections": []}]})",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    std::ofstream(folder_ / "bad.json") << text;
    options_.script_file = (folder_ / "bad.json").string();
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kUnreadable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "cannot be used")) << log.Dump();
  }
  engine::LogCapture log;
  options_.script_file = (folder_ / "missing.json").string();
  EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kUnreadable);
}

// A misspelt key would be ignored and the script would do something else than written.
TEST_F(AutoPlayCommandTest, AnUnknownKeyIsRefusedWithItsNameAndPlace) {
  struct Case {
    const char* text;
    const char* says;
  };
  const Case cases[] = {
      {"{\"scripts\": [{\"name\": \"A\", \"sections\": [{\"steps\": [\n"
       "  {\"kind\": \"FocusFace\", \"target\": \"Front\", \"wiat\": 1}]}]}]}",
       "bad.json:2:44: script 1, section 1, step 1: unknown key \"wiat\" (did you mean 'wait'?)"},
      {"{\"startdelay\": 1, \"scripts\": [{\"sections\": []}]}",
       "bad.json:1:2: the script file: unknown key \"startdelay\" (did you mean 'startDelay'?)"},
      {"{\"scripts\": [{\"name\": \"A\", \"sections\": [{\"devsave\": \"x\"}]}]}",
       "bad.json:1:42: script 1, section 1: unknown key \"devsave\" (did you mean 'devSave'?)"},
      {"{\"scripts\": [{\"sektions\": []}]}",
       "bad.json:1:15: script 1: unknown key \"sektions\" (did you mean 'sections'?)"},
      {"{\"scripts\": [1, 2,]}", "bad.json:1:19: syntax error"},
      {"[{\"scripts\": []}]", "bad.json:1:1: the text is a list, not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::LogCapture log;
    std::ofstream(folder_ / "bad.json") << c.text;
    options_.script_file = (folder_ / "bad.json").string();
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kUnreadable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.says)) << log.Dump();
  }
}

// The prefabs' depth is checked before anything copies them (a copy follows the nesting on
// the native stack): 2,000 levels and 10,000 are refused alike.
TEST_F(AutoPlayCommandTest, APrefabNestedTooDeepIsRefusedBeforeItIsCopied) {
  for (int depth : {2000, 10000}) {
    SCOPED_TRACE(depth);
    std::string prefab;
    for (int i = 0; i < depth; ++i) prefab += R"({"name": "Level", "children": [)";
    prefab += "{}";
    for (int i = 0; i < depth; ++i) prefab += "]}";
    std::ofstream(folder_ / "deep.json")
        << R"({"prefabs": {"AutoPlay/Deep": )" << prefab
        << R"(}, "scripts": [{"name": "A", "sections": [{"steps": []}]}]})";
    engine::LogCapture log;
    options_.script_file = (folder_ / "deep.json").string();
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kUnreadable);
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                             "the automated-play prefabs: objects nest deeper than 1000 levels"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "The prefabs of")) << log.Dump();
    fs::remove_all(folder_ / "data");
  }
}

// A start before the front end is ready used to leave the screen faded for good: the runner
// counts its start delay only once the front end is open and the screen clear.
TEST_F(AutoPlayCommandTest, AShortStartDelayWaitsForTheFrontEnd) {
  for (const char* delay : {"0", "1"}) {
    SCOPED_TRACE(delay);
    engine::LogCapture log;
    options_.script_file = Script(R"({"kind": "FocusFace", "target": "Front", "wait": 0.2})");
    std::string text;
    engine::FileUtil::ReadFile(options_.script_file, text);
    text = engine::ReplaceAll(text, R"("startDelay": 3)", engine::Str(R"("startDelay": )", delay));
    std::ofstream(options_.script_file) << text;
    options_.max_seconds = 60.0f;
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Focus on face Front"));
    fs::remove_all(folder_ / "data");
  }
}

// A step's wait is game time whatever the frame time: it used to count a frame's time for each
// fixed step, so at 30 frames per second a wait ran out 1.67 times too soon.
TEST_F(AutoPlayCommandTest, AStepWaitsItsSecondsOfGameTimeAtAnyFrameTime) {
  // The step starts about 9 s in and its camera move takes about 1.5 s before the wait counts.
  options_.script_file = Script(R"({"kind": "FocusFace", "target": "Front", "wait": 12.0})");
  options_.dt = 1.0f / 30.0f;
  for (auto [limit, code] : {std::pair{20.0f, AutoPlayCommand::kTimedOut},
                             std::pair{30.0f, AutoPlayCommand::kAllRan}}) {
    SCOPED_TRACE(limit);
    engine::LogCapture log;
    options_.max_seconds = limit;
    EXPECT_EQ(AutoPlayCommand::Run(options_), code) << log.Dump();
    fs::remove_all(folder_ / "data");
  }
}

// The state digests of a run's section ends, as the log gives them.
std::vector<std::string> SectionStates(const engine::LogCapture& log) {
  std::vector<std::string> states;
  for (const engine::LogEntry& entry : log.Entries()) {
    size_t at = entry.message.find(", state ");
    if (engine::StartsWith(entry.message, "AutoPlay: Section ") && at != std::string::npos)
      states.push_back(entry.message.substr(at + 8, 16));
  }
  return states;
}

// The script starts in the front end the start-up scene brings up: a new slot through the
// front end's own buttons and keyboard, then the game that opens, all by touches.
TEST_F(AutoPlayCommandTest, AScriptStartsInTheFrontEndAndPlaysThroughItsButtons) {
  std::string text = R"({"startDelay": 1, "settleTime": 1, "prefabs": {
      "AutoPlay/FirstRow": {"components": [{"type": "AutoPlayPressFrontEndButton",
                            "fields": {"path": "Canvas/Panels/SlotList/Rows/Row0"}}]},
      "AutoPlay/Name": {"components": [{"type": "AutoPlayTypeText",
                        "fields": {"text": "Auto", "confirm": false}}]},
      "AutoPlay/Confirm": {"components": [{"type": "AutoPlayPressFrontEndButton",
                           "fields": {"path": "Canvas/Panels/CreateSlot/ConfirmButton"}}]},
      "AutoPlay/Play": {"components": [{"type": "AutoPlayPressFrontEndButton",
                        "fields": {"path": "Canvas/Panels/SelectGame/PlayButton"}}]},
      "AutoPlay/Tap": {"components": [{"type": "AutoPlayTapObject"}]}},
    "scripts": [{"name": "FrontEnd", "start": "showing", "sections": [{"steps": [
      {"kind": "Action", "action": "AutoPlay/FirstRow", "wait": 1},
      {"kind": "Action", "action": "AutoPlay/Name", "wait": 0.5},
      {"kind": "Action", "action": "AutoPlay/Confirm", "wait": 4},
      {"kind": "Action", "action": "AutoPlay/Play", "wait": 1},
      {"kind": "FocusFace", "target": "Front", "wait": 0.5},
      {"kind": "Action", "target": "Button", "action": "AutoPlay/Tap", "wait": 0.5}]}]}]})";
  std::ofstream(folder_ / "front.json") << text;
  options_.script_file = (folder_ / "front.json").string();
  options_.max_seconds = 120.0f;
  engine::LogCapture log;
  ASSERT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "starts in the scene showing, FrontEnd"))
      << log.Dump();
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, "AutoPlay: Focus on face Front"));
  EXPECT_TRUE(fs::is_regular_file(folder_ / "data" / "Auto.save")) << log.Dump();
  EXPECT_EQ(SectionStates(log).size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kInfo, ", input blocks 0")) << log.Dump();
}

// The same run twice gives the same state at each section end; a run that left out a
// step does not.
TEST_F(AutoPlayCommandTest, TheStateDigestIsTheSameForTheSameRunAndChangesWithTheState) {
  options_.script_file = (content_ / "autoplay.json").string();
  options_.startup_scene.clear();
  std::vector<std::vector<std::string>> runs;
  for (int run = 0; run < 2; ++run) {
    engine::LogCapture log;
    ASSERT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
    runs.push_back(SectionStates(log));
    fs::remove_all(folder_ / "data");
  }
  ASSERT_EQ(runs[0].size(), 1u);
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0][0].size(), 16u);

  std::string text;
  engine::FileUtil::ReadFile(options_.script_file, text);
  // Without the exit button's press (and the second entry it leads to) the garden is left by
  // the leave question at once: it is not complete, its button not solved.
  std::string without_press = engine::ReplaceAll(
      text,
      R"({"kind": "Action", "target": "ExitButton", "action": "AutoPlay/Tap", "wait": 1.0,
             "until": {"checkpoint": "Demo_AreaLeft"}, "capture": true},
            {"kind": "Action", "target": "Door", "action": "AutoPlay/DoubleTapItem", "wait": 1.0,
             "until": {"active": "ExitButton"}},)",
      "");
  ASSERT_NE(without_press, text);
  std::ofstream(folder_ / "fewer.json") << without_press;
  options_.script_file = (folder_ / "fewer.json").string();
  options_.startup_scene = (content_ / "startup.scene.json").string();
  engine::LogCapture log;
  ASSERT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
  ASSERT_EQ(SectionStates(log).size(), 1u);
  EXPECT_NE(SectionStates(log), runs[0]);
}

// Each checkpoint's state text follows its hash line, and its digest is the line's.
TEST_F(AutoPlayCommandTest, TheCheckpointStatesFileHoldsTheTextOfEachCheckpointsDigest) {
  options_.script_file = (content_ / "autoplay.json").string();
  options_.checkpoint_states_file = (folder_ / "checkpoints.txt").string();
  engine::LogCapture log;
  AutoPlayReport report;
  ASSERT_EQ(AutoPlayCommand::Run(options_, &report), AutoPlayCommand::kAllRan) << log.Dump();
  std::vector<std::string> checkpoints;
  for (const std::string& line : report.hash_lines)
    if (line.rfind("Checkpoint ", 0) == 0) checkpoints.push_back(line);
  ASSERT_FALSE(checkpoints.empty()) << log.Dump();
  std::ifstream in(folder_ / "checkpoints.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  size_t at = 0;
  for (const std::string& checkpoint : checkpoints) {
    SCOPED_TRACE(checkpoint);
    ASSERT_LT(at, lines.size());
    EXPECT_EQ(lines[at++], checkpoint);
    std::string state;
    for (; at < lines.size() && lines[at].rfind("Checkpoint ", 0) != 0; ++at)
      state += lines[at] + "\n";
    EXPECT_NE(checkpoint.find(SaveStateDigest::ToHex(SaveStateDigest::Digest(state))),
              std::string::npos);
  }
  EXPECT_EQ(at, lines.size());
}

// A step's condition holds its wait; the time-out names the condition.
TEST_F(AutoPlayCommandTest, AStepWaitingForACheckpointThatNeverComesTimesOutNamingIt) {
  engine::LogCapture log;
  options_.script_file = Script(
      R"({"kind": "FocusFace", "target": "Front", "wait": 0.2,
          "until": {"checkpoint": "Box opened"}})");
  options_.max_seconds = 20.0f;
  EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kTimedOut);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError,
                           "at step 'Focus Front' (script 1, section 1, step 1), waiting for the "
                           "game to be ready (the checkpoint 'Box opened' has not come)"))
      << log.Dump();
}

// A playthrough of several processes plays one script in each; each appends its hash lines
// to one list.
TEST_F(AutoPlayCommandTest, OnlyTheNamedScriptPlaysAndItsHashLinesAreAppended) {
  std::string text = R"({"startDelay": 3, "settleTime": 1, "prefabs": {
      "AutoPlay/Nothing": {"components": [{"type": "AutoPlayNoAction"}]}},
    "scripts": [
      {"name": "First", "sections": [{"steps": [
        {"kind": "Action", "action": "AutoPlay/Nothing", "wait": 0.2}]}]},
      {"name": "Second", "sections": [{"steps": [
        {"kind": "FocusFace", "target": "Front", "wait": 0.2}]}]}]})";
  std::ofstream(folder_ / "two.json") << text;
  options_.script_file = (folder_ / "two.json").string();
  options_.script_names = {"Second"};
  options_.hash_list_file = (folder_ / "hashes.txt").string();
  options_.section_states_file = (folder_ / "states.txt").string();
  std::vector<std::string> reported;
  for (int run = 0; run < 2; ++run) {
    engine::LogCapture log;
    AutoPlayReport report;
    ASSERT_EQ(AutoPlayCommand::Run(options_, &report), AutoPlayCommand::kAllRan) << log.Dump();
    EXPECT_FALSE(log.Contains(engine::LogLevel::kInfo, "'First' starts"));
    EXPECT_GT(report.frames, 0);
    reported = report.hash_lines;
    fs::remove_all(folder_ / "data");
  }
  ASSERT_EQ(reported.size(), 2u);
  EXPECT_EQ(reported[0], "Script 1 'Second' starts");
  EXPECT_EQ(reported[1].rfind("Section 1 done, state ", 0), 0u) << reported[1];
  std::vector<std::string> listed;
  std::ifstream in(folder_ / "hashes.txt");
  for (std::string line; std::getline(in, line);) listed.push_back(line);
  std::vector<std::string> twice = reported;
  twice.insert(twice.end(), reported.begin(), reported.end());
  EXPECT_EQ(listed, twice);
  // After each section's line, the state text its digest is of.
  std::ifstream states(folder_ / "states.txt");
  std::string section;
  std::getline(states, section);
  EXPECT_EQ(section, reported[1]);
  std::string state;
  for (std::string line; std::getline(states, line) && line != reported[1];) state += line + "\n";
  EXPECT_NE(reported[1].find(SaveStateDigest::ToHex(SaveStateDigest::Digest(state))),
            std::string::npos)
      << reported[1];
  options_.section_states_file.clear();

  options_.script_names = {"Second", "Third"};
  engine::LogCapture log;
  EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kUnreadable);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "has no script named 'Third'")) << log.Dump();

  // A hash list in a folder that does not exist is refused before anything plays.
  options_.script_names = {"Second"};
  options_.hash_list_file = (folder_ / "no-such-folder" / "hashes.txt").string();
  engine::LogCapture refused;
  AutoPlayReport report;
  EXPECT_EQ(AutoPlayCommand::Run(options_, &report), AutoPlayCommand::kUnreadable);
  EXPECT_TRUE(refused.Contains(engine::LogLevel::kError, "cannot be written; nothing is played"))
      << refused.Dump();
  EXPECT_EQ(report.frames, 0);
}

// What is not a regular file is refused before anything plays: a named pipe used to hold the
// run for ever, and a device given as the area table was replaced by the table (exit 0).
TEST_F(AutoPlayCommandTest, AFileThatIsNoRegularFileIsRefusedWithExitCodeTwo) {
  const fs::path pipe = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string script = Script(R"({"kind": "FocusFace", "target": "Front", "wait": 0.2})");
  struct Case {
    std::string AutoPlayOptions::*file;
    fs::path path;
    std::string says;
  };
  const std::string piped = "it is a named pipe, not a regular file";
  const std::string device = "it is a device, not a regular file";
  const Case cases[] = {
      {&AutoPlayOptions::script_file, pipe, "cannot be used: cannot read '" + pipe.string() + "': " + piped},
      {&AutoPlayOptions::script_file, "/dev/null", "cannot be used: cannot read '/dev/null': " + device},
      {&AutoPlayOptions::startup_scene, pipe, "No scene file at '" + pipe.string() + "' (" + piped},
      {&AutoPlayOptions::hash_list_file, pipe,
       "The hash list '" + pipe.string() + "' cannot be used: " + piped + "; nothing is played"},
      {&AutoPlayOptions::hash_list_file, "/dev/null", "The hash list '/dev/null' cannot be used: " + device},
      {&AutoPlayOptions::hash_list_file, folder_, "it is a folder, not a regular file"},
      {&AutoPlayOptions::section_states_file, pipe,
       "The section states file '" + pipe.string() + "' cannot be used: " + piped},
      {&AutoPlayOptions::section_states_file, folder_ / "no-such-folder" / "states.txt",
       "The section states file '" + (folder_ / "no-such-folder" / "states.txt").string() +
           "' cannot be written; nothing is played"},
      {&AutoPlayOptions::area_table_file, pipe,
       "The area table '" + pipe.string() + "' cannot be used: " + piped + "; nothing is played"},
      {&AutoPlayOptions::area_table_file, "/dev/null", "The area table '/dev/null' cannot be used: " + device},
      {&AutoPlayOptions::area_table_file, folder_, "it is a folder, not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    AutoPlayOptions options = options_;
    options.script_file = script;
    options.*c.file = c.path.string();
    engine::LogCapture log;
    AutoPlayReport report;
    EXPECT_EQ(AutoPlayCommand::Run(options, &report), AutoPlayCommand::kUnreadable) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, c.says)) << log.Dump();
    EXPECT_EQ(report.frames, 0);
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  engine::LogCapture log;
  EXPECT_EQ(AutoPlayCommand::ListScripts(pipe.string()), AutoPlayCommand::kUnreadable);
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, piped)) << log.Dump();
}

// The area table an earlier process of the playthrough left: a value of the wrong type used to
// abort the next process (exit 134). It is warned about, and this run's table replaces it.
TEST_F(AutoPlayCommandTest, AnAreaTableOfTheWrongTypesIsWarnedAboutAndReplaced) {
  const std::string place = R"({"name": "Hub", "outcome": "not finished", "seconds": 2, "checkpoints": 1})";
  struct Case {
    std::string table;
    const char* says;
  };
  const Case cases[] = {
      {R"({"places": [)" + engine::ReplaceAll(place, R"("seconds": 2)", R"("seconds": "2")") + "]}",
       "the place 'Hub' has the seconds \"2\""},
      {R"({"places": [)" + engine::ReplaceAll(place, R"("not finished")", "1") + "]}",
       "the place 'Hub' has the outcome 1"},
      {R"({"places": [)" + place + R"(], "seconds": -3, "levelComplete": {"place": "Attic"}})",
       "its seconds are -3"},
      {R"({"places": [)" + place + R"(], "levelComplete": {"place": "Attic", "seconds": {}}})",
       "its Level Complete has the seconds {}"},
  };
  options_.script_file = Script(R"({"kind": "FocusFace", "target": "Front", "wait": 0.2})");
  options_.area_table_file = (folder_ / "areas.json").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::ofstream(options_.area_table_file) << c.table;
    engine::LogCapture log;
    EXPECT_EQ(AutoPlayCommand::Run(options_), AutoPlayCommand::kAllRan) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning,
                             "The area table '" + options_.area_table_file + "' is not used"))
        << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::kWarning, c.says)) << log.Dump();
    std::string text;
    ASSERT_TRUE(engine::FileUtil::ReadFile(options_.area_table_file, text));
    nlohmann::json written = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(written.is_object()) << text;
    EXPECT_TRUE(written["seconds"].is_number()) << text;
    EXPECT_TRUE(written["places"].is_array()) << text;
    EXPECT_FALSE(written.contains("levelComplete")) << text;
    fs::remove_all(folder_ / "data");
  }
}

// A file whose script names the playthrough cannot ask for is refused before anything is
// listed: `./run playthrough` used to play a script twice, or ask for names the file lacked.
TEST_F(AutoPlayCommandTest, ScriptNamesThatCannotBeAskedForAreRefusedByTheListing) {
  for (const char* scripts : {R"({"sections": []})",
                              R"({"name": "A", "sections": []}, {"name": "A", "sections": []})",
                              R"({"name": "Play\nContinue", "sections": []})"}) {
    SCOPED_TRACE(scripts);
    std::ofstream(folder_ / "names.json") << R"({"scripts": [)" << scripts << "]}";
    engine::LogCapture log;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(AutoPlayCommand::ListScripts((folder_ / "names.json").string()),
              AutoPlayCommand::kUnreadable);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "script")) << log.Dump();
  }
}

TEST(AutoPlayLabelTest, LabelsThatWouldLeaveTheFolderAreRefused) {
  struct Case {
    const char* label;
    bool safe;
  };
  for (const Case& c :
       {Case{"Front", true}, Case{"Dev save 2", true}, Case{"", false}, Case{"../escape", false},
        Case{"a/b", false}, Case{"a\\b", false}, Case{"..", false}, Case{"x..y", false}})
    EXPECT_EQ(AutoPlayRunner::IsSafeLabel(c.label), c.safe) << c.label;
}

}  // namespace
}  // namespace cindral::app
