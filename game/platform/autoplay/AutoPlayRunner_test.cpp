/*
 * Exercises the unattended-play runner at three depths: alone in an empty scene, beside a game
 * scene with save slots and cross-scene events, and with a full game controller. The tests that
 * play a script hand it to the runner, switch the developer tools on and step frames until the run
 * reports what they look for. The others leave the runner without a script and drive the slots,
 * events and puzzle items directly, since checkpoints are recorded and conditions answered outside
 * a script too. Results are read back from the runner's status, counters and checkpoint list, and
 * from the captured log.
 */
#include "game/platform/autoplay/AutoPlayRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/ControllerTestSupport.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayHintAsk.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SaveStateDigest.h"

namespace cindral {
namespace {

// A runner without the game around it: no scene loader, controller or fade manager.
class AutoPlayRunnerTest : public engine::testing::EngineTest {
 protected:
  // The developer tools are left off here, so a test that wants the run to begin must switch them
  // on itself. The step's target "Front" does not exist in this scene, which does no harm because
  // the script fails before its steps are reached.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Start");
    runner_ = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>();
    AutoPlayScript script;
    script.name = "Box";
    script.sections.push_back({"", {AutoPlayStep{.kind = 1, .target = "Front"}}});
    runner_->SetScripts({script});
    // Shorter than the default of 10 seconds, so that the run gets past its delay within the
    // frames the tests allow.
    runner_->SetStartDelay(0.5f);
  }

  AutoPlayRunner* runner_ = nullptr;
};

TEST_F(AutoPlayRunnerTest, IdlesWhileTheDeveloperToolsAreOff) {
  Step(60);
  EXPECT_EQ(runner_->State(), AutoPlayRunner::kBetweenScripts);
  EXPECT_FALSE(runner_->Finished());
  // The state alone would prove little, as kBetweenScripts is also the value a new runner starts
  // with; the status text shows what is holding it.
  EXPECT_NE(runner_->Status().find("the developer tools to be switched on"), std::string::npos)
      << runner_->Status();
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(AutoPlayRunnerTest, AMissingSceneLoaderFailsTheScriptAndTheRunStillEndsWithItsList) {
  DebugMenu::SetEnabled(true);
  EXPECT_TRUE(StepUntil([&] { return runner_->Finished(); }, 120));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no scene loader"));
  // One failure for the whole script: its step is not counted on top of the scene that could not
  // be loaded.
  EXPECT_EQ(runner_->Failures(), 1);
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The list file sits in the data folder itself, joined with a separator.
  EXPECT_EQ(AutoPlayRunner::ListFilePath(),
            engine::Application::PersistentDataPath() + "/" + AutoPlayRunner::kListFileName);
  EXPECT_TRUE(engine::FileUtil::Exists(AutoPlayRunner::ListFilePath()));
  // The run has ended although the game never counts as ready here, so the run's end must not
  // depend on readiness.
  EXPECT_NE(AutoPlayRunner::NotReadyReason(), "");
}

// A runner beside the game scene, its slot manager and cross-scene events.
class AutoPlayRunnerGameTest : public testing::PuzzleTest {
 protected:
  // The slot manager exists before the runner, and the closing Step gives the runner a frame to
  // start listening to it; a checkpoint added earlier could go unrecorded. No scripts are set, so
  // nothing plays while a test works on the slots.
  void SetUp() override {
    PuzzleTest::SetUp();
    DebugMenu::SetEnabled(true);
    StartSlots();
    MakeCurrentSlot("Playthrough");
    Define(kLatch, PuzzleItem::kDisabled);
    MakeGameScene();
    events_ = engine::GameObject::CreateIn(game_scene_, "CrossScene")
                  ->AddComponent<CrossSceneEventManager>();
    runner_ = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>();
    Step();
  }

  // A puzzle item a step may wait for, asleep until woken.
  static constexpr const char* kLatch = "Latch";
  CrossSceneEventManager* events_ = nullptr;
  AutoPlayRunner* runner_ = nullptr;
};

TEST_F(AutoPlayRunnerGameTest, EachCheckpointIsLoggedWithItsAreaAndTheStateDigest) {
  slots_->AddCheckpoint("Door open");
  ASSERT_EQ(runner_->Checkpoints().size(), 1u);
  // A copy, not a reference: the second AddCheckpoint below grows the runner's vector, which may
  // move its elements, and this entry is still compared afterwards.
  const AutoPlayCheckpoint first = runner_->Checkpoints()[0];
  EXPECT_EQ(first.area, AutoPlayRunner::kHubAreaName);
  EXPECT_EQ(first.name, "Door open");
  EXPECT_FALSE(first.repeated);
  // The digest is taken with the checkpoint in the slot.
  EXPECT_EQ(first.hash, SaveStateDigest::OfCurrentState());
  EXPECT_TRUE(Logged().Contains(
      engine::LogLevel::kInfo,
      "AutoPlay: Checkpoint [Hub] 'Door open' " + SaveStateDigest::ToHex(first.hash)));
  slots_->AddCheckpoint("Door open");
  // A repeat gets an entry of its own instead of being merged, so the list counts arrivals, not
  // distinct names.
  ASSERT_EQ(runner_->Checkpoints().size(), 2u);
  EXPECT_TRUE(runner_->Checkpoints()[1].repeated);
  EXPECT_EQ(runner_->Checkpoints()[1].hash, first.hash);  // nothing changed in between
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "(reached before)"));
}

TEST_F(AutoPlayRunnerGameTest, AStepConditionHoldsOnceItsCheckpointOrEventHasCome) {
  AutoPlayCondition checkpoint{AutoPlayCondition::Kind::kCheckpoint, "Door open"};
  AutoPlayCondition event{AutoPlayCondition::Kind::kEvent, "DoorOpened"};
  EXPECT_FALSE(checkpoint.Holds());
  EXPECT_FALSE(event.Holds());
  slots_->AddCheckpoint("Door open");
  EXPECT_TRUE(checkpoint.Holds());
  EXPECT_FALSE(event.Holds());
  events_->SendEvent("DoorOpened");
  EXPECT_TRUE(event.Holds());
  EXPECT_EQ(checkpoint.ToString(), "the checkpoint 'Door open'");
  EXPECT_EQ(event.ToString(), "the event 'DoorOpened'");
  // A condition of kind kNone holds at once, so a step without an "until" waits only for the idle
  // game.
  EXPECT_TRUE(AutoPlayCondition{}.Holds());
}

// A chain that saves no checkpoint is waited for by its outcome: a named puzzle item woken or
// solved. A name no active object has never holds.
TEST_F(AutoPlayRunnerGameTest, AStepConditionHoldsOnceItsPuzzleItemIsWokenOrSolved) {
  using Kind = AutoPlayCondition::Kind;
  auto* latch = MakeItem<PuzzleItemButton>(kLatch);
  Step();
  const AutoPlayCondition active{Kind::kActive, "Latch"};
  const AutoPlayCondition solved{Kind::kSolved, "Latch"};
  ASSERT_TRUE(latch->IsDisabled());
  EXPECT_FALSE(active.Holds());
  EXPECT_FALSE(solved.Holds());
  latch->SetState(PuzzleItem::kActive);
  EXPECT_TRUE(active.Holds());
  EXPECT_FALSE(solved.Holds());
  latch->ItemSolved();
  EXPECT_TRUE(solved.Holds());
  EXPECT_FALSE((AutoPlayCondition{Kind::kSolved, "Bolt"}).Holds());
  // The condition is looked up afresh on each call and not remembered: one that has held turns
  // false again when its object is deactivated.
  latch->GetGameObject()->SetActive(false);
  EXPECT_FALSE(solved.Holds()) << "only active objects are found by name";
  EXPECT_EQ(active.ToString(), "the puzzle item 'Latch' to be active");
  EXPECT_EQ(solved.ToString(), "the puzzle item 'Latch' to be solved");
}

// A script that starts from a game-scene load without a slot: nothing stores the checkpoint,
// yet the run reached it, and the step waiting for it goes on.
TEST_F(AutoPlayRunnerGameTest, ACheckpointReachedWithoutASlotEndsTheWaitForIt) {
  using Kind = AutoPlayCondition::Kind;
  slots_->DeselectSlot();
  ASSERT_EQ(slots_->CurrentSlot(), nullptr);
  AutoPlayCondition checkpoint{Kind::kCheckpoint, "Gate open"};
  EXPECT_FALSE(runner_->ConditionHolds(checkpoint));
  slots_->AddCheckpoint("Gate open");
  ASSERT_EQ(runner_->Checkpoints().size(), 1u);
  EXPECT_EQ(runner_->Checkpoints()[0].name, "Gate open");
  EXPECT_FALSE(checkpoint.Holds()) << "no slot holds it";
  // The two answers differ on purpose. Holds asks the current slot, and there is none;
  // ConditionHolds also accepts what the runner recorded since the script started.
  EXPECT_TRUE(runner_->ConditionHolds(checkpoint));
  EXPECT_FALSE(runner_->ConditionHolds({Kind::kCheckpoint, "Gate shut"}));
  // The kind must match as well as the name: a recorded checkpoint does not satisfy an event of
  // the same name.
  EXPECT_FALSE(runner_->ConditionHolds({Kind::kEvent, "Gate open"}));
  EXPECT_TRUE(runner_->ConditionHolds({}));
}

// A graph's pause holds the input without moving the camera: a step may wait for it to end.
class AutoPlayRunnerInputTest : public testing::ControllerTest {};

TEST_F(AutoPlayRunnerInputTest, AStepWaitingForFreeInputGoesOnOnceTheLastBlockIsLet) {
  DebugMenu::SetEnabled(true);
  StartNewGame();
  AutoPlayStep step{.kind = 1, .target = "Hub", .wait = 0.1f};
  step.until = {AutoPlayCondition::Kind::kInputFree, ""};
  EXPECT_EQ(step.until.ToString(), "the input to be free");
  AutoPlayScript script{"Pause", {{"", {step}}}, /*from_showing_scene=*/true};
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>();
  runner->SetScripts({script});
  // A delay this long keeps the run between scripts until SkipDelay, so the input blocks are in
  // place before the step starts.
  runner->SetStartDelay(1.0e6f);
  runner->SetSettleTime(0.1f);
  Step();
  // Blocks are counted, so two calls need two releases: the count goes from 2 to 1, still blocked,
  // and then to 0, free.
  controller_->BlockInput();
  controller_->BlockInput();
  EXPECT_FALSE(step.until.Holds());
  runner->SkipDelay();
  // Waiting for this status proves that the step has started and is held by the block; releasing
  // earlier would test nothing.
  ASSERT_TRUE(StepUntil(
      [&] { return runner->Status().find("the input is blocked") != std::string::npos; }, 300))
      << runner->Status();
  controller_->UnblockInput();
  Step(60);
  EXPECT_FALSE(runner->Finished()) << "one block is still held";
  controller_->UnblockInput();
  EXPECT_TRUE(step.until.Holds());
  ASSERT_TRUE(StepUntil([&] { return runner->Finished(); }, 300)) << runner->Status();
  EXPECT_EQ(runner->Failures(), 0) << Logged().Dump();
}

// With the hint asks on, a checkpoint is followed by an ask before the next step starts, but for
// one an entry step reaches: that step stands for play before the script, where no player was.
struct CheckpointAsk {
  // Becomes the suffix of the test's name, so it must be unique and hold only characters
  // GoogleTest accepts there.
  const char* name;
  bool entry;
  std::vector<std::string> lines;
};

class AutoPlayRunnerHintAskTest : public testing::ControllerTest,
                                  public ::testing::WithParamInterface<CheckpointAsk> {};

TEST_P(AutoPlayRunnerHintAskTest, ACheckpointsHintAskComesBeforeTheNextStep) {
  const CheckpointAsk& c = GetParam();
  DebugMenu::SetEnabled(true);
  StartNewGame();
  // Both steps focus the same face and so log the same line; the place of the ask between the two
  // lines is what shows the order.
  AutoPlayStep door{.kind = 1, .target = "Hub", .wait = 0.1f};
  door.until = {AutoPlayCondition::Kind::kCheckpoint, "Door open"};
  door.entry = c.entry;
  AutoPlayStep next{.kind = 1, .target = "Hub", .wait = 0.1f};
  AutoPlayScript script{"Door", {{"", {door, next}}}, /*from_showing_scene=*/true};
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>();
  runner->SetScripts({script});
  runner->SetStartDelay(1.0e6f);
  runner->SetSettleTime(0.1f);
  runner->SetHintAsks(true);
  Step();
  runner->SkipDelay();
  // The checkpoint is added only once the first step is seen waiting for it, so it arrives during
  // that step, whose entry flag decides whether an ask follows.
  ASSERT_TRUE(StepUntil(
      [&] { return runner->Status().find("'Door open' has not come") != std::string::npos; }, 300))
      << runner->Status();
  slots_->AddCheckpoint("Door open");
  ASSERT_TRUE(StepUntil([&] { return runner->Finished(); }, 300)) << runner->Status();
  EXPECT_EQ(runner->Failures(), 0) << Logged().Dump();
  std::vector<std::string> lines;
  for (const std::string& line : Logged().Messages(engine::LogLevel::kInfo))
    if (line.find("Hint ask") != std::string::npos ||
        line.find("Focus on face") != std::string::npos)
      lines.push_back(line);
  // The lists are compared whole, so a missing, extra or misplaced line fails the test.
  EXPECT_EQ(lines, c.lines) << Logged().Dump();
  EXPECT_EQ(runner->Checkpoints().size(), 1u);
  ASSERT_NE(runner->HintAsker(), nullptr);
  // The asker is there in both cases because asks are switched on; only its results differ. An ask
  // that finds no hint to show still counts as one result, and not as a failure of the run.
  EXPECT_EQ(runner->HintAsker()->Results().size(), c.entry ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AutoPlayRunnerHintAskTest,
    ::testing::Values(
        CheckpointAsk{"OfTheScript",
                      false,
                      {"AutoPlay: Focus on face Hub",
                       "AutoPlay: Hint ask after 'Door open' in Hub: nothing to show, no hint is "
                       "offered (there is no hint manager)",
                       "AutoPlay: Focus on face Hub"}},
        CheckpointAsk{"OfAnEntryStep",
                      true,
                      {"AutoPlay: Focus on face Hub", "AutoPlay: Focus on face Hub"}}),
    [](const ::testing::TestParamInfo<CheckpointAsk>& info) {
      return std::string(info.param.name);
    });

}  // namespace
}  // namespace cindral
