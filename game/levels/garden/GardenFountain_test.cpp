// The fountain in the garden: the placement by a real drop, the path steps by taps on the
// pieces, the path puzzle's two-branch solve, the second item and the pickup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"
#include "engine/vscript/MethodStepNode.h"
#include "game/levels/garden/GardenAreaTestSupport.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral::levels {
namespace {

using Spring_ = GAR_Fountain;

class GardenFountainTest : public testing::GardenAreaTest {
 protected:
  bool SpringShown(int o) const { return Spring<VisibilityController>(o)->IsVisible(); }
  bool SpringLocked(int o) const { return Spring<Face>(o)->IsLocked(); }
  bool SpringPlaying(int o, const char* clip) const {
    auto* animation = Spring<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  PuzzleItem* SpringItem(int o) const { return Spring<PuzzleItem>(o); }
  // A touch ending on a piece, as its touch receiver reports it (the piece's follower takes
  // the finger itself in the skeleton scene).
  void EndTouchOn(int o) {
    auto* touch = Spring<TouchInterface>(o);
    touch->TouchEnded.Invoke(touch, {});
    Step();
  }
  int Warnings() { return Logged().Count(engine::LogLevel::kWarning); }

  // A: the right item on the receiver, to its checkpoint.
  void Place() {
    for (int o : {18, 19, 20, 21}) Spring<PathSliderPoint>(o)->SetUseable(false);
    DropOn(kFountainItem, Spring(5)->Name());
    ASSERT_LT(Until([&] { return Checkpointed(Spring_::kCheckpoints[1]); }), 600);
    StepThroughBlocks();
  }
};

TEST_F(GardenFountainTest, ThePlacementMovesTheCameraThenRetiresTheReceiverAndOpensThePath) {
  BuildGarden();
  ExpectNoMissingNames();
  DropOn(kFountainItem, Spring(5)->Name());
  EXPECT_FALSE(inventory_->IsHeld(kFountainItem));
  EXPECT_TRUE(SpringShown(4));
  EXPECT_TRUE(SpringItem(5)->IsActive()) << "retired only after the camera move";
  EXPECT_GT(Blocks(), 0);
  ASSERT_LT(Until([&] { return SpringItem(5)->IsDisabled(); }), 600);
  EXPECT_EQ(controller_->CurrentFaceObject(), Spring(3));
  EXPECT_TRUE(SpringItem(22)->IsActive());
  EXPECT_TRUE(SpringItem(1)->IsActive());
  for (int o : {18, 19, 20, 21}) EXPECT_TRUE(Spring<PathSliderPoint>(o)->Useable()) << o;
  for (int o : {24, 25})
    EXPECT_FALSE(Spring<PuzzleItemRotateSegmentsWithLimits>(o)->LimitsEnabled()) << o;
  EXPECT_TRUE(SpringPlaying(23, Spring_::kSecondClip));
  EXPECT_FALSE(Checkpointed(Spring_::kCheckpoints[1])) << "when the clip has played";
  ASSERT_LT(Until([&] { return Checkpointed(Spring_::kCheckpoints[1]); }), 600);
  EXPECT_TRUE(RecordedOn(Spring(23), Spring_::kSecondClip));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(GardenFountainTest, AnotherItemOnTheReceiverLeadsNowhere) {
  DefineItem("GAR_Trowel");
  BuildGarden();
  DropOn("GAR_Trowel", Spring(5)->Name());
  EXPECT_EQ(garden_->fountain.VariableValue(Spring_::kDroppedItem)->AsString(), "GAR_Trowel");
  EXPECT_TRUE(inventory_->IsHeld("GAR_Trowel"));
  EXPECT_FALSE(SpringShown(4));
  EXPECT_TRUE(SpringItem(5)->IsActive());
  EXPECT_EQ(Blocks(), 0);
}

// Each touch's end hands its own piece's follower on; a piece without one is skipped with a warning
// that names the graph and the step, and the other pieces still work.
TEST_F(GardenFountainTest, EachPieceTapHandsItsOwnFollowerAndAPieceWithoutOneIsSkipped) {
  BuildGarden();
  engine::DestroyImmediate(Spring<PathFollower>(32));
  Step();
  for (int p = 1; p <= 6; ++p) {
    const int piece = Spring_::PieceOfStep(p);
    SCOPED_TRACE(piece);
    Logged().Clear();
    const std::string label = engine::NumberedLabel("P", p);
    auto* step = garden_->fountain.NodeAs<engine::MethodStepNode>(label);
    ASSERT_NE(step, nullptr);
    EndTouchOn(piece);
    EXPECT_TRUE(step->WasCalled());
    const bool bare = piece == 32;
    EXPECT_EQ(Warnings(), bare ? 1 : 0) << Logged().Dump();
    if (bare) {
      EXPECT_NE(Logged().Dump().find("Graph 'GAR_Fountain': step 'P004' finds no PathFollower"),
                std::string::npos)
          << Logged().Dump();
    }
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// B: the HUD goes 1 s after the solve; the first clip starts 2 s later while the camera makes
// its two moves; then faces, the second item, the six flips, the HUD back and checkpoint 2.
TEST_F(GardenFountainTest, ThePathSolvedRunsBothBranchesWithTheHudHiddenUntilTheEnd) {
  BuildGarden();
  Place();
  Spring<Face>(8)->Lock();
  const size_t hud_before = HudCalls().size();
  SpringItem(1)->ItemSolved();
  for (int o : {36, 37, 38}) EXPECT_TRUE(SpringItem(o)->IsDisabled()) << o;
  for (int o : {9, 10, 11}) EXPECT_TRUE(SpringShown(o)) << o;
  int frames = Until([&] { return HudCalls().size() > hud_before; });
  EXPECT_NEAR(Seconds(frames), 1.0f, 3 * kFrameTime);
  EXPECT_FALSE(HudCalls().back());
  const int clip_frames = Until([&] { return SpringPlaying(6, Spring_::kFirstClip); });
  EXPECT_NEAR(Seconds(clip_frames), 2.0f, 3 * kFrameTime);
  ASSERT_LT(Until([&] { return Checkpointed(Spring_::kCheckpoints[2]); }), 2400);
  EXPECT_FALSE(SpringLocked(8));
  EXPECT_TRUE(SpringLocked(16));
  EXPECT_TRUE(SpringLocked(3));
  EXPECT_TRUE(SpringItem(15)->IsActive());
  EXPECT_TRUE(SpringItem(17)->IsActive());
  for (int o : {9, 10, 11}) EXPECT_FALSE(SpringShown(o)) << "flipped back " << o;
  for (int o : {12, 13, 14}) EXPECT_FALSE(SpringShown(o)) << "flipped from shown " << o;
  ASSERT_GE(HudCalls().size(), hud_before + 2);
  EXPECT_TRUE(HudCalls().back());
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);

  // C: the second item: 0.5 s, the HUD hidden, faces, the camera, the pickup, the HUD back.
  Spring<Face>(27)->Lock();
  Spring<Face>(26)->Unlock();
  TapNamed(Spring(17)->Name());
  ASSERT_TRUE(SpringItem(17)->IsSolved());
  ASSERT_LT(Until([&] { return SpringItem(28)->IsActive(); }), 600);
  EXPECT_TRUE(SpringLocked(26));
  EXPECT_EQ(controller_->CurrentFaceObject(), Spring(27));
  const std::vector<bool> tail(HudCalls().end() - 2, HudCalls().end());
  EXPECT_EQ(tail, (std::vector<bool>{false, true}));
  StepThroughBlocks();

  // D: the pickup: the hint, the face locked again, the clip, checkpoint 3 at once.
  Spring<Face>(27)->Unlock();
  TakePickup(Spring(28)->Name());
  EXPECT_TRUE(SceneHint(Spring_::ObjectName(29)));
  EXPECT_TRUE(SpringLocked(27));
  EXPECT_TRUE(Checkpointed(Spring_::kCheckpoints[3]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A camera move whose face is missing never ends: sequence B stops there with the HUD hidden.
// Level data must hold every face; the name check of the other tests makes sure of it.
TEST_F(GardenFountainTest, WithoutItsFaceTheSolvesCameraMoveNeverEndsAndTheHudStaysHidden) {
  left_out_ = {Spring_::ObjectName(7)};
  BuildGarden();
  Place();
  const size_t hud_before = HudCalls().size();
  SpringItem(1)->ItemSolved();
  StepSeconds(8.0f);
  ASSERT_EQ(HudCalls().size(), hud_before + 1);
  EXPECT_FALSE(HudCalls().back());
  EXPECT_FALSE(SpringItem(17)->IsActive());
  EXPECT_FALSE(Checkpointed(Spring_::kCheckpoints[2]));
}

// Saved after the path's solve, restored in a fresh World: what the nodes wrote comes back
// (the receiver retired, the placed object, the faces, the second item active, the flipped
// objects), nothing replays, and the second item and the pickup still play to checkpoint 3.
TEST_F(GardenFountainTest, SolvedThenRestoredInAFreshWorldTheSecondItemAndPickupStillRun) {
  BuildGarden();
  Place();
  SpringItem(1)->ItemSolved();
  ASSERT_LT(Until([&] { return Checkpointed(Spring_::kCheckpoints[2]); }), 2400);
  StepThroughBlocks();
  const std::string saved = SavedGameScene();

  Again();
  BuildGarden(saved);
  EXPECT_TRUE(SpringItem(5)->IsDisabled());
  EXPECT_TRUE(SpringShown(4));
  EXPECT_TRUE(SpringItem(17)->IsActive());
  EXPECT_TRUE(SpringLocked(16));
  for (int o : {9, 10, 11, 12, 13, 14}) EXPECT_FALSE(SpringShown(o)) << o;
  const size_t hud_before = HudCalls().size();
  StepSeconds(4.0f);
  EXPECT_EQ(HudCalls().size(), hud_before) << "nothing replays";

  TapNamed(Spring(17)->Name());
  ASSERT_TRUE(SpringItem(17)->IsSolved());
  ASSERT_LT(Until([&] { return SpringItem(28)->IsActive(); }), 600);
  EXPECT_EQ(controller_->CurrentFaceObject(), Spring(27));
  StepThroughBlocks();
  Spring<Face>(27)->Unlock();
  TakePickup(Spring(28)->Name());
  EXPECT_TRUE(Checkpointed(Spring_::kCheckpoints[3]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
