// The sliding-tile board's grid: the order and links of its points, the placing of tiles on
// their nearest point, and a board without its grid ends.
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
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
  board_->OnPieceMoved();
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

}  // namespace
}  // namespace cindral
