// The sliding-tile board's grid: the order and links of its points, the placing of tiles on
// their nearest point, a board without its grid ends, the hand-over of touches to the tile
// under the finger, and the reset that empties a cell one settled tile move at a time.
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/SlidingTilesTestSupport.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;
using testing::SlidingTilesLayoutTest;

// The far end is a child of the origin, so the local position a test gives it is the very vector
// that BuildGrid projects onto the axes.
class SlidingTilesBoardTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Board", PuzzleItem::kActive);
    MakeGameScene();
    board_ = MakeItem<PuzzleItemSlidingTiles>("Board", {0, 5, 20});
    origin_ = GameObject::CreateIn(game_scene_, "Origin")->GetTransform();
    far_ = GameObject::Create("Far", origin_)->GetTransform();
  }

  // Adds no collider itself, as the tests on this fixture look at placement and links and send no
  // touches.
  SliderPathNetwork* Tile(const std::string& name, const Vector3& at) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<SliderPathNetwork>();
  }

  PuzzleItemSlidingTiles* board_ = nullptr;
  engine::Transform* origin_ = nullptr;
  engine::Transform* far_ = nullptr;
};

TEST_F(SlidingTilesBoardTest, ThreeByTwoPointsComeRowByRowWithTheirFourNeighbours) {
  far_->SetLocalPosition({4, 2, 0});
  board_->SetGrid(origin_, far_, 3, 2);
  // The board's Start runs in this step, so the grid, and the tiles where there are any, must be
  // set before it.
  Step();
  ASSERT_EQ(board_->Points().size(), 6u);
  // Two gaps share a width of 4 and one gap takes the height of 2, so both spacings come to 2
  // although the counts differ.
  EXPECT_FLOAT_EQ(board_->ColumnSpacing(), 2.0f);
  EXPECT_FLOAT_EQ(board_->RowSpacing(), 2.0f);
  const char* names[] = {"Point_0_0", "Point_1_0", "Point_2_0",
                         "Point_0_1", "Point_1_1", "Point_2_1"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(board_->Points()[i]->GetGameObject()->Name(), names[i]);
  SliderPathPoint* p = board_->PointAt(1, 1);
  // Row-major order puts column 1, row 1 at index 1 + 1 * 3 = 4.
  EXPECT_EQ(board_->Points()[4].Get(), p);
  EXPECT_EQ(p->Neighbour(SliderPathPoint::kRowBack), board_->PointAt(1, 0));
  EXPECT_EQ(p->Neighbour(SliderPathPoint::kRowOn), nullptr);
  EXPECT_EQ(p->Neighbour(SliderPathPoint::kColumnBack), board_->PointAt(0, 1));
  EXPECT_EQ(p->Neighbour(SliderPathPoint::kColumnOn), board_->PointAt(2, 1));
  EXPECT_EQ(board_->PointAt(3, 0), nullptr);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, "link back"));
}

TEST_F(SlidingTilesBoardTest, ATileHalfwayBetweenTwoPointsTakesTheEarlierAndAnEmptySolutionSolves) {
  far_->SetLocalPosition({2, 2, 0});
  board_->SetGrid(origin_, far_, 2, 2);
  // At x = 1 the tile is equally far from the points at x = 0 and x = 2. The search replaces its
  // choice only for a smaller distance, so Point_0_0 stays chosen.
  SliderPathNetwork* tile = Tile("Tile", {1, 0, 0});
  board_->SetTiles({tile});
  Step();
  EXPECT_EQ(tile->CurrentPoint(), board_->PointAt(0, 0));
  EXPECT_NEAR(tile->GetTransform()->Position().x, 0.0f, 1e-5f);
  // The empty solution is already met here, but placing the tiles does not test it; the call to
  // OnTileMoved below does.
  EXPECT_FALSE(board_->IsSolved());
  board_->OnTileMoved();
  EXPECT_TRUE(board_->IsSolved());
}

TEST_F(SlidingTilesBoardTest, WithoutItsFarCornerOrWithOneRowTheBoardSaysSoAndBuildsNothing) {
  // The columns and rows are valid here, so the missing corner alone must stop the build.
  board_->SetGrid(origin_, nullptr, 2, 2);
  Step();
  EXPECT_TRUE(board_->IsMisconfigured());
  EXPECT_TRUE(board_->Points().empty());
  auto* flat = MakeItem<PuzzleItemSlidingTiles>("Board", {0, 8, 20});
  far_->SetLocalPosition({2, 2, 0});
  // One row would leave rows_ - 1 = 0 as the divisor of the row spacing, so the board has to
  // refuse it before computing anything.
  flat->SetGrid(origin_, far_, 2, 1);
  Step();
  EXPECT_TRUE(flat->IsMisconfigured());
  EXPECT_TRUE(flat->Points().empty());
}

TEST_F(SlidingTilesBoardTest, EveryCellOfAThreeByTwoBoardLinksItsNeighboursInSlotOrder) {
  far_->SetLocalPosition({2, 1, 0});
  board_->SetGrid(origin_, far_, 3, 2);
  Step();
  // Per cell in creation order: previous row, next row, previous column, next column, as the
  // index of the neighbour (-1 at an edge).
  struct Row {
    int column, row, index;
    int links[4];
  };
  // An index is column + row * 3. Cell (1, 1) has index 4: the previous row gives 4 - 3 = 1, there
  // is no next row, and the columns beside it give 3 and 5. The order of the links is also the
  // order in which the reset search tries neighbours, so changing it changes which tile moves
  // first.
  const Row table[] = {
      {0, 0, 0, {-1, 3, -1, 1}}, {1, 0, 1, {-1, 4, 0, 2}}, {2, 0, 2, {-1, 5, 1, -1}},
      {0, 1, 3, {0, -1, -1, 4}}, {1, 1, 4, {1, -1, 3, 5}}, {2, 1, 5, {2, -1, 4, -1}},
  };
  ASSERT_EQ(board_->Points().size(), 6u);
  for (const Row& row : table) {
    SliderPathPoint* cell = board_->PointAt(row.column, row.row);
    ASSERT_EQ(cell, board_->Points()[static_cast<size_t>(row.index)].Get());
    // The corner (2, 1) spread over two column gaps and one row gap gives a spacing of 1, so each
    // cell's position equals its column and row.
    EXPECT_NEAR((cell->GetTransform()->Position() -
                 Vector3(static_cast<float>(row.column), static_cast<float>(row.row), 0))
                    .Magnitude(),
                0.0f, 1e-5f);
    for (int slot = 0; slot < 4; ++slot) {
      SliderPathPoint* expected =
          row.links[slot] < 0 ? nullptr
                              : board_->Points()[static_cast<size_t>(row.links[slot])].Get();
      EXPECT_EQ(cell->Neighbour(slot), expected) << "cell " << row.index << " slot " << slot;
    }
  }
}

TEST_F(SlidingTilesBoardTest, ABoardBelowTwoColumnsOrRowsBuildsNothingAndStaysInert) {
  struct Case {
    int columns, rows;
  };
  // Covers each dimension too small on its own, both at zero, and a negative count.
  for (Case c : {Case{1, 3}, Case{3, 1}, Case{0, 0}, Case{-1, 2}}) {
    auto* board = MakeItem<PuzzleItemSlidingTiles>("Board", {0, 8, 20});
    far_->SetLocalPosition({2, 2, 0});
    board->SetGrid(origin_, far_, c.columns, c.rows);
    SliderPathNetwork* tile = Tile("Tile", {0, 0, 0});
    board->SetTiles({tile});
    Step();
    EXPECT_TRUE(board->IsMisconfigured()) << c.columns << " x " << c.rows;
    EXPECT_TRUE(board->Points().empty());
    // Start ends before the tiles are placed, so even a tile standing right at the origin gets no
    // point.
    EXPECT_EQ(tile->CurrentPoint(), nullptr);
    // A reset asked of it moves nothing and ends.
    board->OnResetButtonReleased(nullptr, {});
    // With no points built, PointAt gives null for the reset cell, and ResetStep goes straight to
    // phase 1 without looking for a tile.
    Step(3);
    EXPECT_EQ(tile->State(), SliderPathNetwork::kIdle);
  }
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "at least two columns"));
}

TEST_F(SlidingTilesLayoutTest, TilesDraggedByFingersSolveTheBoardAndTheButtonResetsItInTwoSteps) {
  Build({"ABC", "DE."});
  TouchInterface* camera_receiver = MakeCameraReceiver();
  PuzzleItemButton* button = MakeResetButton();
  ColumnRowSolve e_right;
  e_right.column = 2;
  e_right.row = 1;
  e_right.solve_tile = tiles_['E'];
  ColumnRowSolve b_down;
  b_down.column = 1;
  b_down.row = 1;
  b_down.solve_tile = tiles_['B'];
  // Both entries have to hold at once. E must leave (1, 1) before B can enter it, so the order of
  // the two drags matters.
  board_->SetSolution({e_right, b_down});
  board_->SetResetCell(0, 1);
  Step();
  ASSERT_FALSE(board_->IsMisconfigured());

  // In this layout a step of -1 along world x is one column on, and +1 along z, used for B below,
  // is one row on.
  Drag(tiles_['E'], {-1, 0, 0});
  StepUntil([&] { return AllIdle(); }, 60);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"ABC", "D.E"}));
  // E is on its cell now, but B still stands at (1, 0), so only one of the two entries is met.
  EXPECT_FALSE(board_->IsSolved());
  Drag(tiles_['B'], {0, 0, 1});
  StepUntil([&] { return AllIdle(); }, 60);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"A.C", "DBE"}));
  EXPECT_TRUE(board_->IsSolved());
  // Both drags began on a tile, so neither touch was handed to the camera.
  EXPECT_EQ(camera_receiver->TouchCount(), 0);

  // The reset cell (0, 1) is two cells from the free one: A steps aside, then D.
  NoteAnchors();
  Tap(button->GetTransform()->Position());
  EXPECT_TRUE(board_->IsResetting());
  EXPECT_FALSE(tiles_['A']->GetComponent<engine::BoxCollider>()->Enabled());
  // A finger on a tile during the reset finds no tile and turns the view instead.
  Touches().TouchDown(0, ScreenOf(tiles_['C']->GetTransform()->Position()));
  Step();
  EXPECT_EQ(camera_receiver->TouchCount(), 1);
  EXPECT_EQ(tiles_['C']->State(), SliderPathNetwork::kIdle);
  Touches().TouchUp(0);
  // The free cell is (1, 0), and both A and B could step into it. A goes first because the search
  // from D tries the previous row before the next column. That frees (0, 0), and D moves up out of
  // the reset cell.
  EXPECT_EQ(RunReset(), "AD");
  EXPECT_EQ(Layout(), (std::vector<std::string>{"DAC", ".BE"}));
  EXPECT_NEAR((tiles_['D']->GetTransform()->Position() - CellPosition(0, 0)).Magnitude(), 0.0f,
              1e-4f);
  EXPECT_TRUE(tiles_['A']->GetComponent<engine::BoxCollider>()->Enabled());
  EXPECT_TRUE(board_->IsSolved());  // nothing here unsolves the board
}

TEST_F(SlidingTilesLayoutTest, ATouchGoesToTheFirstListedTileItHitsOrElseToTheCamera) {
  Build({"AB", ".."});
  TouchInterface* camera_receiver = MakeCameraReceiver();
  // With both tiles at the same spot distance cannot decide, so the result depends on list order
  // alone.
  Step();
  // B is moved over A after the start: both lie under the finger.
  tiles_['B']->GetTransform()->SetPosition(CellPosition(0, 0));
  Touches().TouchDown(0, ScreenOf(CellPosition(0, 0)));
  Step();
  EXPECT_EQ(tiles_['A']->GetComponent<TouchInterface>()->TouchCount(), 1);
  EXPECT_EQ(tiles_['B']->GetComponent<TouchInterface>()->TouchCount(), 0);
  EXPECT_EQ(tiles_['A']->State(), SliderPathNetwork::kDragging);
  Touches().TouchUp(0);
  Step();
  // No tile stands at (1, 1), so the ray hits no collider and the touch falls through to the
  // camera.
  Touches().TouchDown(0, ScreenOf(CellPosition(1, 1)));
  Step();
  EXPECT_EQ(camera_receiver->TouchCount(), 1);
  // The board passes each touch on in OnTouchStart and keeps none for itself.
  EXPECT_EQ(board_->GetComponent<TouchInterface>()->TouchCount(), 0);
  Touches().TouchUp(0);
  Step();
}

// Each case gives the layout before, the reset cell, the letters of the tiles in the order they
// move, and the layout after. A dot is a free cell.
TEST_F(SlidingTilesLayoutTest, AResetMovesTheNearestTilesUntilItsCellIsFree) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    int column, row;
    const char* moves;
    std::vector<std::string> after;
  };
  // In the corner case the free cell starts at (2, 2) and has to travel to (0, 0). H steps right,
  // G steps right, D steps down and A steps down, each filling the cell the one before it left. G
  // is chosen over E for the second move because it was queued earlier, through D. The full board
  // has no free cell at all, so nothing moves.
  const Case cases[] = {
      {"already empty", {"AB", "C."}, 1, 1, "", {"AB", "C."}},
      {"next to the empty cell", {"AB", "C."}, 1, 0, "B", {"A.", "CB"}},
      {"two away", {"AB", "C."}, 0, 0, "CA", {".B", "AC"}},
      {"full board", {"AB", "CD"}, 0, 0, "", {"AB", "CD"}},
      {"round a corner", {"ABC", "DEF", "GH."}, 0, 0, "HGDA", {".BC", "AEF", "DGH"}},
  };
  for (const Case& c : cases) {
    Restart();
    MakeBoardScene();
    Build(c.before, /*tile_step=*/10.0f);
    board_->SetResetCell(c.column, c.row);
    Step();
    NoteAnchors();
    // The handler is called directly because these boards are given no button; it reads neither
    // the sender nor the arguments.
    board_->OnResetButtonReleased(nullptr, {});
    EXPECT_EQ(RunReset(), c.moves) << c.what;
    EXPECT_EQ(Layout(), c.after) << c.what;
    EXPECT_TRUE(AllIdle()) << c.what;
  }
  // Comes from the full board, the one case where the search runs out of cells; its reset still
  // ends.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no tile can move"));
}

}  // namespace
}  // namespace cindral
