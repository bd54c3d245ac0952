// The study graph: its declaration, and on the study's skeleton scene (the desk's objects
// included, with the train and the aeolipile) its lifecycle with the nested graphs, the end of
// the study, and the nested graphs' outputs.
#include "game/levels/study/Study.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/InputEvents.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/UScriptEvents.h"
#include "game/audio/AudioEventReference.h"
#include "game/core/CindralController.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/path/PathSliderSlidOverPointEvent.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/PuzzleItemSteamPistonThreeValves.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"

namespace cindral::levels {
namespace {

class StudyTest : public testing::StudyAreaTest {
 protected:
  // Handlers on the master's three shared sources.
  static std::vector<int> SharedHandlers() {
    engine::GameObject* master = engine::ScriptMaster::Find();
    if (master == nullptr) return {};
    auto* input = master->GetComponent<engine::InputEvents>();
    auto* graph = master->GetComponent<engine::UScriptEvents>();
    auto* command = master->GetComponent<DebugCommandEventNode>();
    return {input != nullptr ? input->OnInputEvent.Count() : -1,
            graph != nullptr ? graph->OnGraphStart.Count() : -1,
            command != nullptr ? command->Fired.Count() : -1};
  }
  // The desk's command handler, the aeolipile's two and the train's.
  static constexpr int kCommandHandlers = 4;
  int SolvedHandlers(int s) const {
    auto* solved = Of<PuzzleItemSolvedEvent>(s);
    return solved != nullptr ? solved->OnSolved.Count() : 0;
  }
  int SliderHandlers() const {
    auto* slider = Of<PathSliderSlidOverPointEvent>(12);
    return slider != nullptr ? slider->SlidOverPoint.Count() : 0;
  }
  engine::GameObject* Named(const char* name) const { return study_skeleton_->Find(name); }
};

TEST_F(StudyTest, TheGraphHoldsTheDeskTheTrainTheAeolipileAndItsOwnSteps) {
  Study shape;
  const std::string dump = Structure(shape);
  ExpectLines(dump, {
                        "nodes 11\n",
                        "  LogNode x3: N001 N002 N003\n",
                        "  MethodStepNode x4: M001 M002 M003 M004\n",
                        "  SendCrossSceneEventNode x1: N007\n",
                        "  SetPuzzleStateNode x1: N005\n",
                        "  ToggleGogglesNode x1: N006\n",
                        "  TriggerCutsceneNode x1: N004\n",
                        "bindings 6\n"
                        "  O001 \"STU_StudyPickup\" kind InventoryItemPickup events "
                        "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, "
                        "LockedTouch)\n"
                        "  O002 \"STU_SteamPiston\" kind PuzzleItemSteamPistonThreeValves\n"
                        "  O003 \"STU_CutsceneStudyEnd\" kind Cutscene\n"
                        "  O004 \"STU_FaceStudyEnd\" kind Face\n"
                        "  O005 \"CindralController\"\n"
                        "  O006 \"CindralController\"\n"
                        "variables 0\n",
                        "nested 3\n  G001 STU_Desk\n  G002 STU_Train\n  G003 "
                        "STU_Aeolipile\n",
                        "per frame: G001 G002 G003\n",
                        // The three nested outputs and the cutscene's end.
                        "subscriptions: node events 4, scene events 4, shared events 0\n",
                    });
  // Field order: each nested graph before its log line, then the four nodes.
  std::vector<std::string> fields;
  for (const auto& node : shape.Table()->Nodes()) fields.push_back(node.label);
  EXPECT_EQ(std::vector<std::string>(fields.begin(), fields.begin() + 7),
            (std::vector<std::string>{"N001", "N002", "N003", "N004", "N005", "N006", "N007"}));
  EXPECT_EQ(shape.Table()->LinksFrom("G001.External_1"), (std::vector<std::string>{"N001.In"}));
  EXPECT_EQ(shape.Table()->LinksFrom("G002.External_1"), (std::vector<std::string>{"N002.In"}));
  EXPECT_EQ(shape.Table()->LinksFrom("G003.External_1"), (std::vector<std::string>{"N003.In"}));
  EXPECT_EQ(shape.Table()->LinksFrom("N004.Finished"), (std::vector<std::string>{"N007.In"}));
  EXPECT_EQ(Study::kFriendlyName, std::string("STU_Desk_PullOutPanel_FoldDown"));
}

// The first OnEnable, before Start, finds only the master for the desk's shared sources;
// Start looks every binding up; a disable and enable leave one handler each.
TEST_F(StudyTest, TheDeskSubscribesOnceThroughEnableStartAndReEnable) {
  std::vector<int> before_start;
  bool looked_up_early = true;
  before_start_ = [&] {
    before_start = SharedHandlers();
    looked_up_early = SolvedHandlers(314) != 0;
  };
  Build();
  Logged().Clear();  // the bare steam machine's complaints
  EXPECT_EQ(before_start, (std::vector<int>{1, 1, kCommandHandlers}));
  EXPECT_FALSE(looked_up_early);
  EXPECT_TRUE(Desk().IsRegistered());
  EXPECT_TRUE(graph_->Train().IsRegistered());
  EXPECT_TRUE(graph_->Aeolipile().IsRegistered());
  EXPECT_EQ(SolvedHandlers(314), 1);
  EXPECT_EQ(SliderHandlers(), 2) << "S316 and S12 on one slider";
  EXPECT_EQ(SharedHandlers(), (std::vector<int>{1, 1, kCommandHandlers}));
  auto* pickup = Named(kStudyPickup)->GetComponent<InventoryItemPickup>();
  EXPECT_EQ(pickup->OnMessageDismissed.Count(), 1);

  for (int round = 0; round < 2; ++round) {
    component_->SetEnabled(false);
    EXPECT_FALSE(Desk().IsRegistered());
    EXPECT_FALSE(graph_->Train().IsRegistered());
    EXPECT_EQ(SolvedHandlers(314), 0);
    EXPECT_EQ(SharedHandlers(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pickup->OnMessageDismissed.Count(), 0);
    component_->SetEnabled(true);
    Step();
    EXPECT_TRUE(Desk().IsRegistered());
    EXPECT_EQ(SolvedHandlers(314), 1);
    EXPECT_EQ(SliderHandlers(), 2);
    EXPECT_EQ(SharedHandlers(), (std::vector<int>{1, 1, kCommandHandlers}));
    EXPECT_EQ(pickup->OnMessageDismissed.Count(), 1);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Dismissing the pickup's message ends the study in one call; the closing cutscene's end sends
// the closing event and leaves the area.
TEST_F(StudyTest, DismissingThePickupsMessageEndsTheStudy) {
  Build();
  std::vector<std::string> unlocked;
  auto heard = controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs& args) { unlocked.push_back(args.Name); });
  Logged().Clear();
  auto* pickup = Named(kStudyPickup)->GetComponent<InventoryItemPickup>();
  auto* machine = Named(Study::kMachine)->GetComponent<PuzzleItemSteamPistonThreeValves>();
  ASSERT_NE(machine, nullptr);
  pickup->RaiseMessageDismissed();
  EXPECT_EQ(pickup->GetState(), PuzzleItem::kDisabled);
  EXPECT_TRUE(machine->LockedAtFull());
  EXPECT_EQ(unlocked, (std::vector<std::string>{kStudyScene}));
  EXPECT_FALSE(events_->HasFired(Study::kClosingEvent)) << "only after the cutscene";
  ASSERT_LT(FramesUntil([&] { return events_->HasFired(Study::kClosingEvent); }), 600);
  EXPECT_FALSE(hud_buttons_->BlocksRaycasts()) << "the HUD stays hidden";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
  controller_->SubLevelUnlocked.Remove(heard);
}

// With the eyepiece on, the pickup's message switches it off with its switch-off sound, after
// the area's unlock and the HUD's hiding and before the closing cutscene starts.
TEST_F(StudyTest, TheEndOfTheStudySwitchesTheEyepieceOffWithItsSoundBeforeTheCutscene) {
  Build();
  GogglesController* goggles = GogglesController::Instance();
  ASSERT_NE(goggles, nullptr);
  const AudioEventReference off = MakeSound("GogglesOff");
  SetField(goggles, "OffSound", engine::FieldTraits<AudioEventReference>::ToVariant(off));
  goggles->Activate(false);
  auto* cutscene = Named(Study::kCutscene)->GetComponent<engine::Cutscene>();
  ASSERT_NE(cutscene, nullptr);
  int unlocks = 0, offs = 0;
  bool before_cutscene = false, after_unlock = false, hud_hidden = false;
  auto unlocked = controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs&) { ++unlocks; });
  auto heard = goggles->Deactivated.Add([&](engine::Object*, const GogglesEventArgs&) {
    ++offs;
    before_cutscene = !cutscene->IsPlaying();
    after_unlock = unlocks == 1;
    hud_hidden = !hud_buttons_->BlocksRaycasts();
  });
  Logged().Clear();
  Named(kStudyPickup)->GetComponent<InventoryItemPickup>()->RaiseMessageDismissed();
  EXPECT_FALSE(goggles->IsActive());
  EXPECT_EQ(offs, 1);
  EXPECT_TRUE(before_cutscene);
  EXPECT_TRUE(after_unlock);
  EXPECT_TRUE(hud_hidden);
  EXPECT_EQ(Plays(off), 1) << "with its sound";
  EXPECT_TRUE(cutscene->IsPlaying());
  ASSERT_LT(FramesUntil([&] { return events_->HasFired(Study::kClosingEvent); }), 600);
  EXPECT_FALSE(goggles->IsActive());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
  goggles->Deactivated.Remove(heard);
  controller_->SubLevelUnlocked.Remove(unlocked);
}

// A nested graph's output, were it raised, writes one line and nothing else.
TEST_F(StudyTest, ANestedGraphsOutputWritesOneLine) {
  Build();
  Logged().Clear();
  int raised = 0;
  auto heard = Desk()
                   .ExternalOutputEvent(STU_Desk::kExternalOutput)
                   ->Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  graph_->Train().ExternalOutputEvent("External_1")->Invoke(&graph_->Train(), engine::EventArgs{});
  EXPECT_EQ(Logged().Count(engine::LogLevel::kInfo), 1) << Logged().Dump();
  EXPECT_EQ(raised, 0);
  Desk().ExternalOutputEvent(STU_Desk::kExternalOutput)->Remove(heard);
}

}  // namespace
}  // namespace cindral::levels

namespace cindral::levels {
namespace {

// The end of the study when the level lacks a piece: a machine without its component is
// skipped and the chain goes on; a missing machine ends only that chain with one error naming
// the graph and the step; a missing closing cutscene ends its chain with one error and leaves the HUD hidden, the study
// unlocked and the player inside.
TEST_F(StudyTest, TheEndOfTheStudyWithoutItsMachineOrItsCutscene) {
  struct Case {
    const char* missing;
    bool bare;  // the object is there without its component
    bool unlocked;
    bool closed;
  };
  const Case cases[] = {
      {Study::kMachine, true, true, true},
      {Study::kMachine, false, false, false},
      {Study::kCutscene, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.missing) + (c.bare ? " bare" : " missing"));
    if (graph_ != nullptr) Again();
    prepare_ = [&](LevelSkeleton& skeleton) {
      if (c.bare)
        skeleton.WithoutComponent(c.missing);
      else
        skeleton.LeaveOut(c.missing);
    };
    Build();
    std::vector<std::string> unlocked;
    auto heard = controller_->SubLevelUnlocked.Add(
        [&](engine::Object*, const SubLevelEventArgs& args) { unlocked.push_back(args.Name); });
    Logged().Clear();
    auto* pickup = Named(kStudyPickup)->GetComponent<InventoryItemPickup>();
    pickup->RaiseMessageDismissed();
    Step(120);
    EXPECT_EQ(pickup->GetState(), PuzzleItem::kDisabled);
    EXPECT_EQ(!unlocked.empty(), c.unlocked);
    EXPECT_EQ(events_->HasFired(Study::kClosingEvent), c.closed);
    if (c.bare) {
      // The step that finds the machine without its piston says so, and the chain goes on.
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                    "finds no PuzzleItemSteamPistonThreeValves"))
          << Logged().Dump();
    } else if (std::string(c.missing) == Study::kMachine) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Study")) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "M001")) << Logged().Dump();
    } else {
      EXPECT_FALSE(hud_buttons_->BlocksRaycasts()) << "the HUD stays hidden";
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the cutscene object does not exist"))
          << Logged().Dump();
    }
    controller_->SubLevelUnlocked.Remove(heard);
  }
}

}  // namespace
}  // namespace cindral::levels
