// The foyer played from O8's opening to its last checkpoint by touches, drags, rotator turns,
// button presses, dismissals and the cube's targets, saved after the first flash's checkpoint and
// restored in a fresh World, where the run goes on without replaying what was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

class FoyerPlaythroughTest : public testing::FoyerAreaTest {
 protected:
  // A new game's start: the three story pickups wait to be made touchable and three objects
  // wait to be shown (a restored game gets them from its save).
  void NewGame() {
    BuildFoyer();
    for (int o : {104, 111, 121}) ItemOf(o)->SetState(PuzzleItem::kDisabled);
    for (int o : {12, 39, 113}) PreHide(o, VisibilityReason::kScript);
  }
  // A tap on O8 where it is put for it.
  void TapO8() {
    Find(8)->GetTransform()->SetPosition(testing::kButtonAt);
    Touches().TouchDown(0, ScreenOf(testing::kButtonAt));
    Step();
    Touches().TouchUp(0);
    Step();
  }
  void Settle() {
    StepThroughBlocks();
    StepUntilIdleCamera();
    ASSERT_EQ(Blocks(), 0);
  }
  void Take(int o) {
    ASSERT_EQ(StateOf(o), PuzzleItem::kActive) << Name(o) << " is not touchable yet";
    TakePickup(o);
  }
  void Target(bool first) {
    goggles_->Activate(false);  // the cube turns only with the eyepiece on
    auto* cube = Component<PuzzleItemSpinningCube>(11);
    (first ? cube->FirstTargetReached : cube->SecondTargetReached).Invoke(cube, {});
    // The flash itself holds nothing: past its cover before waiting for the blocks to go.
    StepSeconds(1.1f);
  }
  std::vector<std::string> RecordsOf(int o) const {
    std::vector<std::string> out;
    for (const AnimationPlaybackRecord& r : Component<AnimationSaver>(o)->Records())
      out.push_back(r.clip_name + (r.forward ? "+" : "-"));
    return out;
  }
  bool Recorded(int o, const std::string& play) const {
    const std::vector<std::string> plays = RecordsOf(o);
    return std::find(plays.begin(), plays.end(), play) != plays.end();
  }
  float X(int o) const { return Find(o)->GetTransform()->LocalPosition().x; }

  // From O8's opening to the first flash's checkpoint.
  void ToTheFirstFlash() {
    TapO8();
    ASSERT_TRUE(ItemOf(8)->IsSolved());
    Settle();
    EXPECT_EQ(StateOf(104), PuzzleItem::kActive);
    EXPECT_TRUE(Checkpointed(Text(6)));

    Take(105);
    EXPECT_EQ(StateOf(9), PuzzleItem::kActive);
    EXPECT_EQ(StateOf(28), PuzzleItem::kActive);
    EXPECT_TRUE(Checkpointed(Text(26)));

    Hold(Text(3), Text(1));
    DropOn(Text(3), testing::kFirstReceiverAt);
    Settle();
    EXPECT_EQ(StateOf(10), PuzzleItem::kActive) << "the cube";
    EXPECT_TRUE(Checkpointed(Text(5)));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(108));

    Target(false);
    Settle();
    EXPECT_FALSE(goggles_->IsActive());
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(214));
    EXPECT_TRUE(Visible(12));
    EXPECT_FALSE(Visible(27));
    EXPECT_EQ(StateOf(111), PuzzleItem::kActive);
    EXPECT_TRUE(Checkpointed(Text(18)));
  }

  // The rotator tilting the large object there and back, a button pair springing back until
  // its puzzle is solved, and the three stages in turn.
  void ThePuzzlesAndStages() {
    TurnRotator(18, -30.0f);
    TurnRotator(18, 130.0f);
    Settle();
    EXPECT_TRUE(Recorded(19, Text(10) + "+")) << "the tilt forward";
    EXPECT_EQ(Component<PuzzleItemSlider>(20)->GravityScale(), 1.0f);
    TurnRotator(18, -40.0f);
    Settle();
    EXPECT_TRUE(Recorded(19, Text(10) + "-")) << "and back";
    EXPECT_EQ(Component<PuzzleItemSlider>(21)->GravityScale(), 1.0f);

    PushButton(55);
    EXPECT_TRUE(PlayingBack(57, 16)) << "springs back";
    Step(30);
    ItemOf(139)->ItemSolved();
    PushButton(55);
    EXPECT_FALSE(PlayingBack(57, 16)) << "stays down";
    Step(30);

    ItemOf(206)->ItemSolved();
    PushButton(220);
    Settle();
    EXPECT_EQ(StateOf(133), PuzzleItem::kDisabled);
    EXPECT_TRUE(Checkpointed(Text(51)));
    ItemOf(208)->ItemSolved();
    ItemOf(209)->ItemSolved();
    PushButton(207);
    Settle();
    EXPECT_TRUE(Checkpointed(Text(52)));
    ItemOf(143)->ItemSolved();
    PushButton(211);
    ASSERT_TRUE(StepUntil([&] { return controller_->IsCutscenePlaying(); }, 120));
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
    Settle();
    EXPECT_EQ(StateOf(45), PuzzleItem::kActive) << "the final pickup";
    EXPECT_TRUE(Checkpointed(Text(8)));
  }

  // From the third pickup to the last checkpoint.
  void ToTheEnd() {
    Take(116);
    EXPECT_TRUE(Flag(Foyer::kFaceTextPending));
    Dismiss();  // the reveal's message
    EXPECT_EQ(Line(), Text(28));
    EXPECT_TRUE(Visible(113));
    EXPECT_FALSE(Visible(114));
    Settle();

    Target(true);
    Settle();
    EXPECT_FALSE(goggles_->IsActive());
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(215));
    EXPECT_EQ(StateOf(10), PuzzleItem::kDisabled) << "the first target took the cube out";
    EXPECT_TRUE(Checkpointed(Text(19)));

    Take(122);
    ASSERT_TRUE(StepUntil([&] { return controller_->IsCutscenePlaying(); }, 120));
    EXPECT_FALSE(Visible(39)) << "shown by the flash, hidden for the cutscene";
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
    EXPECT_TRUE(StepUntil([&] { return hud_buttons_->BlocksRaycasts(); }, 30))
        << "the HUD comes back with its show clip";
    Settle();
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(72));
    EXPECT_TRUE(hud_buttons_->BlocksRaycasts()) << "the HUD is back";
    EXPECT_EQ(StateOf(129), PuzzleItem::kActive);
    EXPECT_TRUE(Checkpointed(Text(29)));

    Hold(Text(2), Text(1));
    DropOn(Text(2), testing::kSecondReceiverAt);
    Settle();
    EXPECT_TRUE(Visible(106));
    EXPECT_EQ(StateOf(42), PuzzleItem::kDisabled);
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(119));
    EXPECT_TRUE(Checkpointed(Text(7)));

    ThePuzzlesAndStages();

    controller_->FocusOnFaceSimple(Find(184));
    Dismiss();
    Dismiss();
    Settle();
    EXPECT_EQ(Component<Face>(185)->ParentFace(), Component<Face>(229));
    EXPECT_EQ(controller_->CurrentFace(), Component<Face>(186));
    EXPECT_TRUE(Checkpointed(Text(48)));
    EXPECT_EQ(Blocks(), 0);
  }
};

TEST_F(FoyerPlaythroughTest, TheFoyerPlaysFromO8sOpeningToItsLastCheckpoint) {
  NewGame();
  ToTheFirstFlash();
  ToTheEnd();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the first flash's checkpoint: a fresh World brings back the poses, states and
// visibility, replays nothing, and the run goes on to the last checkpoint.
TEST_F(FoyerPlaythroughTest, ASaveAfterTheFirstFlashRestoresInAFreshWorldAndTheRunGoesOn) {
  NewGame();
  ToTheFirstFlash();
  const std::vector<std::string> animated = RecordsOf(86);
  ASSERT_EQ(X(8), 1.0f) << "O8 open";
  std::string saved = SavedGameScene();
  ASSERT_EQ(Errors(), 0) << Logged().Dump();

  Again();
  float unloaded = 1.0f;
  BuildFoyer(saved, nullptr, [&] { unloaded = X(8); });
  EXPECT_NE(unloaded, 1.0f) << "the pose comes from the save";
  EXPECT_FALSE(Visible(113)) << "still hidden";
  EXPECT_EQ(X(8), 1.0f) << "O8 still open";
  EXPECT_EQ(RecordsOf(86), animated);
  EXPECT_TRUE(ItemOf(8)->IsSolved());
  EXPECT_EQ(StateOf(29), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(10), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(13), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(111), PuzzleItem::kActive);
  EXPECT_TRUE(Visible(12));
  EXPECT_FALSE(Visible(27));
  EXPECT_FALSE(Visible(33));
  EXPECT_TRUE(Visible(109)) << "the first item in its receiver";
  for (int frame = 0; frame < 120; ++frame) {
    ASSERT_EQ(Blocks(), 0) << "frame " << frame;
    ASSERT_FALSE(Playing(86, 25) || Playing(8, 4) || Playing(16, 9)) << "frame " << frame;
    Step();
  }
  ToTheEnd();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
