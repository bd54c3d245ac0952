// The garden's area graph on the whole garden's skeleton: its own sequences by real taps,
// pickups and message dismissals, from the lock to the exit, with its nested graphs beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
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
  EXPECT_EQ(unlocked, std::vector<std::string>{Garden::kUnlockedArea});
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
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
