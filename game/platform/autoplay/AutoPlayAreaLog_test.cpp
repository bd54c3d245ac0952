// The automated play's account of the areas, beside a real game controller entering and leaving
// areas streamed from bundles.
#include "game/platform/autoplay/AutoPlayAreaLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "game/core/ControllerTestSupport.h"
#include "game/core/SceneLoader.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayErrorWatch.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/platform/autoplay/AutoPlayRunner.h"

namespace cindral {
namespace {

using engine::LogLevel;
using Outcome = AutoPlayAreaLog::Outcome;

class AutoPlayAreaLogTest : public testing::ControllerTest {
 protected:
  void SetUp() override {
    ControllerTest::SetUp();
    DebugMenu::SetEnabled(true);
  }

  // The game running at the hub with the runner (and so its area log) beside it. Its script,
  // when given, starts in the scene showing once SkipDelay is called.
  void StartRunner(std::vector<AutoPlayStep> steps = {}) {
    StartNewGame();
    if (before_run_) before_run_();
    runner_ = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>();
    AutoPlayScript script;
    script.name = "Areas";
    script.from_showing_scene = true;
    script.sections.push_back({"", std::move(steps)});
    runner_->SetScripts({script});
    runner_->SetStartDelay(1.0e6f);
    runner_->SetSettleTime(0.1f);
    log_ = runner_->AreaLog();
    ASSERT_NE(log_, nullptr);
    Step();
  }

  void Enter(const std::string& area) {
    controller_->EnterSubLevelBlack(area, 0.2f);
    ASSERT_TRUE(StepUntil(
        [this] { return controller_->IsInSubLevel() && !controller_->IsInputBlocked(); }, 300));
  }

  void Leave() {
    controller_->ExitSubLevel(engine::Color(0, 0, 0, 1), 0.2f);
    ASSERT_TRUE(StepUntil([this] { return !controller_->IsExitingArea(); }, 300));
  }

  // The automated play's info lines that begin with the text, in order.
  std::vector<std::string> Lines(const std::string& start) {
    std::vector<std::string> lines;
    for (const std::string& line : Logged().Messages(LogLevel::kInfo))
      if (engine::StartsWith(line, start)) lines.push_back(line);
    return lines;
  }

  AutoPlayAreaLog::Place Row(const std::string& name) const {
    for (const AutoPlayAreaLog::Place& place : log_->Table())
      if (place.name == name) return place;
    return {};
  }

  AutoPlayRunner* runner_ = nullptr;
  AutoPlayAreaLog* log_ = nullptr;
  // Changes to the running game before the runner (and its log) first sees it.
  std::function<void()> before_run_;
};

TEST_F(AutoPlayAreaLogTest, EachVisitIsEnteredAtItsFirstFaceAndEndsWithOneOutcome) {
  StartRunner();
  Enter("Garden");
  EXPECT_EQ(Lines("AutoPlay: Area "),
            std::vector<std::string>{"AutoPlay: Area Garden entered at face GardenFace"});
  EXPECT_EQ(log_->OpenArea(), "Garden");
  slots_->AddCheckpoint("Gate seen");
  // Left without the unlock: not finished, saying why.
  Leave();
  std::vector<std::string> lines = Lines("AutoPlay: Area Garden not finished");
  ASSERT_EQ(lines.size(), 1u) << Logged().Dump();
  EXPECT_TRUE(engine::StartsWith(
      lines[0], "AutoPlay: Area Garden not finished (it was left without being marked unlocked) "))
      << lines[0];
  EXPECT_TRUE(engine::EndsWith(lines[0], " s of game time, 1 checkpoint(s)")) << lines[0];
  EXPECT_EQ(Row("Garden").outcome, Outcome::kNotFinished);
  EXPECT_EQ(log_->OpenArea(), "");

  // Marked unlocked, then back at the hub: finished, time and checkpoints over both visits.
  Enter("Garden");
  slots_->AddCheckpoint("Garden solved");
  controller_->UnlockSubLevel("Kitchen");  // another area's unlock is not this one's end
  Step();
  controller_->UnlockSubLevel("Garden");
  Step(30);
  Leave();
  AutoPlayAreaLog::Place garden = Row("Garden");
  EXPECT_EQ(garden.outcome, Outcome::kFinished);
  EXPECT_EQ(garden.checkpoints, 2);
  EXPECT_GT(garden.seconds, 1.0);
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f", garden.seconds);
  EXPECT_EQ(Lines("AutoPlay: Area Garden finished"),
            std::vector<std::string>{engine::Str("AutoPlay: Area Garden finished in ", seconds,
                                                 " s of game time, 2 checkpoint(s)")});
  EXPECT_EQ(Lines("AutoPlay: Area Garden entered").size(), 2u);
  EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kNotFinished);

  // A revisit left without a new unlock stays finished, and says so.
  Enter("Garden");
  Leave();
  EXPECT_EQ(Lines("AutoPlay: Area Garden not finished").size(), 1u) << "the first visit's only";
  EXPECT_EQ(Lines("AutoPlay: Area Garden left again (finished before) ").size(), 1u)
      << Logged().Dump();
  EXPECT_EQ(Row("Garden").outcome, Outcome::kFinished);
}

// Every entry and every leave keeps the area's puzzle states, in the order they came.
TEST_F(AutoPlayAreaLogTest, EachEntryAndLeaveKeepsTheAreasPuzzleStates) {
  StartRunner();
  Enter("Garden");
  Leave();
  Enter("Garden");
  const std::vector<AutoPlayAreaLog::AreaState>& states = log_->AreaStates();
  ASSERT_EQ(states.size(), 3u);
  for (size_t i = 0; i < states.size(); ++i) {
    EXPECT_EQ(states[i].area, "Garden");
    EXPECT_EQ(states[i].entered, i != 1) << i;
  }
}

// An area's puzzle states are its own scene's puzzle records, by their solved and enabled flags,
// and the registry's states under its name: another scene's records, a record of no puzzle
// item and another area's registry states are left out.
TEST(AutoPlayAreaStateTextTest, TakesTheAreasPuzzleRecordsAndRegistryStatesOnly) {
  const std::string canonical =
      "slot Slot\n"
      "scene Game version 1\n"
      "  <State object=\"Door\" record=\"PuzzleItemState\" type=\"PuzzleItemButton\">"
      "<Data name=\"solved\"><bool v=\"true\"></bool></Data><Data name=\"enabled\"><bool "
      "v=\"true\"></bool></Data></State>\n"
      "  <State object=\"Controller\" record=\"PuzzleStateRegistryState\" "
      "type=\"PuzzleStateRegistry\"><Data name=\"states\"><item><key><string "
      "v=\"Garden::Gate\"></string></key><value><int v=\"2\"></int></value></item><item><key>"
      "<string v=\"Kitchen::Stove\"></string></key><value><int v=\"1\"></int></value></item>"
      "<item><key><string v=\"Garden::Well\"></string></key><value><int v=\"0\"></int></value>"
      "</item></Data></State>\n"
      "scene Garden version 1\n"
      "  <State object=\"Gate\" record=\"PuzzleItemState\" type=\"InventoryItemPickup\">"
      "<Data name=\"solved\"><bool v=\"true\"></bool></Data><Data name=\"enabled\"><bool "
      "v=\"false\"></bool></Data></State>\n"
      "  <State object=\"Lamp\" record=\"LightSaverState\" type=\"LightSaver\"><Data "
      "name=\"lightEnabled\"><bool v=\"true\"></bool></Data></State>\n"
      "scene Kitchen version 1\n"
      "  <State object=\"Stove\" record=\"PuzzleItemState\" type=\"PuzzleItemButton\">"
      "<Data name=\"solved\"><bool v=\"false\"></bool></Data><Data name=\"enabled\"><bool "
      "v=\"true\"></bool></Data></State>\n";
  EXPECT_EQ(AutoPlayAreaLog::AreaStateText(canonical, "Garden"),
            "puzzle Gate InventoryItemPickup solved true enabled false\n"
            "state Garden::Gate 2\n"
            "state Garden::Well 0\n");
  EXPECT_EQ(AutoPlayAreaLog::AreaStateText(canonical, "Attic"), "");
}

// The area open when the run ends is not finished, naming the step and its condition: at a
// time-out the wait under way, at the run's own end the last step's.
class AutoPlayAreaLogEndTest : public AutoPlayAreaLogTest {
 protected:
  static constexpr const char* kStep = "'Focus GardenFace' (script 1, section 1, step 1)";

  // In the garden, the runner's one step waiting for a checkpoint that has not come.
  void WaitInTheGarden() {
    AutoPlayStep step{.kind = 1, .target = "GardenFace", .wait = 0.2f};
    step.until = {AutoPlayCondition::Kind::kCheckpoint, "Garden solved"};
    StartRunner({step});
    Enter("Garden");
    runner_->SkipDelay();
    ASSERT_TRUE(StepUntil(
        [this] { return runner_->Status().find("has not come") != std::string::npos; }, 300))
        << runner_->Status();
  }

  void ExpectNotFinished(const std::string& start, int checkpoints) {
    std::vector<std::string> lines = Lines("AutoPlay: Area Garden not finished");
    ASSERT_EQ(lines.size(), 1u) << Logged().Dump();
    EXPECT_TRUE(engine::StartsWith(lines[0], start)) << lines[0];
    EXPECT_TRUE(
        engine::EndsWith(lines[0], engine::Str(" s of game time, ", checkpoints, " checkpoint(s)")))
        << lines[0];
    EXPECT_EQ(Lines("AutoPlay: Summary of ").size(), 1u);
    EXPECT_EQ(Row("Garden").outcome, Outcome::kNotFinished);
    EXPECT_TRUE(log_->Ended());
  }
};

TEST_F(AutoPlayAreaLogEndTest, ATimeOutNamesTheStepAndTheWaitUnderWay) {
  WaitInTheGarden();
  runner_->EndAreaLog("the run timed out");
  runner_->EndAreaLog("the run timed out");  // once only
  ExpectNotFinished(
      engine::Str(
          "AutoPlay: Area Garden not finished (the run timed out) at step ", kStep,
          ", waiting for the game to be ready (the checkpoint 'Garden solved' has not come); "),
      0);
}

TEST_F(AutoPlayAreaLogEndTest, TheRunsOwnEndNamesItsLastStepAndWhatItWaitedFor) {
  WaitInTheGarden();
  slots_->AddCheckpoint("Garden solved");
  ASSERT_TRUE(StepUntil([this] { return runner_->Finished(); }, 300));
  ExpectNotFinished(
      engine::Str("AutoPlay: Area Garden not finished (the run ended) after its last step ", kStep,
                  ", which waited for the checkpoint 'Garden solved' and the game to be ready; "),
      1);
}

// The table is of the game scene's own areas: those its area manager holds (the fixture's
// garden, kitchen and attic), in the loader's order with the finale last, not every area the
// loader knows of.
TEST_F(AutoPlayAreaLogTest, TheSummaryListsTheHubTheSceneAreasInTheLoadersOrderAndTheFinale) {
  StartRunner();
  Enter("Garden");
  controller_->UnlockSubLevel("Garden");
  Leave();
  slots_->AddCheckpoint("Back home");
  runner_->EndAreaLog("the run ended");

  const std::vector<std::string> names = {AutoPlayRunner::kHubAreaName, "Garden", "Kitchen",
                                          SceneLoader::kFinaleAreaName};
  std::vector<AutoPlayAreaLog::Place> table = log_->Table();
  ASSERT_EQ(table.size(), names.size());
  std::vector<std::string> rows = Lines("AutoPlay: Summary ");
  ASSERT_EQ(rows.size(), names.size() + 1) << Logged().Dump();
  EXPECT_EQ(rows[0], "AutoPlay: Summary of 4 places: outcome, game time, checkpoints");
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(table[i].name, names[i]);
    Outcome expected = names[i] == "Garden"                       ? Outcome::kFinished
                       : names[i] == AutoPlayRunner::kHubAreaName ? Outcome::kNotFinished
                                                                  : Outcome::kNotEntered;
    EXPECT_EQ(table[i].outcome, expected);
    EXPECT_TRUE(engine::StartsWith(rows[i + 1], "AutoPlay: Summary " + names[i] + " "))
        << rows[i + 1];
    EXPECT_NE(rows[i + 1].find(std::string(" ") + AutoPlayAreaLog::OutcomeName(expected) + " "),
              std::string::npos)
        << rows[i + 1];
  }
  EXPECT_EQ(table[0].checkpoints, 1);
  EXPECT_GT(table[0].seconds, 0.0);
  EXPECT_TRUE(engine::EndsWith(rows[1], " s  1 checkpoint(s)")) << rows[1];
  EXPECT_EQ(Logged().Messages(LogLevel::kInfo).back(), "AutoPlay: Level Complete not reached in this process");

  // A log that has seen no game scene's areas lists the loader's and the finale.
  auto* unseen = engine::GameObject::Create("Unseen")->AddComponent<AutoPlayAreaLog>();
  std::vector<std::string> all = {AutoPlayRunner::kHubAreaName};
  for (const std::string& area : loader_->AreaNames()) all.push_back(area);
  all.push_back(SceneLoader::kFinaleAreaName);
  ASSERT_EQ(all.size(), 10u);
  std::vector<std::string> listed;
  for (const AutoPlayAreaLog::Place& place : unseen->Table()) listed.push_back(place.name);
  EXPECT_EQ(listed, all);
}

TEST_F(AutoPlayAreaLogTest, TheLevelCompleteInTheFinaleFinishesItAndTheHub) {
  StartRunner();
  Enter("Attic");
  EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kFinished);
  EXPECT_EQ(Row("Attic").outcome, Outcome::kNotFinished);
  controller_->LevelComplete();
  Step(2);
  EXPECT_TRUE(log_->LevelCompleteCame());
  std::vector<std::string> finished = Lines("AutoPlay: Area Attic finished in ");
  ASSERT_EQ(finished.size(), 1u) << Logged().Dump();
  EXPECT_TRUE(engine::EndsWith(finished[0], " s of game time, 0 checkpoint(s) (level complete)"))
      << finished[0];
  runner_->EndAreaLog("the run ended");
  EXPECT_EQ(Row("Attic").outcome, Outcome::kFinished);
  EXPECT_TRUE(Lines("AutoPlay: Area Attic not finished").empty());
  std::string last = Logged().Messages(LogLevel::kInfo).back();
  EXPECT_TRUE(engine::StartsWith(last, "AutoPlay: Level Complete came in Attic at ")) << last;
  EXPECT_TRUE(engine::EndsWith(last, " s of game time")) << last;
}

// Content whose area manager holds no finale area (the demo's) has its hub played once every
// area it holds is finished; entering them is not enough.
TEST_F(AutoPlayAreaLogTest, WithoutAFinaleTheHubIsFinishedOnceEveryAreaIsFinished) {
  before_run_ = [this] {
    controller_->SetFinaleAreaName("NoSuchFinale");
    // The kitchen, last on the list, has no scene to enter.
    areas_->SubLevels().pop_back();
  };
  StartRunner();
  const char* areas[] = {"Garden", "Attic"};
  for (const char* area : areas) {
    SCOPED_TRACE(area);
    Enter(area);
    Leave();  // not marked unlocked: not finished
    EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kNotFinished);
  }
  for (const char* area : areas) {
    SCOPED_TRACE(area);
    EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kNotFinished);
    Enter(area);
    controller_->UnlockSubLevel(area);
    Leave();
    EXPECT_EQ(Row(area).outcome, Outcome::kFinished);
  }
  EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kFinished);
  runner_->EndAreaLog("the run ended");
  std::vector<std::string> rows = Lines("AutoPlay: Summary Hub ");
  ASSERT_EQ(rows.size(), 1u) << Logged().Dump();
  EXPECT_NE(rows[0].find(" finished "), std::string::npos) << rows[0];
  EXPECT_EQ(rows[0].find("not finished"), std::string::npos) << rows[0];
}

// The processes of one playthrough make one table: each reads the last one's file and writes
// the whole table back; a file that is no table is set aside with a warning, not an error.
TEST_F(AutoPlayAreaLogTest, TheTableCarriesOverFromProcessToProcessThroughItsFile) {
  std::string file = (DataFolder() / "areas.json").string();
  StartRunner();
  log_->CarryOver(file);  // none yet: an empty start
  Enter("Garden");
  slots_->AddCheckpoint("Garden solved");
  controller_->UnlockSubLevel("Garden");
  Leave();
  runner_->EndAreaLog("the run ended");
  AutoPlayAreaLog::Place first = Row("Garden");
  ASSERT_EQ(first.outcome, Outcome::kFinished);

  // The next process: a log of its own, the game in the finale, Level Complete.
  log_ = engine::GameObject::Create("Later")->AddComponent<AutoPlayAreaLog>();
  log_->CarryOver(file);
  EXPECT_EQ(Row("Garden").outcome, Outcome::kFinished);
  EXPECT_DOUBLE_EQ(Row("Garden").seconds, first.seconds);
  EXPECT_EQ(Row("Garden").checkpoints, 1);
  Step();
  Enter("Attic");
  controller_->LevelComplete();
  Step(2);
  log_->EndRun("the run ended");
  EXPECT_EQ(Row("Garden").outcome, Outcome::kFinished);
  EXPECT_EQ(Row("Attic").outcome, Outcome::kFinished);
  EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kFinished);
  std::vector<std::string> rows = Lines("AutoPlay: Summary Garden ");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[1].find(" finished "), std::string::npos) << rows[1];

  // A third reads the Level Complete of the second, at the run's game time.
  AutoPlayAreaLog* third = engine::GameObject::Create("Third")->AddComponent<AutoPlayAreaLog>();
  third->CarryOver(file);
  EXPECT_TRUE(third->LevelCompleteCame());

  std::string why;
  for (const char* bad : {"not a table", "{\"places\": 3}",
                          "{\"places\": [{\"name\": \"Garden\", \"outcome\": \"won\", "
                          "\"seconds\": 1, \"checkpoints\": 0}]}"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(third->ReadTable(bad, &why));
    EXPECT_FALSE(why.empty());
  }
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(file, "{\"places\": 3}"));
  AutoPlayAreaLog* damaged = engine::GameObject::Create("Fourth")->AddComponent<AutoPlayAreaLog>();
  damaged->CarryOver(file);
  EXPECT_FALSE(damaged->LevelCompleteCame());
  EXPECT_FALSE(Logged().Contains(LogLevel::kError, "area table")) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "The area table '" + file + "' is not used"))
      << Logged().Dump();
}

// A table file is outside input: a value of another type used to abort the process, and
// numbers went unchecked. Each is refused naming it, and the table read before stays whole.
TEST_F(AutoPlayAreaLogTest, ATableOfWrongTypesOrNumbersOutOfRangeIsRefusedNamingTheValue) {
  StartRunner();
  const std::string good = R"({"places": [{"name": "Garden", "outcome": "finished",
      "seconds": 1.5, "checkpoints": 2}], "seconds": 5, "levelComplete": {"place": "Attic",
      "seconds": 4}})";
  std::string why;
  ASSERT_TRUE(log_->ReadTable(good, &why)) << why;
  struct Case {
    const char* from;
    const char* to;
    const char* why;
  };
  const Case cases[] = {
      {R"("seconds": 1.5)", R"("seconds": "1.5")", "the place 'Garden' has the seconds \"1.5\""},
      {R"("seconds": 1.5)", R"("seconds": -1)", "the place 'Garden' has the seconds -1, not a number from 0 to"},
      {R"("seconds": 1.5)", R"("seconds": 1e300)", "has the seconds 1e+300"},
      {R"("seconds": 1.5)", R"("seconds": null)", "has the seconds null"},
      {R"("outcome": "finished")", R"("outcome": 3)", "the place 'Garden' has the outcome 3"},
      {R"("outcome": "finished")", R"("outcome": ["finished"])", "has the outcome [\"finished\"]"},
      {R"("checkpoints": 2)", R"("checkpoints": "2")", "has the checkpoints \"2\", not a whole number"},
      {R"("checkpoints": 2)", R"("checkpoints": 2.5)", "has the checkpoints 2.5"},
      {R"("checkpoints": 2)", R"("checkpoints": -1)", "has the checkpoints -1"},
      {R"("checkpoints": 2)", R"("checkpoints": 4294967296)", "has the checkpoints 4294967296"},
      {R"("checkpoints": 2)", R"("checkpoints": 18446744073709551615)", "has the checkpoints 18446744073709551615"},
      {R"("name": "Garden")", R"("name": 7)", "a place lacks its name, seconds or checkpoints"},
      {R"("seconds": 5)", R"("seconds": "5")", "its seconds are \"5\", not a number from 0 to"},
      {R"("seconds": 5)", R"("seconds": -5)", "its seconds are -5"},
      {R"("seconds": 4})", R"("seconds": "4"})", "its Level Complete has the seconds \"4\""},
      {R"("seconds": 4})", R"("seconds": -4})", "its Level Complete has the seconds -4"},
      {R"("place": "Attic")", R"("place": 1)", "its Level Complete names no place"},
      {R"("checkpoints": 2}])", R"("checkpoints": 2}, {"name": "Garden", "outcome": "finished",
          "seconds": 1, "checkpoints": 0}])", "the place 'Garden' is listed twice"},
  };
  std::string file = (DataFolder() / "areas.json").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.to);
    std::string bad = engine::ReplaceAll(good, c.from, c.to);
    ASSERT_NE(bad, good);
    EXPECT_FALSE(log_->ReadTable(bad, &why));
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    EXPECT_EQ(Row("Garden").checkpoints, 2);
    EXPECT_TRUE(log_->LevelCompleteCame());

    // As the next process's table: warned about and started afresh, never an error.
    ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(file, bad));
    AutoPlayAreaLog* next = engine::GameObject::Create("Next")->AddComponent<AutoPlayAreaLog>();
    next->CarryOver(file);
    EXPECT_FALSE(next->LevelCompleteCame());
    EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, c.why)) << Logged().Dump();
    engine::DestroyImmediate(next->GetGameObject());
  }
  EXPECT_FALSE(Logged().Contains(LogLevel::kError, "area table")) << Logged().Dump();
}

// A place name read from the table goes into the summary as one line: a line break in it
// used to write a line of its own that read as an error of the log. So does a checkpoint name
// the table says was reached, in the warning that no graph declares it.
TEST_F(AutoPlayAreaLogTest, APlaceNameWithALineBreakStaysOnItsSummaryLine) {
  StartRunner();
  log_->SetDeclaredCheckpoints({{"Shed", "Shed", "Door"}});
  std::string why;
  ASSERT_TRUE(log_->ReadTable(R"({"places": [{"name": "Shed\n[error] forged", "outcome":
      "finished", "seconds": 1, "checkpoints": 1, "reached": ["Gate\n[error] forged"]}]})",
                              &why))
      << why;
  log_->EndRun("the run ended");
  for (const engine::LogEntry& line : Logged().Entries())
    EXPECT_EQ(line.message.find('\n'), std::string::npos) << line.message;
  EXPECT_EQ(Lines("AutoPlay: Summary Shed\\n[error] forged finished").size(), 1u)
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "The checkpoint 'Gate\\n[error] forged' in Shed\\n[error] forged "
                                "was reached, but no graph of the game declares it"))
      << Logged().Dump();
}

// The checkpoints the graphs declare are accounted per area: reached (in any place) of those
// declared, the rest named. The names reached carry over with the table's file, so the last
// process accounts for the whole run; a checkpoint no graph declares is warned about and counted
// for no area.
TEST_F(AutoPlayAreaLogTest, TheCheckpointAccountCountsTheDeclaredOnesOverTheRunsProcesses) {
  const std::vector<AutoPlayDeclaredCheckpoint> declared = {
      {AutoPlayRunner::kHubAreaName, "DollsHouse", "Garden opened"},
      {"Garden", "Garden", "Gate seen"},
      {"Garden", "GAR_Fountain", "Garden solved"},
      {"Garden", "GAR_Columns", "Gate seen"},  // recorded by two graphs: one checkpoint
      {"Kitchen", "Kitchen", "Stove lit"},
  };
  const std::string file = (DataFolder() / "areas.json").string();
  StartRunner();
  log_->SetDeclaredCheckpoints(declared);
  log_->CarryOver(file);
  Enter("Garden");
  slots_->AddCheckpoint("Gate seen");
  slots_->AddCheckpoint("Gate seen");
  slots_->AddCheckpoint("Not declared");
  Leave();
  runner_->EndAreaLog("the run ended");
  std::vector<AutoPlayAreaLog::CheckpointAccount> account = log_->Account();
  ASSERT_EQ(account.size(), 3u);
  EXPECT_EQ(account[0].area, AutoPlayRunner::kHubAreaName);
  EXPECT_EQ(account[0].never, std::vector<std::string>{"Garden opened"});
  EXPECT_EQ(account[1].area, "Garden");
  EXPECT_EQ(account[1].reached, std::vector<std::string>{"Gate seen"});
  EXPECT_EQ(account[1].never, std::vector<std::string>{"Garden solved"});
  EXPECT_EQ(account[2].area, "Kitchen");
  EXPECT_EQ(Row("Garden").checkpoints, 3) << "the table still counts every checkpoint reached";
  EXPECT_EQ(Lines("AutoPlay: Checkpoints "),
            (std::vector<std::string>{
                "AutoPlay: Checkpoints the graphs declare, reached in all: 1 of 4 in 3 areas",
                "AutoPlay: Checkpoints Hub        0 of 1 reached",
                "AutoPlay: Checkpoints Hub        never reached: 'Garden opened'",
                "AutoPlay: Checkpoints Garden     1 of 2 reached",
                "AutoPlay: Checkpoints Garden     never reached: 'Garden solved'",
                // All of an area never entered are unreached: its names are left out.
                "AutoPlay: Checkpoints Kitchen    0 of 1 reached (not entered)"}))
      << Logged().Dump();
  EXPECT_EQ(log_->Undeclared(), std::vector<std::string>{"'Not declared' in Garden"});
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "The checkpoint 'Not declared' in Garden was reached, but no "
                                "graph of the game declares it"))
      << Logged().Dump();

  // The next process reads the names reached so far and adds its own.
  log_ = engine::GameObject::Create("Later")->AddComponent<AutoPlayAreaLog>();
  log_->SetDeclaredCheckpoints(declared);
  log_->CarryOver(file);
  EXPECT_EQ(Row("Garden").reached, (std::vector<std::string>{"Gate seen", "Not declared"}));
  log_->CountCheckpoint("Garden", "Garden solved");
  log_->CountCheckpoint(AutoPlayRunner::kHubAreaName, "Garden opened");
  log_->EndRun("the run ended");
  account = log_->Account();
  ASSERT_EQ(account.size(), 3u);
  EXPECT_TRUE(account[0].never.empty());
  EXPECT_EQ(account[1].reached, (std::vector<std::string>{"Gate seen", "Garden solved"}));
  EXPECT_TRUE(account[1].never.empty());
  EXPECT_EQ(account[2].never, std::vector<std::string>{"Stove lit"});
  std::vector<std::string> all = Lines("AutoPlay: Checkpoints the graphs declare, ");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1], "AutoPlay: Checkpoints the graphs declare, reached in all: 3 of 4 in 3 areas");
  EXPECT_EQ(Lines("AutoPlay: Checkpoints Garden     never reached: ").size(), 1u)
      << "the first process's only";

  // A table written before the names were kept reads; names that are no list of texts do not.
  std::string why;
  EXPECT_TRUE(log_->ReadTable(R"({"places": [{"name": "Garden", "outcome": "finished",
                                  "seconds": 1, "checkpoints": 2}]})",
                              &why))
      << why;
  EXPECT_TRUE(Row("Garden").reached.empty());
  for (const char* reached : {"\"Gate seen\"", "[1]", "{}"}) {
    SCOPED_TRACE(reached);
    EXPECT_FALSE(log_->ReadTable(
        engine::Str(R"({"places": [{"name": "Garden", "outcome": "finished", "seconds": 1, )",
                    R"("checkpoints": 2, "reached": )", reached, "}]}"),
        &why));
    EXPECT_NE(why.find("'Garden'"), std::string::npos) << why;
  }
}

// A checkpoint set aside is told with its reason and counts neither as reached nor as missed;
// one the run reached after all, or one no graph declares, is warned about, so the list stays
// true to the game.
// The hints' account sums each place's asks over the processes of a run; a run without asks
// tells none.
TEST_F(AutoPlayAreaLogTest, TheHintAccountSumsEachPlacesAsksOverTheRunsProcesses) {
  using HintOutcome = AutoPlayHintAskResult::Outcome;
  const std::string file = (DataFolder() / "areas.json").string();
  StartRunner();
  log_->CarryOver(file);
  auto ask = [](const char* place, HintOutcome outcome, const char* key, const char* live_in,
                int faults) {
    AutoPlayHintAskResult result;
    result.place = place;
    result.outcome = outcome;
    result.hint_key = key;
    result.live_in = live_in;
    result.faults.assign(static_cast<size_t>(faults), "a fault");
    return result;
  };
  log_->CountHintAsk(ask("Hub", HintOutcome::kShown, "Game::Lamp", "Game", 0));
  log_->CountHintAsk(ask("Hub", HintOutcome::kShown, "Game::Lamp", "Game", 0));
  log_->CountHintAsk(ask("Hub", HintOutcome::kNothing, "", "", 0));
  log_->CountHintAsk(ask("Garden", HintOutcome::kShown, "Game::Ghost", "", 1));
  log_->CountHintAsk(ask("Garden", HintOutcome::kMissed, "", "", 2));
  runner_->EndAreaLog("the run ended");
  EXPECT_EQ(Row("Hub").hint_keys, std::vector<std::string>{"Game::Lamp"});

  log_ = engine::GameObject::Create("Later")->AddComponent<AutoPlayAreaLog>();
  log_->CarryOver(file);
  log_->CountHintAsk(ask("Garden", HintOutcome::kShown, "Garden::Bowl", "Garden", 0));
  Logged().Clear();
  log_->EndRun("the run ended");
  EXPECT_EQ(Lines("AutoPlay: Hints "),
            (std::vector<std::string>{
                "AutoPlay: Hints asked for after the checkpoints, in all: 6 ask(s), 4 showed a "
                "stage, 3 fault(s)",
                "AutoPlay: Hints Hub        3 ask(s), 2 showed a stage of 1 hint(s) (2 with the "
                "hint's object live in a loaded scene), 0 fault(s)",
                "AutoPlay: Hints Hub        shown: 'Game::Lamp'",
                "AutoPlay: Hints Garden     3 ask(s), 2 showed a stage of 2 hint(s) (1 with the "
                "hint's object live in a loaded scene), 3 fault(s)",
                "AutoPlay: Hints Garden     shown: 'Game::Ghost', 'Garden::Bowl'"}))
      << Logged().Dump();

  std::string why;
  EXPECT_FALSE(
      log_->ReadTable("{\"places\": [{\"name\": \"Hub\", \"outcome\": \"finished\", "
                      "\"seconds\": 1, \"checkpoints\": 0, \"hintAsks\": -2}]}",
                      &why));
  EXPECT_NE(why.find("hintAsks -2"), std::string::npos) << why;
  AutoPlayAreaLog* quiet = engine::GameObject::Create("Quiet")->AddComponent<AutoPlayAreaLog>();
  Logged().Clear();
  quiet->EndRun("the run ended");
  EXPECT_TRUE(Lines("AutoPlay: Hints ").empty());
}

// An ask that showed a hint waits over the run's processes for a later step to act on its
// object or a stand-in; at the road's end each one never followed is an error, unless its puzzle
// may be left undone.
TEST_F(AutoPlayAreaLogTest, AnAskShownWaitsOverTheProcessesForAStepThatFollowsIt) {
  const std::string file = (DataFolder() / "areas.json").string();
  StartRunner();
  log_->CarryOver(file);
  log_->AwaitFollow({"Hint ask after 'Lit' in Hub", "Game::Lamp", {"Game::Lamp", "Game::Switch"}});
  log_->AwaitFollow({"Hint ask after 'Dark' in Hub", "Game::Lamp", {"Game::Lamp"}});
  log_->AwaitFollow(
      {"Hint ask after 'Key' in Hub", "Game::Box", {"Game::Box"}, "it may stay shut"});
  log_->AwaitFollow({"Hint ask after 'Gate' in Garden", "Garden::Gate", {"Garden::Gate"}});
  log_->ActedOn({"Game::Switch", "Game::Panel"});
  EXPECT_EQ(log_->FollowedAsks(), 1);
  Logged().Clear();
  runner_->EndAreaLog("the run ended");
  // Not the road's end yet: a later process may follow them.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo,
                                "AutoPlay: Hints followed: Hint ask after 'Dark' in Hub: the hint "
                                "'Game::Lamp' waits for a later process to act on 'Game::Lamp'"))
      << Logged().Dump();

  log_ = engine::GameObject::Create("Later")->AddComponent<AutoPlayAreaLog>();
  log_->CarryOver(file);
  ASSERT_EQ(log_->AwaitedFollows().size(), 3u);
  log_->ActedOn({"Game::Lamp"});
  Step();
  Enter("Attic");
  controller_->LevelComplete();
  Step(2);
  Logged().Clear();
  log_->EndRun("the run ended");
  EXPECT_EQ(Lines("AutoPlay: Hints followed: 2 of 4 ask(s)").size(), 1u) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "AutoPlay: Hint ask after 'Gate' in Garden: the hint "
                                "'Garden::Gate' shown there was never followed: no later step of "
                                "the road acted on 'Garden::Gate'"))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo,
                                "'Game::Box' was never followed, a puzzle a "
                                "player may leave undone (it may stay shut)"));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();

  std::string why;
  for (const char* bad :
       {R"({"places": [], "hintFollows": {"asks": 1, "followed": 0, "waiting": [{"ask": 3}]}})",
        R"({"places": [], "hintFollows": {"asks": 1, "followed": 1, "waiting": [{"ask": "a",
            "hint": "b", "keys": ["c"], "optional": ""}]}})",
        R"({"places": [], "hintFollows": []})"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(log_->ReadTable(bad, &why));
    EXPECT_NE(why.find("follow"), std::string::npos) << why;
  }
}

TEST_F(AutoPlayAreaLogTest, ASetAsideCheckpointIsToldWithItsReasonApartFromThoseMissed) {
  StartRunner();
  log_->SetDeclaredCheckpoints({{"Garden", "Garden", "Gate seen"},
                                {"Garden", "Garden", "Secret"},
                                {"Garden", "Garden", "Reached anyway"},
                                {"Garden", "Garden", "Missed"}});
  log_->SetAside({{"Secret", "only a developer command saves it"},
                  {"Reached anyway", "the second branch"},
                  {"Nowhere", "a stale entry"}});
  Enter("Garden");
  slots_->AddCheckpoint("Gate seen");
  slots_->AddCheckpoint("Reached anyway");
  Leave();
  runner_->EndAreaLog("the run ended");
  std::vector<AutoPlayAreaLog::CheckpointAccount> account = log_->Account();
  ASSERT_EQ(account.size(), 1u);
  EXPECT_EQ(account[0].never, std::vector<std::string>{"Missed"});
  ASSERT_EQ(account[0].set_aside.size(), 1u);
  EXPECT_EQ(account[0].set_aside[0].checkpoint, "Secret");
  EXPECT_EQ(Lines("AutoPlay: Checkpoints "),
            (std::vector<std::string>{
                "AutoPlay: Checkpoints the graphs declare, reached in all: 2 of 4 in 1 areas, "
                "1 set aside",
                "AutoPlay: Checkpoints Garden     2 of 4 reached, 1 set aside",
                "AutoPlay: Checkpoints Garden     never reached: 'Missed'",
                "AutoPlay: Checkpoints Garden     set aside: 'Secret' (only a developer command "
                "saves it)"}))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "The checkpoint 'Reached anyway' is set aside, but the run reached "
                                "it"))
      << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "The checkpoint 'Nowhere' is set aside, but no graph of the game "
                                "declares it"))
      << Logged().Dump();
}

// Without the declared checkpoints (a runner the command did not set up) no account is told.
TEST_F(AutoPlayAreaLogTest, WithoutTheDeclaredCheckpointsNoAccountIsTold) {
  StartRunner();
  slots_->AddCheckpoint("Anything");
  runner_->EndAreaLog("the run ended");
  EXPECT_TRUE(Lines("AutoPlay: Checkpoints ").empty()) << Logged().Dump();
  EXPECT_FALSE(Logged().Contains(LogLevel::kWarning, "declares it")) << Logged().Dump();
}

// Many names never reached take a few lines, each of them short, and every name is told once.
TEST_F(AutoPlayAreaLogTest, ManyNamesNeverReachedTakeAFewShortLines) {
  std::vector<AutoPlayDeclaredCheckpoint> declared;
  for (int i = 0; i < 40; ++i)
    declared.push_back({"Garden", "GAR_Columns", engine::Str("GAR_ColumnCheckpoint", 100 + i)});
  StartRunner();
  log_->SetDeclaredCheckpoints(declared);
  Enter("Garden");
  Leave();
  runner_->EndAreaLog("the run ended");
  std::vector<std::string> lines = Lines("AutoPlay: Checkpoints Garden     never reached: ");
  ASSERT_GT(lines.size(), 1u);
  // Not a line a name either: each line is filled.
  EXPECT_LT(lines.size(), declared.size() / 3);
  std::string told;
  for (const std::string& line : lines) {
    EXPECT_LT(line.size(), 200u) << line;
    told += line;
  }
  for (const AutoPlayDeclaredCheckpoint& each : declared) {
    const std::string quoted = "'" + each.name + "'";
    size_t at = told.find(quoted);
    ASSERT_NE(at, std::string::npos) << each.name;
    EXPECT_EQ(told.find(quoted, at + 1), std::string::npos) << each.name;
  }
}

// A game that resumes inside the finale enters it as it starts, and says so.
TEST_F(AutoPlayAreaLogTest, AResumeInTheFinaleIsAnEntryMarkedResumed) {
  StartWithLevel(kAttic);
  log_ = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>()->AreaLog();
  ASSERT_NE(log_, nullptr);
  ASSERT_TRUE(StepUntilRunning());
  EXPECT_EQ(Lines("AutoPlay: Area "),
            std::vector<std::string>{"AutoPlay: Area Attic entered at face AtticFace (resumed)"});
  EXPECT_EQ(log_->OpenArea(), "Attic");
  EXPECT_EQ(Row(AutoPlayRunner::kHubAreaName).outcome, Outcome::kFinished);
}

TEST_F(AutoPlayAreaLogTest, TheGameSceneClosingInsideAnAreaPausesTheVisitNotFinished) {
  StartRunner();
  Enter("Garden");
  engine::Destroy(controller_->GetGameObject());
  Step(2);
  std::vector<std::string> lines =
      Lines("AutoPlay: Area Garden paused (the game scene closed)");
  EXPECT_EQ(lines.size(), 1u) << Logged().Dump();
  EXPECT_EQ(Row("Garden").outcome, Outcome::kNotFinished) << "until a later process resumes it";
  EXPECT_EQ(log_->OpenArea(), "");
}

// The error watch hears what the runner is on: a step that cannot start names the runner's
// object and the step.
TEST_F(AutoPlayAreaLogTest, AnErrorLineIsToldWithItsObjectAndTheStepRunning) {
  StartRunner({AutoPlayStep{.kind = 1, .target = "Nowhere"}});
  AutoPlayErrorWatch watch;
  runner_->SkipDelay();
  ASSERT_TRUE(StepUntil([this] { return runner_->Finished(); }, 300));
  ASSERT_TRUE(watch.HasError());
  EXPECT_NE(watch.FirstMessage().find("no active object is named 'Nowhere'"), std::string::npos)
      << watch.FirstMessage();
  EXPECT_EQ(watch.FirstOrigin(),
            "the object 'Runner', during step 'Focus Nowhere' (script 1, section 1, step 1)");
}

}  // namespace
}  // namespace cindral
