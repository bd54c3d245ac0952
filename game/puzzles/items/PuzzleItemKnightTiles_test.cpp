// The knight board driven by real touches on its tiles: the home tile, knight's moves, flips,
// captures that are never reachable again, four captures to solve, the saved board, and boards
// whose data do not fit.
#include "game/puzzles/items/PuzzleItemKnightTiles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SceneSaveState.h"
#include "game/scenefx/materials/MaterialFloatFader.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// Matches the item's default of 4 columns by 4 rows, which Build leaves as it is, so tile i is at
// row i / 4, column i % 4.
constexpr int kTiles = 16;

// A 4 x 4 board in front of the camera, home at tile 0. From 0 a knight reaches 9 and 6; from
// 6: 13, 15, 0 and 8; from 9: 0, 2, 7 and 15.
class KnightTilesTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    DefineAll();
    MakeGameScene();
    Build();
    Step();
  }

  void DefineAll() {
    Define("Board", PuzzleItem::kActive);
    for (int i = 0; i < kTiles; ++i) Define(TileName(i), PuzzleItem::kActive);
  }

  static std::string TileName(int i) { return "Tile" + std::to_string(i); }
  // Row 0 is at the top: tile 0 is at (-1.8, 1.8) and tile 6, row 1 column 2, at (0.6, 0.6). The
  // division i / 4 has to happen on integers before the cast, or the tiles of one row would sit at
  // different heights.
  static Vector3 TileAt(int i) {
    return {(static_cast<float>(i % 4) - 1.5f) * 1.2f, (1.5f - static_cast<float>(i / 4)) * 1.2f,
            10.0f};
  }

  // Leaves the board unstarted. The item starts in the next Step, so until then a test can still
  // swap the tiles, change the size or the start tile, or load a save.
  void Build(std::vector<int> targets = {13, 15, 8, 2}) {
    board_ = MakeItem<PuzzleItemKnightTiles>("Board", {0, 0, 30});
    // These hold bare pointers, and Build runs again after a Restart, so the ones into the earlier
    // scene are dropped first.
    tiles_.clear();
    lights_.clear();
    std::vector<engine::Ref<PuzzleItemButton>> tiles;
    std::vector<engine::Ref<MaterialFloatFader>> lights;
    for (int i = 0; i < kTiles; ++i) {
      auto* tile = MakeItem<PuzzleItemButton>(TileName(i), TileAt(i));
      tile->SetSolvesButton(false);
      tiles_.push_back(tile);
      tiles.emplace_back(tile);
      engine::GameObject* glow =
          engine::GameObject::CreateIn(game_scene_, "Light" + std::to_string(i));
      glow->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&lit_);
      auto* fader = glow->AddComponent<MaterialFloatFader>();
      fader->SetMaterialSlot(glow->AddComponent<MaterialInstanceSlot>());
      fader->SetRestMaterial(&dark_);
      fader->SetRate(5.0f);
      lights_.push_back(fader);
      lights.emplace_back(fader);
    }
    board_->SetTiles(tiles);
    board_->SetTileLights(lights);
    board_->SetTargetTiles(std::move(targets));
    board_->SetFlipSounds({engine::Ref<engine::AudioClip>(&flip_)});
  }

  // Taps the tile and waits until the board is no longer flipping.
  void Press(int i) {
    Tap(TileAt(i));
    // A move onto a target also brings the knight home before this wait ends, so one Press covers
    // the move, the capture and the return. A press that starts no flip passes the wait at once.
    StepUntil([&] { return board_->BoardState() != PuzzleItemKnightTiles::kFlipping; }, 600);
    Step(10);  // the lights finish their fades
  }
  void PressAll(std::initializer_list<int> tiles) {
    for (int i : tiles) Press(i);
  }

  // After Press the fades have finished: a lit tile's light stands above 0.
  bool Lit(int i) const { return lights_[static_cast<size_t>(i)]->Value() > 0.0f; }
  std::vector<int> LitTiles() const {
    std::vector<int> out;
    for (int i = 0; i < kTiles; ++i)
      if (Lit(i)) out.push_back(i);
    return out;
  }
  bool Flipped(int i) const {
    // Right is the item's default flip axis, which Build does not change. Each half turn swaps the
    // two sides, so a tile counts as flipped after an odd number of them: on the way from 0 over 6
    // to 13, tile 6 is turned twice and stands upright again.
    Quaternion half = Quaternion::AngleAxis(180.0f, Vector3::Right());
    return MathUtil::ApproxEqualQuaternion(
        tiles_[static_cast<size_t>(i)]->GetTransform()->Rotation(), half, 1e-4f);
  }

  // The scene saved now, applied to a rebuilt board in a restarted game before its first frame.
  void RoundTrip(std::vector<int> targets = {13, 15, 8, 2}) {
    std::string xml = SavedGameScene();
    Restart();
    MakeGameScene();
    // The board's saved record holds the captures but not the target list, so a test with other
    // targets has to pass the same ones again.
    Build(std::move(targets));
    LoadGameScene(xml);
    Step(2);
  }

  engine::Shader shader_{"Glow"};
  engine::Material lit_{&shader_};
  engine::Material dark_{&shader_};
  engine::AudioClip flip_{"Flip", 5.0f};
  PuzzleItemKnightTiles* board_ = nullptr;
  std::vector<PuzzleItemButton*> tiles_;
  std::vector<MaterialFloatFader*> lights_;
};

// Up means a lower row index here. From 6, row 1 column 2, two rows up is off the board, two rows
// down gives 13 and 15, and two columns left gives 0 (up), then 8 (down).
TEST(KnightTilesMoves, ReachableTilesFollowTheKnightsEightDirectionsInOrder) {
  struct Case {
    int from;
    int columns, rows;
    std::vector<int> captured;
    std::vector<int> reached;
  };
  // The case from 7, row 1 column 3, needs the column itself to be checked: two columns right and
  // one row up would give 0 x 4 + 5 = 5, an index that exists but lies on the other side of the
  // board.
  const Case cases[] = {
      {0, 4, 4, {}, {9, 6}},
      {6, 4, 4, {}, {13, 15, 0, 8}},
      {9, 4, 4, {}, {0, 2, 7, 15}},
      {10, 4, 4, {}, {1, 3, 4, 12}},
      {10, 4, 4, {3, 4}, {1, 12}},  // captured tiles drop out
      {12, 5, 5, {}, {1, 3, 21, 23, 5, 15, 9, 19}},
      {1, 2, 3, {}, {4}},
      {0, 1, 1, {}, {}},
      {7, 4, 4, {}, {14, 1, 9}},  // the right edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(PuzzleItemKnightTiles::ReachableTiles(c.from, c.columns, c.rows, c.captured),
              c.reached);
  }
}

TEST_F(KnightTilesTest, FourCapturesByTouchSolveTheBoardAndACapturedTileIsNeverReachedAgain) {
  EXPECT_EQ(LitTiles(), std::vector<int>({0}));
  Press(0);
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForMove);
  EXPECT_EQ(LitTiles(), std::vector<int>({6, 9}));
  Press(6);
  EXPECT_TRUE(board_->IsCurrentTile(6));
  EXPECT_TRUE(Flipped(0));
  EXPECT_TRUE(Flipped(6));
  // Two tiles turned, but the sound belongs to the move and plays once.
  EXPECT_EQ(ClipPlays(flip_), 1);
  // Home is lit here as an ordinary move, since it lies a knight's move from 6.
  EXPECT_EQ(LitTiles(), std::vector<int>({0, 8, 13, 15}));
  Press(13);  // a target: captured, and the knight goes home
  EXPECT_EQ(board_->CapturedTargets(), std::vector<int>({13}));
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForHome);
  EXPECT_TRUE(board_->IsCurrentTile(0));
  EXPECT_FALSE(Flipped(0));  // flipped back on the way home
  EXPECT_TRUE(Flipped(13));
  EXPECT_EQ(LitTiles(), std::vector<int>({0}));

  PressAll({0, 6});
  EXPECT_EQ(LitTiles(), std::vector<int>({0, 8, 15}));
  Press(13);  // captured: not a move any more
  EXPECT_TRUE(board_->IsCurrentTile(6));
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForMove);
  // Capturing 15 sends the knight home, so the next trip has to open with 0 again. 8 is then the
  // third capture, one short of kCapturesToSolve.
  PressAll({15, 0, 6, 8});
  EXPECT_EQ(board_->CapturedTargets(), std::vector<int>({13, 15, 8}));
  EXPECT_FALSE(board_->IsSolved());
  PressAll({0, 9, 2});
  EXPECT_EQ(board_->CapturedTargets(), std::vector<int>({13, 15, 8, 2}));
  EXPECT_TRUE(board_->IsSolved());
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kSolved);
  Press(0);
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kSolved);
}

TEST_F(KnightTilesTest, PressesThatAreNotMovesDoNothing) {
  struct Case {
    const char* name;
    std::vector<int> before;  // pressed first
    int press;
    int state;
    int current;
  };
  const Case cases[] = {
      {"another tile while home is lit", {}, 5, PuzzleItemKnightTiles::kWaitingForHome, 0},
      {"an unlit tile while moves are lit", {0}, 5, PuzzleItemKnightTiles::kWaitingForMove, 0},
      {"the knight's own tile", {0, 9}, 9, PuzzleItemKnightTiles::kWaitingForMove, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    DefineAll();
    MakeGameScene();
    Build();
    Step();
    for (int i : c.before) Press(i);
    // Taken before the press, so that a light faded by mistake shows up even if the state and the
    // knight's tile stay the same.
    std::vector<int> lit = LitTiles();
    Press(c.press);
    EXPECT_EQ(board_->BoardState(), c.state);
    EXPECT_TRUE(board_->IsCurrentTile(c.current));
    EXPECT_EQ(LitTiles(), lit);
  }
}

TEST_F(KnightTilesTest, FourCapturesAreNeededWhateverTheTargetListHolds) {
  struct Case {
    std::vector<int> targets;
    bool solved;
  };
  const Case cases[] = {{{13, 15, 8}, false}, {{13, 15, 8, 2, 7}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targets.size());
    Restart();
    DefineAll();
    MakeGameScene();
    Build(c.targets);
    Step();
    // Three trips through 6, each opened by a press on home, capture 13, 15 and 8 with either
    // list. The first list is then used up and the board still unsolved; the second is solved by a
    // fourth capture with 7 left over.
    PressAll({0, 6, 13, 0, 6, 15, 0, 6, 8});
    EXPECT_EQ(board_->CapturedTargets().size(), 3u);
    if (c.solved) PressAll({0, 9, 2});
    EXPECT_EQ(board_->IsSolved(), c.solved);
    EXPECT_EQ(board_->BoardState(),
              c.solved ? PuzzleItemKnightTiles::kSolved : PuzzleItemKnightTiles::kWaitingForHome);
  }
}

TEST_F(KnightTilesTest, TheBoardComesBackFromTheSaveWithItsFlippedTilesAndPlaysOn) {
  const std::vector<int> targets = {9, 15, 8, 2};
  Restart();
  DefineAll();
  MakeGameScene();
  Build(targets);
  Step();
  PressAll({0, 9, 0, 6, 13});  // 9 captured; then two moves out to 13
  ASSERT_EQ(board_->CapturedTargets(), std::vector<int>({9}));
  ASSERT_EQ(LitTiles(), std::vector<int>({4, 6, 11}));
  RoundTrip(targets);
  EXPECT_EQ(board_->CapturedTargets(), std::vector<int>({9}));
  EXPECT_TRUE(board_->IsCurrentTile(13));
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForMove);
  // Tile 0 is turned three times: on leaving, on the return after the capture of 9, and on leaving
  // again. 9 and 13 are turned once each, and 6 twice, so it stands upright.
  for (int i = 0; i < kTiles; ++i) EXPECT_EQ(Flipped(i), i == 0 || i == 9 || i == 13) << i;
  EXPECT_EQ(LitTiles(), std::vector<int>({4, 6, 11}));  // home is not lit again
  PressAll({6, 15});
  EXPECT_EQ(board_->CapturedTargets(), std::vector<int>({9, 15}));
}

TEST_F(KnightTilesTest, ABoardSavedMidFlipFinishesThatFlipsCaptureAfterTheLoad) {
  PressAll({0, 6});
  Tap(TileAt(13));
  // At the default 100 degrees a second half a turn takes 1.8 seconds. The assert below makes sure
  // that these steps end inside the flip, or the test would save a finished board.
  Step(20);  // part of the way over
  ASSERT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kFlipping);
  RoundTrip();
  // Two steps after the load the turned tiles already stand at the end of their half turn, not
  // part of the way. What is left to wait for is the capture and the knight's way home.
  EXPECT_TRUE(Flipped(13));
  EXPECT_FALSE(Flipped(6));
  StepUntil([&] { return board_->BoardState() != PuzzleItemKnightTiles::kFlipping; }, 600);
  EXPECT_EQ(board_->CapturedTargets(), std::vector<int>({13}));
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForHome);
  EXPECT_FALSE(Flipped(0));
}

TEST_F(KnightTilesTest, ASolvedBoardIsLockedAfterALoad) {
  PressAll({0, 6, 13, 0, 6, 15, 0, 6, 8, 0, 9, 2});
  ASSERT_TRUE(board_->IsSolved());
  RoundTrip();
  EXPECT_TRUE(board_->IsSolved());
  EXPECT_EQ(board_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kSolved);
}

// The saved value of one int field of the board's record replaced.
std::string WithSavedInt(std::string xml, const std::string& field, int value) {
  // Only the text between the quotes after this key is replaced, so a saved 6 becomes 16 or -3 and
  // the rest stays as it was. A field that is not found returns the text unchanged, which the
  // caller's ASSERT_NE turns into a failure.
  const std::string key = "name=\"" + field + "\"><int v=\"";
  size_t at = xml.find(key);
  if (at == std::string::npos) return xml;
  at += key.size();
  size_t end = xml.find('"', at);
  return xml.replace(at, end - at, std::to_string(value));
}

TEST_F(KnightTilesTest, ADamagedSaveSendsTheKnightHomeOrWaitsForTheHomeTile) {
  PressAll({0, 6});
  const std::string xml = SavedGameScene();
  struct Case {
    const char* field;
    int value;
    const char* warning;
    int state;
    int current;
  };
  // The save has the knight on 6, waiting for a move. A tile outside 0 to 15 puts it on 0 and
  // keeps the saved state; an unknown state falls back to waiting for home and keeps tile 6.
  const Case cases[] = {
      {"CurrentTile", 16, "off the board", PuzzleItemKnightTiles::kWaitingForMove, 0},
      {"CurrentTile", -3, "off the board", PuzzleItemKnightTiles::kWaitingForMove, 0},
      {"BoardState", 7, "unknown saved board state", PuzzleItemKnightTiles::kWaitingForHome, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    std::string damaged = WithSavedInt(xml, c.field, c.value);
    ASSERT_NE(damaged, xml);
    Restart();
    DefineAll();
    MakeGameScene();
    Build();
    Logged().Clear();
    LoadGameScene(damaged);
    Step(2);
    EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, c.warning)) << Logged().Dump();
    EXPECT_EQ(board_->BoardState(), c.state);
    EXPECT_TRUE(board_->IsCurrentTile(c.current));
  }
}

TEST_F(KnightTilesTest, BoardDataThatDoNotFitAreLoggedAndLeaveTheBoardInert) {
  struct Case {
    const char* field;
    int columns, rows, start;
    int tiles, lights;
  };
  const Case cases[] = {
      {"Tiles", 4, 4, 0, 15, 16}, {"TileLights", 4, 4, 0, 16, 12}, {"Columns", 0, 4, 0, 16, 16},
      {"Rows", 4, -1, 0, 16, 16}, {"StartTile", 4, 4, 16, 16, 16}, {"StartTile", 4, 4, -1, 16, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Restart();
    DefineAll();
    MakeGameScene();
    Build();
    board_->SetBoardSize(c.columns, c.rows);
    board_->SetStartTile(c.start);
    std::vector<engine::Ref<PuzzleItemButton>> tiles(tiles_.begin(), tiles_.begin() + c.tiles);
    std::vector<engine::Ref<MaterialFloatFader>> lights(lights_.begin(),
                                                        lights_.begin() + c.lights);
    board_->SetTiles(tiles);
    board_->SetTileLights(lights);
    Logged().Clear();
    Step();
    // One error is expected even where a bad value upsets more than one relation: 0 columns also
    // make a board of 0 tiles against a list of 16.
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.field));
    EXPECT_TRUE(board_->IsMisconfigured());
    PressAll({0, 9, 6});
    EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForHome);
    EXPECT_EQ(LitTiles(), std::vector<int>());
  }
}

TEST_F(KnightTilesTest, AMissingTileIsLoggedAndLeavesTheBoardInert) {
  Restart();
  DefineAll();
  MakeGameScene();
  Build();
  std::vector<engine::Ref<PuzzleItemButton>> tiles(tiles_.begin(), tiles_.end());
  // The list keeps its 16 entries, so its size alone does not give the gap away. The entries have
  // to be looked at one by one, and the message has to name the index.
  tiles[5] = nullptr;
  board_->SetTiles(tiles);
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "tile 5 is missing"));
  EXPECT_TRUE(board_->IsMisconfigured());
  Press(0);
  EXPECT_EQ(board_->BoardState(), PuzzleItemKnightTiles::kWaitingForHome);
}

}  // namespace
}  // namespace cindral
