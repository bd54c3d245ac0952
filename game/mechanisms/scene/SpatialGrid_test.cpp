// The spatial grid: cells of a built grid, border clamping, the searches with their repeats
// and ties, and the guards for empty lists, bad cell counts and bounds of no extent.
#include "game/mechanisms/scene/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Component;
using engine::LogLevel;
using engine::Vector3;

class SpatialGridTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    scene_ = MakeScene();
  }

  Component* Item(const Vector3& at) {
    auto* object = engine::GameObject::CreateIn(scene_, "Item" + std::to_string(items_.size()));
    object->GetTransform()->SetPosition(at);
    items_.push_back(object->GetTransform());
    return items_.back();
  }

  // Items at x = 0, 4 and z = 0, 4 (the corners of a 4 x 4 square), in a 4 x 4 grid of unit cells.
  void BuildSquare() {
    for (float x : {0.0f, 4.0f})
      for (float z : {0.0f, 4.0f}) Item({x, 0, z});
    grid_.Build(items_, 4, 4);
  }

  static int CountOf(const std::vector<Component*>& found, const Component* item) {
    return static_cast<int>(std::count(found.begin(), found.end(), item));
  }

  engine::Scene* scene_ = nullptr;
  std::vector<Component*> items_;
  SpatialGrid grid_;
};

TEST_F(SpatialGridTest, BuildBoundsTheItemsAndFilesEachInItsCell) {
  BuildSquare();
  EXPECT_EQ(grid_.CellSize(), engine::Vector2(1, 1));
  EXPECT_EQ(grid_.Origin(), engine::Vector2(0, 0));
  struct Case {
    Vector3 at;
    int column;
    int row;
  };
  // Points outside the grid map to the nearest border cell.
  for (const Case& c :
       {Case{{0.5f, 0, 0.5f}, 0, 0}, Case{{2.5f, 0, 1.5f}, 2, 1}, Case{{4, 0, 4}, 3, 3},
        Case{{-10, 0, 2.5f}, 0, 2}, Case{{100, 0, -3}, 3, 0}}) {
    GridCell& cell = grid_.CellAt(c.at);
    EXPECT_EQ(cell.index.x, c.column) << c.at.x << "," << c.at.z;
    EXPECT_EQ(cell.index.y, c.row) << c.at.x << "," << c.at.z;
  }
  EXPECT_FALSE(grid_.IsValidIndex(grid_.CellIndexOf(-10.0f, 2.5f)));
  EXPECT_EQ(grid_.CellCentre({2, 1}), engine::Vector2(2.5f, 1.5f));
  EXPECT_EQ(grid_.GetCell(0, 0).entries.size(), 1u);
  EXPECT_EQ(grid_.GetCell(3, 3).entries.size(), 1u);  // x = 4 falls past the last cell
}

TEST_F(SpatialGridTest, FindWithinIsStrictAndRepeatsBorderCells) {
  BuildSquare();
  // From the corner cell the clamped neighbourhood lists cell (0, 0) several times.
  std::vector<Component*> found = grid_.FindWithin({0.2f, 0, 0.2f}, 1.0f);
  EXPECT_GT(CountOf(found, items_[0]), 1);
  EXPECT_EQ(CountOf(found, items_[3]), 0);
  // Exactly at the radius is outside.
  std::vector<Component*> edge = grid_.FindWithin({2, 0, 0}, 2.0f);
  EXPECT_EQ(CountOf(edge, items_[0]), 0);
  EXPECT_EQ(CountOf(edge, items_[2]), 0);
  EXPECT_GE(CountOf(grid_.FindWithin({2, 0, 0}, 2.01f), items_[0]), 1);
}

TEST_F(SpatialGridTest, FindNearestSearchesByCellsNotByRadius) {
  BuildSquare();
  // Beyond the radius, but in a searched cell.
  EXPECT_EQ(grid_.FindNearest({1.8f, 0, 0.2f}, 0.1f), items_[0]);
  EXPECT_EQ(grid_.FindNearest({3.5f, 0, 3.5f}, 1.0f), items_[3]);
  // An empty neighbourhood gives none.
  SpatialGrid wide;
  wide.Init(10, 10, 0, 0, 10, 10);
  wide.Add(items_[0], {0.5f, 0, 0.5f});
  EXPECT_EQ(wide.FindNearest({8.5f, 0, 8.5f}, 1.0f), nullptr);
  // Equal distances: the first found wins.
  wide.Add(items_[1], {8, 0, 8});
  wide.Add(items_[2], {9, 0, 9});
  EXPECT_EQ(wide.FindNearest({8.5f, 0, 8.5f}, 1.0f), items_[1]);
  // A destroyed item is passed over.
  engine::DestroyImmediate(items_[1]->GetGameObject());
  EXPECT_EQ(wide.FindNearest({8.5f, 0, 8.5f}, 1.0f), items_[2]);
  EXPECT_TRUE(wide.FindWithin({8, 0, 8}, 0.5f).empty());
}

TEST_F(SpatialGridTest, BadListsCountsAndBoundsGiveAUsableGrid) {
  // An empty list: an empty 1 x 1 grid.
  grid_.Build({}, 5, 5);
  EXPECT_EQ(grid_.Columns(), 1);
  EXPECT_EQ(grid_.Rows(), 1);
  EXPECT_EQ(grid_.FindNearest({3, 0, 3}, 1.0f), nullptr);
  // Counts below 1 become 1.
  grid_.Init(0, -3, 0, 0, 4, 4);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "at least one each way"));
  EXPECT_EQ(grid_.Columns(), 1);
  EXPECT_EQ(grid_.Rows(), 1);
  EXPECT_EQ(grid_.CellSize(), engine::Vector2(4, 4));
  // Every item on one x: the cell width gets its minimum and the searches still work.
  Item({2, 0, 0});
  Item({2, 0, 3});
  std::vector<Component*> column = {items_[0], items_[1]};
  grid_.Build(column, 3, 3);
  EXPECT_GT(grid_.CellSize().x, 0.0f);
  EXPECT_EQ(grid_.FindNearest({2, 0, 2.9f}, 0.5f), items_[1]);
  // Huge, endless and NaN coordinates and radii end and stay inside the grid.
  float inf = std::numeric_limits<float>::infinity();
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(grid_.IsValidIndex(grid_.CellAt(1e30f, -1e30f).index));
  EXPECT_TRUE(grid_.IsValidIndex(grid_.CellAt(nan, nan).index));
  EXPECT_NE(grid_.FindNearest({2, 0, 0}, inf), nullptr);
  grid_.FindWithin({2, 0, 0}, nan);
}

}  // namespace
}  // namespace cindral
