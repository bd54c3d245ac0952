#pragma once

// Shared by the sliding-tile board tests: boards laid out from text rows under a camera looking
// down at them, tiles dragged by real fingers, and resets run frame by frame.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/platform/SliderPathNetwork.h"
#include "game/platform/SliderPathPoint.h"
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral::testing {

// A board laid out from text rows (row 0 first): a letter is a tile standing on that cell, a dot
// an empty cell. Cell (c, r) lies at (-c, 0, r) on the floor (columns grow against the grid's
// x axis, as the tiles expect) under a camera looking down from above, so every tile is seen
// from the top and the board's own box takes each touch first.
class SlidingTilesLayoutTest : public PuzzleTest {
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

  template <class Board = PuzzleItemSlidingTiles>
  Board* Build(const std::vector<std::string>& rows, float tile_step = 0.1f) {
    const int columns = static_cast<int>(rows[0].size());
    const int row_count = static_cast<int>(rows.size());
    Board* board = MakeItem<Board>("Board", {-0.5f * static_cast<float>(columns - 1), 0,
                                             0.5f * static_cast<float>(row_count - 1)});
    board_ = board;
    board_->GetComponent<engine::BoxCollider>()->SetSize(
        {static_cast<float>(columns) + 0.4f, 1.2f, static_cast<float>(row_count) + 0.4f});
    engine::GameObject* origin = engine::GameObject::CreateIn(game_scene_, "GridOrigin");
    origin->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
    engine::GameObject* far = engine::GameObject::Create("GridFar", origin->GetTransform());
    far->GetTransform()->SetLocalPosition(
        {-static_cast<float>(columns - 1), static_cast<float>(row_count - 1), 0});
    board_->SetGrid(origin->GetTransform(), far->GetTransform(), columns, row_count);
    board_->SetTileStep(tile_step);
    std::vector<engine::Ref<SliderPathNetwork>> tiles;
    for (int r = 0; r < row_count; ++r) {
      for (int c = 0; c < columns; ++c) {
        char name = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
        if (name == '.') continue;
        engine::GameObject* object =
            engine::GameObject::CreateIn(game_scene_, std::string(1, name));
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
    return board;
  }

  static engine::Vector3 CellPosition(int column, int row) {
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
  void Drag(SliderPathNetwork* tile, const engine::Vector3& offset) {
    engine::Vector3 from = tile->GetTransform()->Position();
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

}  // namespace cindral::testing
