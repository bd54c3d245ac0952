// The garden's area graph on the whole garden's skeleton: its own sequences by real taps,
// pickups and message dismissals, from the lock to the exit, with its nested graphs beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "game/core/TouchInterface.h"
#include "game/levels/garden/GardenAreaTestSupport.h"

namespace cindral::levels {
namespace {

class GardenRunTest : public testing::GardenAreaTest {};

TEST_F(GardenRunTest, TheLockRevealsTheFaceAndTheClipThenThePickupWithInputHeldThroughout) {
  BuildGarden();
  ExpectNoMissingNames();
  Face* face = Of<Face>(Garden::kFace);
  face->Lock();
  TapNamed(Garden::kLock);
  ASSERT_TRUE(Of<PuzzleItem>(Garden::kLock)->IsSolved());
  EXPECT_TRUE(Of<PuzzleItem>(Garden::kLock)->IsDisabled()) << "switched off at once";
  EXPECT_EQ(Blocks(), 1) << "the pause";
  int most = 0;
  int frames = FramesUntil([&] { return PlayingNamed(Garden::kChest, Garden::kChestClip); },
                           &most, 600);
  EXPECT_GE(frames * kFrameTime, Garden::kRevealPause);
  EXPECT_FALSE(face->IsLocked()) << "unlocked before the camera moves to it";
  EXPECT_GE(most, 1);
  EXPECT_FALSE(Of<PuzzleItem>(Garden::kPickup)->IsActive());
  // Input stays held from the solve to the clip's end.
  bool free_meanwhile = false;
  FramesUntil([&] {
    free_meanwhile = free_meanwhile || Blocks() == 0;
    return !PlayingNamed(Garden::kChest, Garden::kChestClip);
  });
  EXPECT_FALSE(free_meanwhile);
  FramesUntil([&] { return Of<PuzzleItem>(Garden::kPickup)->IsActive(); });
  EXPECT_TRUE(Of<PuzzleItem>(Garden::kLockHandle)->IsDisabled());
  EXPECT_FALSE(GardenHint(Garden::kLockHint));
  EXPECT_TRUE(Checkpointed(Garden::kRevealCheckpoint));
  EXPECT_TRUE(RecordedOn(Named(Garden::kChest), Garden::kChestClip));
  Step(2);
  EXPECT_EQ(Blocks(), 0);

  // B: the pickup's message.
  TakePickup(Garden::kPickup);
  EXPECT_TRUE(face->IsLocked());
  EXPECT_TRUE(GardenHint(Garden::kPickupHint));
  EXPECT_TRUE(Checkpointed(Garden::kPickupCheckpoint));
  // D: the seed pickup's.
  TakePickup(Garden::kSeedPickup);
  EXPECT_TRUE(GardenHint(Garden::kSeedHint));
  EXPECT_TRUE(Checkpointed(Garden::kSeedCheckpoint));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(GardenRunTest, TheRewardsMessageLeavesTheGardenThroughTheExitCutscene) {
  BuildGarden();
  std::vector<std::string> unlocked;
  auto heard = controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs& args) { unlocked.push_back(args.Name); });
  goggles_->Activate(false);
  Of<PuzzleItem>(Garden::kReward)->SetState(PuzzleItem::kActive);
  TakePickup(Garden::kReward);
  // The garden marks itself finished, as every area does on its way out.
  EXPECT_EQ(unlocked, std::vector<std::string>{garden::kGardenScene});
  EXPECT_FALSE(goggles_->IsActive()) << "the eyepiece off";
  auto* cutscene = Of<engine::Cutscene>(Garden::kExitCutscene);
  EXPECT_TRUE(cutscene->IsPlaying());
  EXPECT_FALSE(events_->HasFired(Garden::kLeftEvent)) << "only after the cutscene";
  ASSERT_LT(FramesUntil([&] { return events_->HasFired(Garden::kLeftEvent); }), 600);
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without the controller's component the HUD call, the unlock and the exit are skipped; the
// eyepiece still goes off, the cutscene plays and the event goes out.
TEST_F(GardenRunTest, WithoutTheControllersComponentTheEventStillGoesOut) {
  // The graphs find a bare object under the controller's name.
  before_start_ = [this] {
    controller_->GetGameObject()->SetName("GameController");
    engine::GameObject::CreateIn(game_scene_, garden::kControllerObject);
  };
  BuildGarden();
  int unlocks = 0;
  auto heard = controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs&) { ++unlocks; });
  goggles_->Activate(false);
  Of<PuzzleItem>(Garden::kReward)->SetState(PuzzleItem::kActive);
  TakePickup(Garden::kReward);
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_TRUE(Of<engine::Cutscene>(Garden::kExitCutscene)->IsPlaying());
  ASSERT_LT(FramesUntil([&] { return events_->HasFired(Garden::kLeftEvent); }), 600);
  // Each of the three controller calls says that it was skipped.
  EXPECT_EQ(Errors(), 3) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "step 'M003' finds no CindralController on 'CindralController'"))
      << Logged().Dump();
}

// The garden from its first placement to leaving it: the back wall, the fountain, the columns'
// end (their shortcut), the scrying bowl, the area graph's own sequences and the exit, each
// stage ending with input free and nothing logged as an error.
TEST_F(GardenRunTest, TheGardenPlaysFromTheFirstPlacementToTheExit) {
  BuildGarden();
  ExpectNoMissingNames();
  // No nested graph raises its external output, so the host's four log steps never run.
  int external_raised = 0;
  std::vector<engine::Subscription> heard;
  for (engine::ScriptGraph* nested : std::vector<engine::ScriptGraph*>{
           &garden_->fountain, &garden_->columns, &garden_->bowl, &garden_->back_wall})
    heard.push_back(nested->ExternalOutputEvent("External_1")
                        ->Add([&](engine::Object*, const engine::EventArgs&) { ++external_raised; }));
  auto stage_done = [&](const char* stage) {
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0) << stage;
    EXPECT_EQ(Errors(), 0) << stage << Logged().Dump();
  };
  auto wall = [&](int o) { return Wall<PuzzleItem>(o); };
  auto spring = [&](int o) { return Spring<PuzzleItem>(o); };

  // The back wall: the placement, both pickups, the solve to checkpoint 3.
  DropOn(kBackWallItem, Wall(15)->Name());
  ASSERT_LT(Until([&] { return wall(11)->IsActive(); }), 600);
  stage_done("back wall placed");
  TakePickup(Wall(18)->Name());
  TakePickup(Wall(11)->Name());
  ASSERT_LT(Until([&] { return wall(7)->IsActive(); }), 120);
  stage_done("back wall pickups");
  wall(7)->ItemSolved();
  ASSERT_LT(FramesUntil([&] { return Checkpointed(GAR_BackWall::kCheckpoints[3]); }, nullptr,
                        3600),
            3600);
  stage_done("back wall solved");
  ASSERT_FALSE(HudCalls().empty());
  EXPECT_TRUE(HudCalls().back()) << "the HUD back after the back wall";

  // The fountain: the placement, the six path steps, the path's solve, the second item and
  // the pickup.
  DropOn(kFountainItem, Spring(5)->Name());
  ASSERT_LT(Until([&] { return Checkpointed(GAR_Fountain::kCheckpoints[1]); }), 600);
  stage_done("fountain placed");
  for (int p = 1; p <= 6; ++p) {
    auto* touch = Spring<TouchInterface>(GAR_Fountain::PieceOfStep(p));
    touch->TouchEnded.Invoke(touch, {});
  }
  spring(1)->ItemSolved();
  ASSERT_LT(Until([&] { return Checkpointed(GAR_Fountain::kCheckpoints[2]); }), 2400);
  stage_done("fountain path");
  spring(17)->ItemSolved();
  ASSERT_LT(Until([&] { return spring(28)->IsActive(); }), 600);
  stage_done("fountain second item");
  TakePickup(Spring(28)->Name());
  EXPECT_TRUE(Checkpointed(GAR_Fountain::kCheckpoints[3]));
  stage_done("fountain pickup");
  EXPECT_TRUE(HudCalls().back()) << "the HUD back after the fountain";

  // The columns' end, then the bowl.
  Command(GAR_Columns::kCommandFinish);
  ASSERT_LT(Until([&] { return Of<PuzzleItem>(GAR_ScryingBowl::kSecondItem)->IsActive(); }), 2400);
  stage_done("columns");
  Of<Face>(GAR_ScryingBowl::kBowlFace)->Focus();
  Of<PuzzleItem>(GAR_ScryingBowl::kFirstItem)->ItemSolved();
  Of<PuzzleItem>(GAR_ScryingBowl::kSecondItem)->ItemSolved();
  ASSERT_LT(Until([&] { return Of<PuzzleItem>(Garden::kReward)->IsActive(); }), 2400);
  EXPECT_TRUE(ShownNamed(Garden::kReward));
  stage_done("bowl");

  // The area graph: the lock, both pickups, then the reward and the exit.
  TapNamed(Garden::kLock);
  ASSERT_LT(Until([&] { return Of<PuzzleItem>(Garden::kPickup)->IsActive(); }), 600);
  stage_done("lock");
  TakePickup(Garden::kPickup);
  TakePickup(Garden::kSeedPickup);
  EXPECT_TRUE(Checkpointed(Garden::kPickupCheckpoint));
  EXPECT_TRUE(Checkpointed(Garden::kSeedCheckpoint));
  stage_done("pickups");
  TakePickup(Garden::kReward);
  ASSERT_LT(Until([&] { return events_->HasFired(Garden::kLeftEvent); }), 600);
  EXPECT_FALSE(HudCalls().back()) << "hidden for the exit";
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_EQ(external_raised, 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved at one of the area graph's checkpoints, restored in a fresh World: what its nodes wrote
// comes back (the lock and its handle off, the pickup open, the face, the hints), nothing
// replays, and the rest plays on to the exit: each later sequence saves its checkpoint and the
// reward's message leaves the garden with its event.
TEST_F(GardenRunTest, SavedMidWayAndRestoredInAFreshWorldTheAreasSequencesPlayOnToTheExit) {
  struct Case {
    const char* after;
    bool pickup_taken;  // the first pickup's sequence before the save
  };
  for (const Case& c : {Case{"the reveal", false}, Case{"the first pickup", true}}) {
    SCOPED_TRACE(c.after);
    if (garden_ != nullptr) Again();
    BuildGarden();
    Of<Face>(Garden::kFace)->Lock();
    TapNamed(Garden::kLock);
    ASSERT_LT(Until([&] { return Checkpointed(Garden::kRevealCheckpoint); }), 600);
    StepThroughBlocks();
    if (c.pickup_taken) TakePickup(Garden::kPickup);
    const bool face_locked = Of<Face>(Garden::kFace)->IsLocked();
    EXPECT_EQ(face_locked, c.pickup_taken);
    const std::string saved = SavedGameScene();

    Again();
    BuildGarden(saved);
    EXPECT_TRUE(Of<PuzzleItem>(Garden::kLock)->IsDisabled());
    EXPECT_TRUE(Of<PuzzleItem>(Garden::kLockHandle)->IsDisabled());
    EXPECT_EQ(Of<Face>(Garden::kFace)->IsLocked(), face_locked);
    EXPECT_TRUE(RecordedOn(Named(Garden::kChest), Garden::kChestClip));
    EXPECT_FALSE(GardenHint(Garden::kLockHint));
    EXPECT_EQ(GardenHint(Garden::kPickupHint), c.pickup_taken);
    EXPECT_EQ(inventory_->IsHeld(Garden::kPickup), c.pickup_taken);
    StepSeconds(2.0f);
    EXPECT_FALSE(PlayingNamed(Garden::kChest, Garden::kChestClip)) << "nothing replays";
    EXPECT_EQ(Blocks(), 0);

    if (!c.pickup_taken) {
      TakePickup(Garden::kPickup);
      EXPECT_TRUE(Of<Face>(Garden::kFace)->IsLocked());
      EXPECT_TRUE(GardenHint(Garden::kPickupHint));
      EXPECT_TRUE(Checkpointed(Garden::kPickupCheckpoint));
    }
    TakePickup(Garden::kSeedPickup);
    EXPECT_TRUE(GardenHint(Garden::kSeedHint));
    EXPECT_TRUE(Checkpointed(Garden::kSeedCheckpoint));
    // As the bowl's flash leaves it.
    Of<PuzzleItem>(Garden::kReward)->SetState(PuzzleItem::kActive);
    goggles_->Activate(false);
    TakePickup(Garden::kReward);
    EXPECT_FALSE(goggles_->IsActive());
    ASSERT_LT(Until([&] { return events_->HasFired(Garden::kLeftEvent); }), 600);
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

}  // namespace
}  // namespace cindral::levels
