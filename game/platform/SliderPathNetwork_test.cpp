// The sliding-tile pieces on their board, dragged by real fingers: the move towards the free
// point, the take-over past halfway, the glide at a fixed step per frame, and the grid.
#include "game/platform/SliderPathNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// A 2 x 2 board lying flat at y = -1 below the camera: columns grow towards -x, rows towards
// +z. Tiles stand on (0,0), (1,0) and (0,1); (1,1) is free.
class SlidingTilesTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Board", PuzzleItem::kActive);
    MakeGameScene();
    board_ = MakeItem<PuzzleItemSlidingTiles>("Board", {0, 5, 20});
    GameObject* origin = GameObject::CreateIn(game_scene_, "GridOrigin");
    origin->GetTransform()->SetPosition({0.5f, -1, 5});
    origin->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    GameObject* far = GameObject::Create("GridFar", origin->GetTransform());
    far->GetTransform()->SetLocalPosition({-1, 1, 0});
    board_->SetGrid(origin->GetTransform(), far->GetTransform(), 2, 2);
    a_ = MakeTile("A", {0.5f, -1, 5});
    b_ = MakeTile("B", {-0.45f, -1, 5.05f});  // placed on its nearest point
    c_ = MakeTile("C", {0.5f, -1, 6});
    board_->SetTiles({a_, b_, c_});
    ColumnRowSolve solve;
    solve.column = 1;
    solve.row = 1;
    solve.solve_tile = b_;
    board_->SetSolution({solve});
    Step();
  }

  SliderPathNetwork* MakeTile(const std::string& name, const Vector3& at) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    object->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    object->AddComponent<TouchInterface>();
    object->AddComponent<engine::AudioSource>();
    auto* tile = object->AddComponent<SliderPathNetwork>();
    tile->SetSteps(1, 1, 1, 1);
    tile->SetClips(&slide_, &settle_);
    return tile;
  }

  // A finger on the tile's front face at its floor, carried by `offset` along the floor.
  void DragTile(SliderPathNetwork* tile, const Vector3& offset, int steps = 20) {
    Vector3 from = tile->GetTransform()->Position() + Vector3(0, 0, -0.4f);
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= steps; ++i) {
      Touches().TouchMove(0, ScreenOf(from + offset * (static_cast<float>(i) / steps)));
      Step();
    }
  }
  void Release() {
    Touches().TouchUp(0);
    Step();
  }

  Vector3 At(const SliderPathNetwork* tile) const { return tile->GetTransform()->Position(); }

  engine::AudioClip slide_{"Slide", 5.0f};
  engine::AudioClip settle_{"Settle", 1.0f};
  PuzzleItemSlidingTiles* board_ = nullptr;
  SliderPathNetwork* a_ = nullptr;
  SliderPathNetwork* b_ = nullptr;
  SliderPathNetwork* c_ = nullptr;
};

TEST_F(SlidingTilesTest, TheBoardBuildsItsPointsLinksThemAndSnapsEachTileToItsNearest) {
  EXPECT_NEAR(board_->ColumnSpacing(), -1.0f, 1e-5f);
  EXPECT_NEAR(board_->RowSpacing(), 1.0f, 1e-5f);
  ASSERT_EQ(board_->Points().size(), 4u);
  SliderPathPoint* p10 = board_->PointAt(1, 0);
  EXPECT_EQ(board_->Points()[1].Get(), p10);
  EXPECT_NEAR((p10->GetTransform()->Position() - Vector3(-0.5f, -1, 5)).Magnitude(), 0, 1e-5f);
  EXPECT_EQ(p10->Neighbour(SliderPathPoint::kRowBack), nullptr);
  EXPECT_EQ(p10->Neighbour(SliderPathPoint::kRowOn), board_->PointAt(1, 1));
  EXPECT_EQ(p10->Neighbour(SliderPathPoint::kColumnBack), board_->PointAt(0, 0));
  EXPECT_EQ(p10->Neighbour(SliderPathPoint::kColumnOn), nullptr);
  EXPECT_EQ(b_->CurrentPoint(), p10);
  EXPECT_EQ(p10->Network(), b_);
  EXPECT_NEAR((At(b_) - Vector3(-0.5f, -1, 5)).Magnitude(), 0, 1e-5f);
  EXPECT_EQ(board_->PointAt(1, 1)->Network(), nullptr);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, "SlidingTiles"));
}

TEST_F(SlidingTilesTest, DraggedPastHalfwayATileTakesTheFreePointThenSettlesAFixedStepAFrame) {
  DragTile(b_, {0, 0, 0.65f});
  EXPECT_EQ(b_->State(), SliderPathNetwork::kDragging);
  EXPECT_EQ(b_->CurrentPoint(), board_->PointAt(1, 1));
  EXPECT_EQ(board_->PointAt(1, 0)->Network(), nullptr);  // the point it left is free
  EXPECT_NEAR(At(b_).z, 5.65f, 0.01f);
  EXPECT_NEAR(At(b_).x, -0.5f, 1e-4f);
  EXPECT_TRUE(b_->Source()->IsPlaying());
  const int clicks_before = ClipPlays(settle_);
  // Released 0.35 short of its point: 0.1 a frame from the release on, four frames, one click.
  Touches().TouchUp(0);
  int frames = 0;
  float z = At(b_).z;
  do {
    Step();
    ++frames;
    float now = At(b_).z;
    EXPECT_NEAR(now - z, std::min(0.1f, 6.0f - z), 1e-4f) << "frame " << frames;
    z = now;
  } while (b_->State() != SliderPathNetwork::kIdle && frames < 20);
  EXPECT_EQ(frames, 4);
  EXPECT_FALSE(b_->Source()->IsPlaying());
  EXPECT_TRUE(board_->IsSolved());
  EXPECT_NEAR((At(b_) - Vector3(-0.5f, -1, 6)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(ClipPlays(settle_) - clicks_before, 1);
}

TEST_F(SlidingTilesTest, ALongDragStopsOneCellOnAndABackAndForthDragMovesNothing) {
  DragTile(b_, {0, 0, 2.0f});
  EXPECT_NEAR(At(b_).z, 6.0f, 0.01f);  // at most one cell spacing
  Release();
  StepUntil([&] { return b_->State() == SliderPathNetwork::kIdle; }, 60);
  EXPECT_TRUE(board_->IsSolved());

  // Now back half way and forth again: the point it started on is kept, nothing moved.
  board_->Unsolve();
  DragTile(b_, {0, 0, -0.3f});
  EXPECT_EQ(b_->CurrentPoint(), board_->PointAt(1, 1));
  Release();
  StepUntil([&] { return b_->State() == SliderPathNetwork::kIdle; }, 60);
  EXPECT_NEAR(At(b_).z, 6.0f, 1e-4f);
  EXPECT_FALSE(board_->IsSolved());
}

TEST_F(SlidingTilesTest, OnlyTheDominantAxisMovesAndOnlyTowardsTheFreePoint) {
  // Diagonal, mostly along the rows: only the row part is taken.
  DragTile(b_, {0.2f, 0, 0.3f});
  EXPECT_NEAR(At(b_).x, -0.5f, 1e-4f);
  EXPECT_GT(At(b_).z, 5.2f);
  Release();
  StepUntil([&] { return b_->State() == SliderPathNetwork::kIdle; }, 60);
  // Towards the occupied column neighbour: nothing moves.
  DragTile(b_, {0.6f, 0, 0});
  EXPECT_NEAR((At(b_) - Vector3(-0.5f, -1, 5)).Magnitude(), 0.0f, 1e-4f);
  Release();
}

TEST_F(SlidingTilesTest, WithoutAFreeReachablePointADragMovesNothingAndTheSlideStaysSilent) {
  // A at (0,0): its row-on neighbour holds C and its column-back neighbour holds B.
  DragTile(a_, {0, 0, 0.5f});
  EXPECT_NEAR((At(a_) - Vector3(0.5f, -1, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_EQ(a_->Source()->Volume(), 0.0f);
  Release();
  // Step counts of 0 leave only its own point reachable.
  b_->SetSteps(0, 0, 0, 0);
  b_->SetCurrentPoint(b_->CurrentPoint(), true);
  EXPECT_EQ(b_->ReachablePoints().size(), 1u);
  DragTile(b_, {0, 0, 0.7f});
  EXPECT_NEAR(At(b_).z, 5.0f, 1e-4f);
  Release();
}

TEST_F(SlidingTilesTest, AStepCountBeyondTheEdgeStopsAtTheEdge) {
  b_->SetSteps(5, 5, 5, 5);
  b_->SetCurrentPoint(b_->CurrentPoint(), true);
  // Own point, one row on, one column back: the grid ends there.
  EXPECT_EQ(b_->ReachablePoints().size(), 3u);
}

}  // namespace
}  // namespace cindral
