// The workshop board: its reset button usable only after a tile has moved, and its reset that
// plays the board's animation out, pauses, puts the tiles back and plays the animation back.
#include "game/puzzles/families/PuzzleItemWorkshopTiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/physics/BoxCollider.h"
#include "game/puzzles/families/SlidingTilesTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class WorkshopTilesTest : public testing::SlidingTilesLayoutTest {
 protected:
  void SetUp() override {
    SlidingTilesLayoutTest::SetUp();
    board_ = Build<PuzzleItemWorkshopTiles>({"AB", "C."});
    animation_ = board_->GetGameObject()->AddComponent<engine::Animation>();
    animation_->AddClip(&clip_, "Open");
    board_->SetResetClip("Open");
    board_->SetResetDelay(0.5f);
    button_ = MakeResetButton();
    camera_receiver_ = MakeCameraReceiver();
    Step();
  }

  PuzzleItemWorkshopTiles* board_ = nullptr;
  engine::Animation* animation_ = nullptr;
  PuzzleItemButton* button_ = nullptr;
  TouchInterface* camera_receiver_ = nullptr;
  engine::AnimationClip clip_{"Open", 0.5f};
};

TEST_F(WorkshopTilesTest, TheResetButtonWorksOnlyAfterATileHasMoved) {
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  Tap(button_->GetTransform()->Position());
  EXPECT_FALSE(board_->IsResetting());
  EXPECT_FALSE(button_->IsPressed());

  Drag(tiles_['B'], {0, 0, 1});
  StepUntil([&] { return AllIdle(); }, 60);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"A.", "CB"}));
  EXPECT_EQ(button_->GetState(), PuzzleItem::kActive);
  EXPECT_TRUE(board_->IsSolved());  // no solution listed: the first move solves
}

TEST_F(WorkshopTilesTest, AResetPlaysOutPausesPutsTheTilesBackAndPlaysBack) {
  Drag(tiles_['B'], {0, 0, 1});
  StepUntil([&] { return AllIdle(); }, 60);
  Drag(tiles_['A'], {-1, 0, 0});
  StepUntil([&] { return AllIdle(); }, 60);
  ASSERT_EQ(Layout(), (std::vector<std::string>{".A", "CB"}));
  board_->SetResetCell(0, 1);
  Tap(button_->GetTransform()->Position());
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  ASSERT_TRUE(board_->IsResetting());
  // C leaves the reset cell first; then the sequence runs.
  StepUntil([&] { return board_->ResetPhase() == 1; }, 200);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"CA", ".B"}));

  // Out: the clip plays forwards from its start, and the tiles stay where they are.
  Step();
  engine::AnimationState* state = animation_->GetState("Open");
  EXPECT_TRUE(animation_->IsPlaying("Open"));
  EXPECT_FLOAT_EQ(state->Speed(), 1.0f);
  StepUntil([&] { return board_->ResetStage() == 2; }, 120);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"CA", ".B"}));
  // The pause: the tiles come back only once it has passed.
  int pause_frames = 0;
  while (board_->ResetStage() == 2 && pause_frames < 120) {
    EXPECT_EQ(Layout(), (std::vector<std::string>{"CA", ".B"}));
    Step();
    ++pause_frames;
  }
  EXPECT_NEAR(pause_frames, 31, 1);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"AB", "C."}));
  EXPECT_NEAR((tiles_['B']->GetTransform()->Position() - CellPosition(1, 0)).Magnitude(), 0.0f,
              1e-4f);
  // Back: the clip plays backwards from its end; the board is usable when it has stopped.
  Step();
  EXPECT_TRUE(animation_->IsPlaying("Open"));
  EXPECT_FLOAT_EQ(state->Speed(), -1.0f);
  EXPECT_TRUE(board_->IsResetting());
  EXPECT_FALSE(tiles_['A']->GetComponent<engine::BoxCollider>()->Enabled());
  StepUntil([&] { return !board_->IsResetting(); }, 120);
  EXPECT_FALSE(animation_->IsPlaying("Open"));
  EXPECT_EQ(board_->ResetStage(), 0);
  EXPECT_TRUE(tiles_['A']->GetComponent<engine::BoxCollider>()->Enabled());
  // The button waits for the next move.
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
}

TEST_F(WorkshopTilesTest, WithoutItsClipTheResetPutsTheTilesBackAtOnceAndSaysSo) {
  board_->SetResetClip("Missing");
  Drag(tiles_['B'], {0, 0, 1});
  StepUntil([&] { return AllIdle(); }, 60);
  board_->SetResetCell(0, 0);
  Tap(button_->GetTransform()->Position());
  StepUntil([&] { return !board_->IsResetting(); }, 400);
  EXPECT_FALSE(board_->IsResetting());
  EXPECT_EQ(Layout(), (std::vector<std::string>{"AB", "C."}));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no animation holding the reset clip"));
}

}  // namespace
}  // namespace cindral
