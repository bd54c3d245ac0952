// The back wall in the garden: the placement by a real drop, its pickups, the long solve with
// the HUD hidden until its three branches are done, the running effect on the garden's load,
// and the two developer commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/render/ParticleSystem.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/garden/GardenAreaTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral::levels {
namespace {

using Wall_ = GAR_BackWall;

class GardenBackWallTest : public testing::GardenAreaTest {
 protected:
  bool WallLocked(int o) const { return Wall<Face>(o)->IsLocked(); }
  bool WallFlag(const char* flag) const {
    return garden_->back_wall.VariableValue(flag)->AsBool();
  }
  // The area event as the controller's object passes it on to the graph.
  void Loaded(const std::string& area) {
    auto* loaded = controller_->GetGameObject()->GetComponent<SubLevelLoadedEvent>();
    ASSERT_NE(loaded, nullptr) << "added by the graph at hook-up";
    loaded->OnLevelLoaded.Invoke(loaded, SubLevelEventArgs{area});
    Step();
  }
  void Flowing(bool flag) {
    blackboard_->Set(kWaterPitFlowObject, kWaterPitFlowVariable, engine::Variant(flag));
  }
};

TEST_F(GardenBackWallTest, TheItemPlacedRunsTheCutsceneAndItsPickupsOpenThePuzzleAndAHint) {
  BuildGarden();
  ExpectNoMissingNames();
  Wall<Face>(23)->Unlock();
  Wall<Face>(9)->Lock();
  Wall<Face>(5)->Lock();
  DropOn(kBackWallItem, Wall(15)->Name());
  EXPECT_FALSE(inventory_->IsHeld(kBackWallItem)) << "taken from the inventory";
  EXPECT_TRUE(WallShown(15)) << "the placed copy";
  EXPECT_TRUE(Wall<PuzzleItem>(15)->IsDisabled());
  EXPECT_TRUE(Wall<engine::Cutscene>(2)->IsPlaying());
  ASSERT_LT(Until([&] { return Wall<PuzzleItem>(11)->IsActive(); }), 600);
  EXPECT_FALSE(WallLocked(9));
  EXPECT_TRUE(WallLocked(23));
  EXPECT_TRUE(Checkpointed(Wall_::kCheckpoints[2]));
  StepThroughBlocks();

  // D: the fountain receiver's hint.
  Wall<Face>(12)->Unlock();
  TakePickup(Wall(18)->Name());
  EXPECT_TRUE(SceneHint(garden::kFountainReceiver));
  EXPECT_TRUE(WallLocked(12));
  EXPECT_TRUE(Checkpointed(Wall_::kCheckpoints[1]));
  // C: a blocked 0.4 s, then the puzzle active and the camera to its face.
  TakePickup(Wall(11)->Name());
  EXPECT_GT(Blocks(), 0);
  ASSERT_LT(Until([&] { return Wall<PuzzleItem>(7)->IsActive(); }), 120);
  EXPECT_TRUE(WallLocked(9));
  EXPECT_FALSE(WallLocked(5));
  StepThroughBlocks();
  EXPECT_EQ(controller_->CurrentFaceObject(), Wall(5));

  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(GardenBackWallTest, AWrongOrInactiveDropChangesOnlyTheDroppedName) {
  DefineItem("GAR_Trowel");
  BuildGarden();
  DropOn("GAR_Trowel", Wall(15)->Name());
  EXPECT_EQ(garden_->back_wall.VariableValue(Wall_::kDroppedItem)->AsString(), "GAR_Trowel");
  EXPECT_TRUE(inventory_->IsHeld("GAR_Trowel"));
  EXPECT_FALSE(WallShown(15));
  EXPECT_TRUE(Wall<PuzzleItem>(15)->IsActive());
  EXPECT_FALSE(Wall<engine::Cutscene>(2)->IsPlaying());
  // Not active: the right item changes only the name too.
  Wall<PuzzleItem>(15)->SetState(PuzzleItem::kLocked);
  DropOn(kBackWallItem, Wall(15)->Name());
  EXPECT_EQ(garden_->back_wall.VariableValue(Wall_::kDroppedItem)->AsString(), kBackWallItem);
  EXPECT_TRUE(inventory_->IsHeld(kBackWallItem));
  EXPECT_FALSE(WallShown(15));
  EXPECT_FALSE(Wall<engine::Cutscene>(2)->IsPlaying());
}

// The solve: the effect stops, the HUD goes after 0.5 s and comes back with checkpoint 3 once,
// when the last branch has set its flag; branch H 27.0 s and branch I 29.8 s after the solve.
TEST_F(GardenBackWallTest, TheSolveHidesTheHudUntilItsThreeBranchesAreDone) {
  BuildGarden();
  Command(Wall_::kCommandEffect);
  UntilEffect();
  Wall<PuzzleItem>(7)->SetState(PuzzleItem::kActive);
  Wall<PathSliderPoint>(22)->SetUseable(false);
  StepThroughBlocks();
  const size_t hud_before = HudCalls().size();
  TapNamed(Wall(7)->Name());
  ASSERT_TRUE(Wall<PuzzleItem>(7)->IsSolved());
  // E: the effect stopped, the solve's sound and clip.
  EXPECT_FALSE(WallShown(10));
  EXPECT_FALSE(Emitting(6));
  EXPECT_FALSE(Emitting(3));
  EXPECT_FALSE(WallSounding(8));
  EXPECT_TRUE(WallSounding(20));
  EXPECT_TRUE(WallPlaying(14, 4));
  // F, 0.5 s on.
  int frames = Until([&] { return Wall<engine::Cutscene>(16)->IsPlaying(); });
  EXPECT_NEAR(Seconds(frames), 0.5f, 2 * kFrameTime);
  Step();
  ASSERT_EQ(HudCalls().size(), hud_before + 1);
  EXPECT_FALSE(HudCalls().back()) << "hidden";
  EXPECT_TRUE(WallShown(27));
  EXPECT_TRUE(WallShown(30));
  bool looping = true;
  EXPECT_TRUE(RecordedOn(Wall(13), Wall_::kClips[2], &looping));
  EXPECT_FALSE(looping);
  EXPECT_TRUE(RecordedOn(Wall(13), Wall_::kClips[5], &looping));
  EXPECT_TRUE(looping);
  // G: the cutscene over.
  frames += 1 + Until([&] { return WallFlag(Wall_::kFlagA); });
  EXPECT_TRUE(WallLocked(4));
  EXPECT_TRUE(WallLocked(5));
  EXPECT_TRUE(Wall<PathSliderPoint>(22)->Useable());
  EXPECT_TRUE(SceneHint(garden::kColumnsFirstItem));
  EXPECT_EQ(HudCalls().size(), hud_before + 1) << "still hidden";
  // H, 27.0 s after the solve.
  frames += FramesUntil([&] { return WallPlaying(28, 6); }, nullptr, 3600);
  EXPECT_NEAR(Seconds(frames), 27.0f, 0.1f);
  EXPECT_TRUE(WallPlaying(29, 7));
  EXPECT_TRUE(WallFlag(Wall_::kFlagB));
  EXPECT_GT(Blocks(), 0);
  EXPECT_FALSE(Checkpointed(Wall_::kCheckpoints[3]));
  // I, 29.8 s after the solve; J when its clip ends.
  frames += FramesUntil([&] { return WallShown(24); }, nullptr, 600);
  EXPECT_NEAR(Seconds(frames), 29.8f, 0.1f);
  EXPECT_TRUE(WallPlaying(24, 1));
  ASSERT_LT(FramesUntil([&] { return WallFlag(Wall_::kFlagC); }), 600);
  EXPECT_TRUE(Wall<ObjectGroupToggle>(21)->IsPlaying());
  EXPECT_TRUE(WallPlaying(13, 2));
  EXPECT_TRUE(Checkpointed(Wall_::kCheckpoints[3]));
  Step();
  ASSERT_EQ(HudCalls().size(), hud_before + 2);
  EXPECT_TRUE(HudCalls().back()) << "shown once all three are set";
  // K: the late loop follows the late clip, unsaved; input comes back.
  ASSERT_LT(Until([&] { return WallPlaying(13, 5); }), 600);
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(HudCalls().size(), hud_before + 2);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A later solve (the developer command or the puzzle solved again) starts with the branches'
// flags cleared: the HUD comes back once, at the end of the last branch, and checkpoint 3 is
// saved once.
TEST_F(GardenBackWallTest, ALaterSolveReachesTheCompletionOnceAtItsLastBranch) {
  BuildGarden();
  for (const char* flag : {Wall_::kFlagA, Wall_::kFlagB, Wall_::kFlagC})
    garden_->back_wall.SetVariableValue(flag, engine::Variant(true));
  const size_t hud_before = HudCalls().size();
  const int saved_before = CheckpointCount(Wall_::kCheckpoints[3]);
  Command(Wall_::kCommandSolve);
  for (const char* flag : {Wall_::kFlagA, Wall_::kFlagB, Wall_::kFlagC})
    EXPECT_FALSE(WallFlag(flag)) << flag << " cleared as the solve starts";
  ASSERT_LT(FramesUntil([&] { return WallShown(24); }, nullptr, 3600), 3600);
  ASSERT_LT(FramesUntil([&] { return WallPlaying(13, 5); }, nullptr, 600), 600);
  StepThroughBlocks();
  int shown = 0;
  for (size_t k = hud_before; k < HudCalls().size(); ++k) shown += HudCalls()[k] ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(CheckpointCount(Wall_::kCheckpoints[3]), saved_before + 1);
  EXPECT_TRUE(HudCalls().back()) << "shown at the end";
}

// The garden's load starts the effect only when the water pit's flag is true and the puzzle is
// unsolved; without the puzzle's component its copy stays false.
TEST_F(GardenBackWallTest, TheGardensLoadStartsTheEffectOnlyWithTheFlagAndThePuzzleUnsolved) {
  struct Case {
    const char* what;
    const char* area;
    bool flag;
    bool solved;
    bool bare;
    bool starts;
  };
  const Case cases[] = {
      {"the garden, flag, unsolved", garden::kGardenScene, true, false, false, true},
      {"another area", "Kitchen", true, false, false, false},
      {"flag false", garden::kGardenScene, false, false, false, false},
      {"puzzle solved", garden::kGardenScene, true, true, false, false},
      {"no PuzzleItem", garden::kGardenScene, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bare_.clear();
    if (c.bare) bare_.push_back(Wall_::ObjectName(7));
    BuildGarden();
    Flowing(c.flag);
    if (c.solved) Wall<PuzzleItem>(7)->SetSolvedFlag();
    Loaded(c.area);
    EXPECT_EQ(WallShown(10), c.starts);
    if (c.starts) UntilEffect();
    else StepSeconds(1.0f);
    EXPECT_EQ(EffectRunning(), c.starts);
    // A bare item is told twice: its events cannot be heard, and its solved flag not read.
    EXPECT_EQ(Errors(), c.bare ? 2 : 0) << Logged().Dump();
    if (c.bare) {
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "step 'P001' finds no PuzzleItem"))
          << Logged().Dump();
    }
    Again();
  }
}

TEST_F(GardenBackWallTest, TheDeveloperCommandsStartTheEffectAndRunTheSolve) {
  BuildGarden();
  Command("something else");
  Step();
  EXPECT_FALSE(WallShown(10));
  Command(Wall_::kCommandEffect);
  EXPECT_TRUE(WallShown(10));
  UntilEffect();
  Command(Wall_::kCommandSolve);
  EXPECT_FALSE(WallShown(10));
  EXPECT_FALSE(Emitting(6));
  EXPECT_TRUE(WallPlaying(14, 4));
  EXPECT_FALSE(Wall<PuzzleItem>(7)->IsSolved()) << "the puzzle itself is left as it is";
}

// Without its solve cutscene branch G never ends: flag A stays false, so the HUD never comes
// back and checkpoint 3 is never saved, though the other two branches run. Level data must hold
// the cutscene; the name check of the other tests makes sure of it.
TEST_F(GardenBackWallTest, WithoutItsSolveCutsceneTheGateNeverOpensAndTheHudStaysHidden) {
  left_out_ = {Wall_::ObjectName(16)};
  BuildGarden();
  const size_t hud_before = HudCalls().size();
  Command(Wall_::kCommandSolve);
  ASSERT_LT(FramesUntil([&] { return WallFlag(Wall_::kFlagC); }, nullptr, 3600), 3600);
  StepSeconds(2.0f);
  EXPECT_TRUE(WallFlag(Wall_::kFlagB));
  EXPECT_FALSE(WallFlag(Wall_::kFlagA));
  ASSERT_EQ(HudCalls().size(), hud_before + 1);
  EXPECT_FALSE(HudCalls().back());
  EXPECT_FALSE(Checkpointed(Wall_::kCheckpoints[3]));
}

// Saved once the item is placed and both pickups are taken, restored in a fresh World: what the
// nodes wrote comes back (the placed copy, the receiver retired, the puzzle active, the faces'
// locks), the cutscene does not play again, and the puzzle solved afterwards runs its whole
// sequence to the HUD and the closing checkpoint.
TEST_F(GardenBackWallTest, PlacedAndTakenThenRestoredInAFreshWorldTheSolveStillRuns) {
  BuildGarden();
  Wall<Face>(23)->Unlock();
  Wall<Face>(12)->Unlock();
  DropOn(kBackWallItem, Wall(15)->Name());
  ASSERT_LT(Until([&] { return Wall<PuzzleItem>(11)->IsActive(); }), 600);
  StepThroughBlocks();
  TakePickup(Wall(18)->Name());
  TakePickup(Wall(11)->Name());
  ASSERT_LT(Until([&] { return Wall<PuzzleItem>(7)->IsActive(); }), 120);
  StepThroughBlocks();
  const bool locked9 = WallLocked(9), locked5 = WallLocked(5), locked12 = WallLocked(12);
  const std::string saved = SavedGameScene();

  Again();
  BuildGarden(saved);
  EXPECT_TRUE(WallShown(15)) << "the placed copy";
  EXPECT_TRUE(Wall<PuzzleItem>(15)->IsDisabled());
  EXPECT_TRUE(Wall<PuzzleItem>(7)->IsActive());
  EXPECT_EQ(WallLocked(9), locked9);
  EXPECT_EQ(WallLocked(5), locked5);
  EXPECT_EQ(WallLocked(12), locked12);
  StepSeconds(2.0f);
  EXPECT_FALSE(Wall<engine::Cutscene>(2)->IsPlaying()) << "not again";
  EXPECT_FALSE(inventory_->IsHeld(kBackWallItem));

  const size_t hud_before = HudCalls().size();
  Wall<PathSliderPoint>(22)->SetUseable(false);
  TapNamed(Wall(7)->Name());
  ASSERT_TRUE(Wall<PuzzleItem>(7)->IsSolved());
  ASSERT_LT(FramesUntil([&] { return Checkpointed(Wall_::kCheckpoints[3]); }, nullptr, 3600),
            3600);
  StepThroughBlocks();
  ASSERT_GT(HudCalls().size(), hud_before);
  EXPECT_TRUE(HudCalls().back()) << "the HUD back at the end";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
