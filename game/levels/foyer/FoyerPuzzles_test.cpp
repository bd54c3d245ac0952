// The foyer's own puzzles by real touches: O8 tapped open, the rotators turned to their limits
// and the tilt's end switching the sliders' pull, and the twelve buttons pressed and released
// against their pairs' puzzles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels {
namespace {

class FoyerPuzzlesTest : public testing::FoyerAreaTest {
 protected:
  float Gravity(int o) const {
    auto* slider = Component<PuzzleItemSlider>(o);
    return slider != nullptr ? slider->GravityScale() : -1.0f;
  }
  void SetGravity(int o, float value) { Component<PuzzleItemSlider>(o)->SetGravityScale(value); }
  // The clip made longer, so that a drag's frames do not outlast it.
  void Lengthen(int o, int clip, float seconds) { AddClip(Find(o), Text(clip), seconds); }
  void WaitForClip(int o, int clip) {
    ASSERT_TRUE(StepUntil([&] { return !Playing(o, clip); }, 300)) << Name(o) << " " << Text(clip);
    Step();  // the graph's check sees the end a frame later
  }
};

// A tap solves O8: input is held at once, the clip starts 0.1 s later and holds it to its end,
// which makes the pickup behind it touchable and saves.
TEST_F(FoyerPuzzlesTest, O8OpensATenthOfASecondAfterItsSolveAndItsEndWakesThePickupAndSaves) {
  BuildFoyer();
  ItemOf(104)->SetState(PuzzleItem::kDisabled);
  engine::GameObject* o8 = Find(8);
  o8->GetTransform()->SetPosition(testing::kButtonAt);
  Touches().TouchDown(0, ScreenOf(testing::kButtonAt));
  Step();
  Touches().TouchUp(0);
  ASSERT_EQ(SecondsUntil([&] { return ItemOf(8)->IsSolved(); }, 0.1f), 1.0f / 60.0f);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_NEAR(SecondsUntil([&] { return Playing(8, 4); }), 0.1f, 0.02f);
  EXPECT_EQ(Blocks(), 1) << "the clip takes the hold over";
  int most = 0;
  while (Playing(8, 4)) {
    most = std::max(most, Blocks());
    EXPECT_EQ(Blocks(), 1);
    Step();
  }
  Step();
  EXPECT_EQ(StateOf(104), PuzzleItem::kActive);
  EXPECT_TRUE(Checkpointed(Text(6)));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Rotator 1 tilts the large object forward at its upper limit and back at its lower one, once
// per change of limit; each tilt's end, not the limit, switches the two sliders' pull over.
TEST_F(FoyerPuzzlesTest, RotatorOneTiltsOncePerLimitAndTheTiltsEndSwitchesTheSlidersPull) {
  BuildFoyer();
  Lengthen(19, 10, 1.0f);
  for (int o : {20, 21}) SetGravity(o, 0.5f);
  TurnRotator(18, -30.0f);
  EXPECT_FALSE(Playing(19, 10)) << "a lower limit first plays nothing";
  TurnRotator(18, 130.0f);
  ASSERT_TRUE(Component<PuzzleItemRotateBetweenPoints>(18)->AtUpperLimit());
  EXPECT_TRUE(Playing(19, 10));
  EXPECT_FALSE(PlayingBack(19, 10));
  EXPECT_EQ(Gravity(20), 0.5f) << "not at the limit";
  WaitForClip(19, 10);
  EXPECT_EQ(Gravity(20), 1.0f);
  EXPECT_EQ(Gravity(22), 0.0f);

  // Off the limit and onto it again: no second clip.
  TurnRotator(18, 60.0f);
  TurnRotator(18, 130.0f);
  EXPECT_FALSE(Playing(19, 10));
  TurnRotator(18, -40.0f);
  EXPECT_TRUE(PlayingBack(19, 10));
  WaitForClip(19, 10);
  EXPECT_EQ(Gravity(21), 1.0f);
  EXPECT_EQ(Gravity(23), 0.0f);
  TurnRotator(18, 130.0f);
  EXPECT_TRUE(Playing(19, 10)) << "raised again after a lower limit";
  WaitForClip(19, 10);
  EXPECT_EQ(Gravity(20), 1.0f);
  EXPECT_EQ(Gravity(21), 0.0f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The other two rotators play their clips on the same object, each stopping what plays there
// (the first clip holds input, so the second limit is reached without a finger); their ends
// lead nowhere.
TEST_F(FoyerPuzzlesTest, TheOtherRotatorsPlayTheirOwnClipsAndEachStopsTheClipBeforeIt) {
  BuildFoyer();
  Lengthen(142, 34, 1.0f);
  Lengthen(145, 35, 1.0f);
  for (int o : {20, 21}) SetGravity(o, 0.5f);
  TurnRotator(144, 130.0f);
  EXPECT_TRUE(Playing(142, 34));
  auto* third = Component<PuzzleItemRotateBetweenPoints>(146);
  third->HitUpperLimit.Invoke(third, {});
  EXPECT_TRUE(Playing(145, 35));
  EXPECT_FALSE(Playing(142, 34)) << "stopped by the next clip on the object";
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0) << "the stopped clip gave its hold back";
  TurnRotator(146, 130.0f);
  EXPECT_FALSE(Playing(145, 35)) << "already raised";
  TurnRotator(146, -40.0f);
  EXPECT_TRUE(PlayingBack(145, 35));
  StepThroughBlocks();
  TurnRotator(144, -40.0f);
  EXPECT_TRUE(PlayingBack(142, 34));
  StepThroughBlocks();
  Step(30);
  EXPECT_EQ(Gravity(20), 0.5f);
  EXPECT_EQ(Gravity(21), 0.5f);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A rotator raised before a save is still raised after it: lowering it in the restored game
// plays its clip back (rotator 1's end switching the sliders' pull), and raising it again
// plays forward once more.
TEST_F(FoyerPuzzlesTest, ARotatorRaisedBeforeASaveLowersAfterTheRestore) {
  struct Case {
    int rotator, target, clip;
    bool switches_sliders;
  };
  const Case cases[] = {{18, 19, 10, true}, {144, 142, 34, false}, {146, 145, 35, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.rotator));
    BuildFoyer();
    Lengthen(c.target, c.clip, 1.0f);
    TurnRotator(c.rotator, 130.0f);
    ASSERT_TRUE(Playing(c.target, c.clip));
    WaitForClip(c.target, c.clip);
    StepThroughBlocks();
    const std::string saved = SavedGameScene();
    Again();

    BuildFoyer(saved);
    Lengthen(c.target, c.clip, 1.0f);
    ASSERT_TRUE(Component<PuzzleItemRotateBetweenPoints>(c.rotator)->AtUpperLimit());
    for (int o : {20, 21, 22, 23}) SetGravity(o, 0.5f);
    TurnRotator(c.rotator, -40.0f);
    EXPECT_TRUE(PlayingBack(c.target, c.clip)) << "lowered, it tilts back";
    WaitForClip(c.target, c.clip);
    StepThroughBlocks();
    if (c.switches_sliders) {
      EXPECT_EQ(Gravity(21), 1.0f);
      EXPECT_EQ(Gravity(23), 0.0f);
    } else {
      EXPECT_EQ(Gravity(21), 0.5f);
    }
    TurnRotator(c.rotator, 130.0f);
    EXPECT_TRUE(Playing(c.target, c.clip)) << "and raised again, it tilts forward";
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// A slider without its component: the tilt's end switches the other one alone, quietly.
TEST_F(FoyerPuzzlesTest, ATiltEndWithoutTheSlidersComponentChangesNothingElse) {
  BuildFoyer(std::string(), [](LevelSkeleton& s) { s.WithoutComponent(Name(20)); });
  Lengthen(19, 10, 1.0f);
  SetGravity(22, 0.5f);
  TurnRotator(18, 130.0f);
  WaitForClip(19, 10);
  EXPECT_EQ(Component<PuzzleItemSlider>(20), nullptr);
  EXPECT_EQ(Gravity(22), 0.0f) << "the other slider is still switched";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each button: the press plays its clip on the button-animation object; the release plays it
// back ten times as fast unless the pair's puzzle is solved, read at that moment.
TEST_F(FoyerPuzzlesTest, EachButtonSpringsBackOnlyWhileItsPairsPuzzleIsUnsolved) {
  struct Button {
    int label, pressed_on, clip, released_on, puzzle;
  };
  const Button kButtons[] = {
      {55, 56, 16, 57, 139},
      {58, 59, 17, 60, 138},
      {156, 150, 36, 151, 153},
      {161, 157, 38, 159, 164},
      {162, 158, 39, 160, 163},
      {169, 168, 40, 165, 172},
      {170, 167, 41, 166, 171},
      {177, 176, 42, 173, 179},
      {178, 175, 43, 174, 180},
      {193, 187, 49, 190, 191},
      {194, 192, 50, 188, 189},
      // Last: its release with pair 2 solved runs stage 1, which takes pair 2's buttons away.
      {155, 152, 37, 149, 154},
  };
  BuildFoyer();
  for (const Button& b : kButtons) {
    SCOPED_TRACE(Name(b.label));
    ASSERT_FALSE(ItemOf(b.puzzle)->IsSolved());
    PressButton(b.label);
    EXPECT_TRUE(Playing(b.pressed_on, b.clip));
    EXPECT_FALSE(PlayingBack(b.pressed_on, b.clip));
    EXPECT_EQ(Blocks(), 0) << "button clips hold nothing";
    LiftFinger();
    EXPECT_TRUE(PlayingBack(b.released_on, b.clip)) << "springs back from the clip's end";
    Step(30);

    ItemOf(b.puzzle)->ItemSolved();
    PressButton(b.label);
    EXPECT_TRUE(Playing(b.pressed_on, b.clip));
    LiftFinger();
    EXPECT_FALSE(PlayingBack(b.released_on, b.clip)) << "stays down";
    Step(30);
    ItemOf(b.puzzle)->Unsolve();
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Two buttons' clips play together: no button clip stops the object's others.
TEST_F(FoyerPuzzlesTest, TwoButtonsClipsPlayTogetherOnTheOneObject) {
  BuildFoyer();
  Lengthen(57, 16, 2.0f);
  PushButton(55);
  ASSERT_TRUE(PlayingBack(57, 16));
  PressButton(58);
  EXPECT_TRUE(Playing(59, 17));
  EXPECT_TRUE(PlayingBack(57, 16)) << "still springing back";
  LiftFinger();
}

// A pair's puzzle that loses its component: the release uses the flag read last.
TEST_F(FoyerPuzzlesTest, APuzzleWithoutItsItemLeavesTheReleaseToTheFlagReadLast) {
  BuildFoyer();
  ItemOf(139)->ItemSolved();
  PushButton(55);
  ASSERT_TRUE(Flag("pairSolved1a"));
  Step(30);
  engine::Destroy(ItemOf(139));
  Step();
  ASSERT_EQ(ItemOf(139), nullptr);
  PushButton(55);
  EXPECT_FALSE(PlayingBack(57, 16)) << "still read as solved";
  EXPECT_TRUE(Flag("pairSolved1a"));
  EXPECT_GT(Errors(), 0) << "the read says the item is gone";
  EXPECT_EQ(ErrorsBesides(Name(139)), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
