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
#include "game/puzzles/PuzzleItemButton.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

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
  Step();
  ASSERT_EQ(board_->Points().size(), 6u);
  EXPECT_FLOAT_EQ(board_->ColumnSpacing(), 2.0f);
  EXPECT_FLOAT_EQ(board_->RowSpacing(), 2.0f);
  const char* names[] = {"Point_0_0", "Point_1_0", "Point_2_0",
                         "Point_0_1", "Point_1_1", "Point_2_1"};
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(board_->Points()[i]->GetGameObject()->Name(), names[i]);
  SliderPathPoint* p = board_->PointAt(1, 1);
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
  SliderPathNetwork* tile = Tile("Tile", {1, 0, 0});
  board_->SetTiles({tile});
  Step();
  EXPECT_EQ(tile->CurrentPoint(), board_->PointAt(0, 0));
  EXPECT_NEAR(tile->GetTransform()->Position().x, 0.0f, 1e-5f);
  EXPECT_FALSE(board_->IsSolved());
  board_->OnTileMoved();
  EXPECT_TRUE(board_->IsSolved());
}

TEST_F(SlidingTilesBoardTest, WithoutItsFarCornerOrWithOneRowTheBoardSaysSoAndBuildsNothing) {
  board_->SetGrid(origin_, nullptr, 2, 2);
  Step();
  EXPECT_TRUE(board_->IsMisconfigured());
  EXPECT_TRUE(board_->Points().empty());
  auto* flat = MakeItem<PuzzleItemSlidingTiles>("Board", {0, 8, 20});
  far_->SetLocalPosition({2, 2, 0});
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
  const Row table[] = {
      {0, 0, 0, {-1, 3, -1, 1}}, {1, 0, 1, {-1, 4, 0, 2}}, {2, 0, 2, {-1, 5, 1, -1}},
      {0, 1, 3, {0, -1, -1, 4}}, {1, 1, 4, {1, -1, 3, 5}}, {2, 1, 5, {2, -1, 4, -1}},
  };
  ASSERT_EQ(board_->Points().size(), 6u);
  for (const Row& row : table) {
    SliderPathPoint* cell = board_->PointAt(row.column, row.row);
    ASSERT_EQ(cell, board_->Points()[static_cast<size_t>(row.index)].Get());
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
  for (Case c : {Case{1, 3}, Case{3, 1}, Case{0, 0}, Case{-1, 2}}) {
    auto* board = MakeItem<PuzzleItemSlidingTiles>("Board", {0, 8, 20});
    far_->SetLocalPosition({2, 2, 0});
    board->SetGrid(origin_, far_, c.columns, c.rows);
    SliderPathNetwork* tile = Tile("Tile", {0, 0, 0});
    board->SetTiles({tile});
    Step();
    EXPECT_TRUE(board->IsMisconfigured()) << c.columns << " x " << c.rows;
    EXPECT_TRUE(board->Points().empty());
    EXPECT_EQ(tile->CurrentPoint(), nullptr);
    // A reset asked of it moves nothing and ends.
    board->OnResetButtonReleased(nullptr, {});
    Step(3);
    EXPECT_EQ(tile->State(), SliderPathNetwork::kIdle);
  }
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "at least two columns"));
}

// A board laid out from text rows (row 0 first): a letter is a tile standing on that cell, a dot
// an empty cell. Cell (c, r) lies at (-c, 0, r) on the floor (columns grow against the grid's
// x axis, as the tiles expect) under a camera looking down from above, so every tile is seen
// from the top and the board's own box takes each touch first.
class SlidingTilesLayoutTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeBoardScene();
  }
  void MakeBoardScene() {
    Define("Board", PuzzleItem::kActive);
    Define("ResetButton", PuzzleItem::kActive);
    MakeGameScene();
    camera_->GetTransform()->SetPosition({-1, 7, 1});
    camera_->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    tiles_.clear();
  }

  void Build(const std::vector<std::string>& rows, float tile_step = 0.1f) {
    const int columns = static_cast<int>(rows[0].size());
    const int row_count = static_cast<int>(rows.size());
    board_ = MakeItem<PuzzleItemSlidingTiles>("Board", {-0.5f * static_cast<float>(columns - 1), 0,
                                                        0.5f * static_cast<float>(row_count - 1)});
    board_->GetComponent<engine::BoxCollider>()->SetSize(
        {static_cast<float>(columns) + 0.4f, 1.2f, static_cast<float>(row_count) + 0.4f});
    GameObject* origin = GameObject::CreateIn(game_scene_, "GridOrigin");
    origin->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    GameObject* far = GameObject::Create("GridFar", origin->GetTransform());
    far->GetTransform()->SetLocalPosition(
        {-static_cast<float>(columns - 1), static_cast<float>(row_count - 1), 0});
    board_->SetGrid(origin->GetTransform(), far->GetTransform(), columns, row_count);
    board_->SetTileStep(tile_step);
    std::vector<engine::Ref<SliderPathNetwork>> tiles;
    for (int r = 0; r < row_count; ++r) {
      for (int c = 0; c < columns; ++c) {
        char name = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (name == '.') continue;
        GameObject* object = GameObject::CreateIn(game_scene_, std::string(1, name));
        object->GetTransform()->SetPosition(CellPosition(c, r));
        object->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
        object->AddComponent<TouchInterface>();
        auto* tile = object->AddComponent<SliderPathNetwork>();
        tile->SetSteps(1, 1, 1, 1);
        tiles_[name] = tile;
        tiles.emplace_back(tile);
      }
    }
    board_->SetTiles(std::move(tiles));
  }

  static Vector3 CellPosition(int column, int row) {
    return {-static_cast<float>(column), 0.0f, static_cast<float>(row)};
  }

  // The board as text rows again, from the cells' occupants.
  std::vector<std::string> Layout() const {
    std::vector<std::string> rows;
    for (int r = 0; board_->PointAt(0, r) != nullptr; ++r) {
      std::string row;
      for (int c = 0; SliderPathPoint* cell = board_->PointAt(c, r); ++c)
        row += cell->Network() != nullptr ? cell->Network()->GetGameObject()->Name()[0] : '.';
      rows.push_back(row);
    }
    return rows;
  }

  PuzzleItemButton* MakeResetButton() {
    auto* button = MakeItem<PuzzleItemButton>("ResetButton", {2, 0, 1});
    button->SetPressDirection({0, -1, 0});
    button->SetPressDistance(0.1f);
    board_->SetResetButton(button);
    return button;
  }

  // A finger down on the tile's centre, carried by `offset` in 20 frames and lifted.
  void Drag(SliderPathNetwork* tile, const Vector3& offset) {
    Vector3 from = tile->GetTransform()->Position();
    Touches().TouchDown(0, ScreenOf(from));
    Step();
    for (int i = 1; i <= 20; ++i) {
      Touches().TouchMove(0, ScreenOf(from + offset * (static_cast<float>(i) / 20.0f)));
      Step();
    }
    Touches().TouchUp(0);
    Step();
  }
  bool AllIdle() const {
    for (const auto& [name, tile] : tiles_)
      if (tile->State() != SliderPathNetwork::kIdle) return false;
    return true;
  }
  void NoteAnchors() {
    for (const auto& [name, tile] : tiles_) anchors_[name] = tile->CurrentPoint();
  }
  // Runs a started reset to its end; the order in which tiles took new cells since the anchors
  // were noted, with at most one moving at a time.
  std::string RunReset(int max_frames = 5000) {
    std::string moved;
    std::map<char, SliderPathPoint*>& anchors = anchors_;
    for (int frame = 0; frame < max_frames; ++frame) {
      int moving = 0;
      for (const auto& [name, tile] : tiles_) {
        if (tile->State() != SliderPathNetwork::kIdle) ++moving;
        if (tile->CurrentPoint() != anchors[name]) {
          moved += name;
          anchors[name] = tile->CurrentPoint();
        }
      }
      EXPECT_LE(moving, 1) << "frame " << frame;
      if (!board_->IsResetting()) break;
      Step();
    }
    EXPECT_FALSE(board_->IsResetting());
    return moved;
  }

  PuzzleItemSlidingTiles* board_ = nullptr;
  std::map<char, SliderPathNetwork*> tiles_;
  std::map<char, SliderPathPoint*> anchors_;
};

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
  board_->SetSolution({e_right, b_down});
  board_->SetResetCell(0, 1);
  Step();
  ASSERT_FALSE(board_->IsMisconfigured());

  Drag(tiles_['E'], {-1, 0, 0});
  StepUntil([&] { return AllIdle(); }, 60);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"ABC", "D.E"}));
  EXPECT_FALSE(board_->IsSolved());
  Drag(tiles_['B'], {0, 0, 1});
  StepUntil([&] { return AllIdle(); }, 60);
  EXPECT_EQ(Layout(), (std::vector<std::string>{"A.C", "DBE"}));
  EXPECT_TRUE(board_->IsSolved());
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
  Touches().TouchDown(0, ScreenOf(CellPosition(1, 1)));
  Step();
  EXPECT_EQ(camera_receiver->TouchCount(), 1);
  EXPECT_EQ(board_->GetComponent<TouchInterface>()->TouchCount(), 0);
  Touches().TouchUp(0);
  Step();
}

TEST_F(SlidingTilesLayoutTest, AResetMovesTheNearestTilesUntilItsCellIsFree) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    int column, row;
    const char* moves;
    std::vector<std::string> after;
  };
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
    board_->OnResetButtonReleased(nullptr, {});
    EXPECT_EQ(RunReset(), c.moves) << c.what;
    EXPECT_EQ(Layout(), c.after) << c.what;
    EXPECT_TRUE(AllIdle()) << c.what;
  }
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no tile can move"));
}

}  // namespace
}  // namespace cindral
