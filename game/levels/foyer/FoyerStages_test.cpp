// The foyer's three stages, each checked by a button's second listener as it is released: the
// puzzles they need, what each takes away and brings, the clips and the cutscene between, the
// checkpoints, and their guards (stage 1 takes its own buttons away, stage 2 runs again while
// both its puzzles stay solved, stage 3 has no guard).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/scenefx/lights/LightFlicker.h"

namespace cindral::levels {
namespace {

class FoyerStagesTest : public testing::FoyerAreaTest {
 protected:
  std::vector<int> States(std::initializer_list<int> objects) const {
    std::vector<int> out;
    for (int o : objects) out.push_back(StateOf(o));
    return out;
  }
  void SetStates(std::initializer_list<int> objects, int state) {
    for (int o : objects) ItemOf(o)->SetState(state);
  }
  // The hold of a stage: 0.5 s, then the clip on the large object, its end; the seconds input
  // was held without a gap.
  float HeldSeconds() {
    int frames = 0;
    while (Blocks() > 0 && frames < 600) {
      Step();
      ++frames;
    }
    return static_cast<float>(frames) / 60.0f;
  }
};

constexpr int kActive = PuzzleItem::kActive;
constexpr int kDisabled = PuzzleItem::kDisabled;

// Stage 1: pair 2's puzzle solved, its buttons go, the large object moves after 0.5 s, and at
// the clip's end rotator 1 and the next puzzle come on and the game saves. Pair 2's button is
// then out of play, so the stage cannot run again.
TEST_F(FoyerStagesTest, StageOneRunsOnceWhenPairTwosPuzzleIsSolvedAndTakesItsButtonsAway) {
  BuildFoyer();
  SetStates({137, 181}, kDisabled);
  PushButton(220);
  EXPECT_EQ(Blocks(), 0) << "unsolved: nothing";
  EXPECT_EQ(States({133, 135, 134, 136}), (std::vector<int>(4, kActive)));

  ItemOf(206)->ItemSolved();
  PushButton(220);
  EXPECT_TRUE(Flag("pair2PuzzleSolved"));
  EXPECT_EQ(States({133, 135, 134, 136}), (std::vector<int>(4, kDisabled)));
  EXPECT_EQ(Blocks(), 1);
  EXPECT_NEAR(SecondsUntil([&] { return Playing(128, 32); }), 0.5f, 0.05f);
  EXPECT_EQ(States({137, 181}), (std::vector<int>(2, kDisabled))) << "not before the clip's end";
  EXPECT_NEAR(HeldSeconds(), kClipSeconds, 0.05f);
  EXPECT_EQ(States({137, 181}), (std::vector<int>(2, kActive)));
  EXPECT_TRUE(Checkpointed(Text(51)));

  // The button's collider went with its state: a touch there reaches nothing.
  PushButton(220);
  EXPECT_FALSE(Playing(152, 37)) << "pair 2's own press clip does not play either";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Stage 2 needs pair 6's puzzle and then pair 1's, read only once the first is solved; it runs
// again on each release while both stay solved.
TEST_F(FoyerStagesTest, StageTwoNeedsBothPuzzlesReadsTheSecondOnlyAfterTheFirstAndRunsAgain) {
  BuildFoyer();
  SetStates({147, 148, 182}, kDisabled);
  ItemOf(209)->ItemSolved();
  PushButton(207);
  EXPECT_FALSE(Flag("pair6PuzzleSolved"));
  EXPECT_FALSE(Flag("pair1PuzzleSolved")) << "pair 1 is solved but was not read";
  EXPECT_EQ(Blocks(), 0);

  ItemOf(208)->ItemSolved();
  ItemOf(209)->Unsolve();
  PushButton(210);
  EXPECT_TRUE(Flag("pair6PuzzleSolved"));
  EXPECT_FALSE(Flag("pair1PuzzleSolved"));
  EXPECT_EQ(Blocks(), 0);

  ItemOf(209)->ItemSolved();
  PushButton(210);
  EXPECT_EQ(States({141, 200, 201}), (std::vector<int>(3, kDisabled)));
  EXPECT_NEAR(SecondsUntil([&] { return Playing(140, 33); }), 0.5f, 0.05f);
  EXPECT_NEAR(HeldSeconds(), kClipSeconds, 0.05f);
  EXPECT_EQ(States({147, 148, 182}), (std::vector<int>(3, kActive)));
  EXPECT_TRUE(Checkpointed(Text(52)));

  // Its own buttons stay: a second release while both are solved runs it again.
  SetStates({182}, kDisabled);
  PushButton(207);
  EXPECT_EQ(Blocks(), 1);
  EXPECT_NEAR(SecondsUntil([&] { return Playing(140, 33); }), 0.5f, 0.05f);
  HeldSeconds();
  EXPECT_EQ(StateOf(182), kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Stage 3, once the final puzzle is solved: after 0.5 s two objects come, two go, the cutscene
// starts and the lights stop flickering at once; the cutscene's end swaps pair 1 for the final
// pickup and the faces, and saves. Another release runs it again.
TEST_F(FoyerStagesTest, StageThreeRevealsStartsTheCutsceneAndItsEndSavesWithoutAGuard) {
  BuildFoyer();
  for (int o : {47, 68})
    Component<VisibilityController>(o)->SetVisibleForReason(false, VisibilityReason::kScript);
  SetStates({45}, kDisabled);
  Component<Face>(103)->Lock();
  PushButton(211);
  EXPECT_FALSE(Flag("finalPuzzleSolved"));
  EXPECT_EQ(Blocks(), 0) << "not solved: nothing";

  ItemOf(143)->ItemSolved();
  PushButton(212);
  EXPECT_EQ(Blocks(), 1);
  auto* cutscene = Component<engine::Cutscene>(69);
  EXPECT_NEAR(SecondsUntil([&] { return cutscene->IsPlaying(); }), 0.5f, 0.05f);
  EXPECT_TRUE(Visible(47));
  EXPECT_TRUE(Visible(68));
  EXPECT_FALSE(Visible(53));
  EXPECT_FALSE(Visible(54));
  for (int o : {223, 224, 225, 226})
    EXPECT_FALSE(Component<LightFlicker>(o)->Enabled()) << Name(o) << " as the cutscene starts";
  EXPECT_TRUE(controller_->IsCutscenePlaying());
  EXPECT_EQ(StateOf(45), kDisabled) << "not before the cutscene's end";

  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 120));
  EXPECT_EQ(States({25, 26}), (std::vector<int>(2, kDisabled)));
  EXPECT_EQ(StateOf(45), kActive);
  EXPECT_TRUE(Locked(24));
  EXPECT_FALSE(Locked(103));
  EXPECT_TRUE(Checkpointed(Text(8)));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(70));
  EXPECT_EQ(Blocks(), 0);

  PushButton(213);
  EXPECT_EQ(Blocks(), 1) << "no guard";
  EXPECT_NEAR(SecondsUntil([&] { return cutscene->IsPlaying(); }), 0.5f, 0.05f);
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 120));
  StepUntilIdleCamera();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
