// The magnet maze driven by pushing its magnets with real touches: the launch direction of
// each magnet end, goals, AdvancePiece, the solve on the last piece, and the saved piece.
#include "game/puzzles/items/PuzzleItemMagnetMazeSlider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/items/PuzzleItemMagnet.h"
#include "game/scenefx/audio/AudioEmitter.h"
#include "game/scenefx/scene/ColliderToggle.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

const Vector3 kHomeA(-2, -2, 5);  // magnet A slides along x, B along y; both start mid-travel
const Vector3 kHomeB(2, -2, 5);
// The goal lies three units along +x from the start at the same height and depth, so a straight
// launch along +x leads to it.
const Vector3 kStart(0, 1, 8);
const Vector3 kGoal(3, 1, 8);

class MagnetMazeTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    BuildScene();
  }

  // Kept apart from SetUp so that the round-trip test can build the same scene again after
  // Restart. It points the fixture's members at the new objects but leaves hits_ as it was.
  void BuildScene() {
    Define("MagnetA", 2);
    Define("MagnetB", 2);
    Define("Maze", 2);
    MakeGameScene();
    a_ = MakeMagnet("MagnetA", kHomeA, {1, 0, 0});
    b_ = MakeMagnet("MagnetB", kHomeB, {0, 1, 0});
    start_ = GameObject::CreateIn(game_scene_, "Start")->GetTransform();
    start_->SetPosition(kStart);
    std::vector<engine::Ref<AudioEmitter>> pieces;
    for (const char* name : {"Ball0", "Ball1"}) {
      GameObject* ball = GameObject::CreateIn(game_scene_, name);
      // Parked well away from kStart, so a ball found at kStart was put there by the maze and not
      // by this setup.
      ball->GetTransform()->SetPosition({-5, 5, 9});
      auto* piece = ball->AddComponent<AudioEmitter>();
      piece->SetActivationObject(ball);
      piece->SetDirA({1, 0, 0});
      piece->SetDirB({0, 1, 0});
      pieces.emplace_back(piece);
    }
    // The test's own copy of the list, through which it watches the balls after the maze has been
    // given them.
    pieces_ = pieces;
    // Crossed when a piece travelling along +x passes it: its forward faces the way they come.
    GameObject* goal = GameObject::CreateIn(game_scene_, "Goal");
    goal->GetTransform()->SetPosition(kGoal);
    goal->GetTransform()->SetRotation(Quaternion::LookRotation(Vector3::Left()));
    goal_collider_ = goal->AddComponent<engine::BoxCollider>();
    // Starts off, so that finding it enabled later proves that the goal hit switched it on.
    goal_collider_->SetEnabled(false);
    goal_ = goal->AddComponent<ColliderToggle>();
    goal_->SetTarget(goal_collider_);
    maze_ = MakeItem<PuzzleItemMagnetMazeSlider>("Maze", {0, 4, 12});
    maze_->SetStartPoint(start_);
    maze_->SetPieces(pieces);
    maze_->SetMagnets(a_, b_);
    // One goal serves both balls: the first stays on it and the second is sent to the same place.
    maze_->SetGoals({goal_});
    maze_->MagnetGoalHit.Add([this](engine::Object*, const engine::EventArgs&) { ++hits_; });
  }

  PuzzleItemMagnet* MakeMagnet(const std::string& name, const Vector3& home, const Vector3& axis) {
    // The lower end lies one unit before home: notch 1 of 3 over a travel of 2.
    auto* magnet = MakeItem<PuzzleItemMagnet>(name, home - axis);
    magnet->SetSlideAxis(axis);
    magnet->SetLimit(2.0f);
    return magnet;
  }

  // Pushes the magnet from home just past one end with a finger and lets go.
  void Push(PuzzleItemMagnet* magnet, const Vector3& home, const Vector3& axis, int end) {
    float sign = end == PuzzleItemMagnet::kUpperEnd ? 1.0f : -1.0f;
    DragLine(home, home + axis * (1.2f * sign), 4);
    Up();
  }
  void PushAToItsLowerEnd() { Push(a_, kHomeA, Vector3::Right(), PuzzleItemMagnet::kLowerEnd); }

  Vector3 PieceAt(int i) const { return pieces_[i].Get()->GetTransform()->Position(); }

  PuzzleItemMagnet* a_ = nullptr;
  PuzzleItemMagnet* b_ = nullptr;
  engine::Transform* start_ = nullptr;
  std::vector<engine::Ref<AudioEmitter>> pieces_;
  engine::BoxCollider* goal_collider_ = nullptr;
  ColliderToggle* goal_ = nullptr;
  PuzzleItemMagnetMazeSlider* maze_ = nullptr;
  int hits_ = 0;
};

// One magnet end and the launch it must cause; magnet_a false means magnet B.
struct LaunchCase {
  bool magnet_a;
  int end;
  Vector3 direction;
};

class MagnetMazeLaunchTest : public MagnetMazeTest,
                             public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(MagnetMazeLaunchTest, EachMagnetEndLaunchesThePieceItsOwnWay) {
  const LaunchCase& c = GetParam();
  // The first frame brings ball 0 to kStart, which the distance check below measures from.
  Step();
  if (c.magnet_a) {
    Push(a_, kHomeA, Vector3::Right(), c.end);
  } else {
    Push(b_, kHomeB, Vector3::Up(), c.end);
  }
  AudioEmitter* piece = pieces_[0].Get();
  ASSERT_TRUE(piece->IsMoving());
  EXPECT_EQ(piece->FallDirection(), c.direction);
  // A positive dot product shows that the ball has already moved off the start the right way, not
  // merely that a direction was set.
  EXPECT_GT(Vector3::Dot(PieceAt(0) - kStart, c.direction), 0.0f);
  EXPECT_FALSE(pieces_[1].Get()->IsMoving());
}

// The two magnets have opposite senses: the lower end of A sends the piece along +x, its first
// direction, while for B it is the upper end that sends it along +y, its second.
INSTANTIATE_TEST_SUITE_P(
    Ends, MagnetMazeLaunchTest,
    ::testing::Values(LaunchCase{true, PuzzleItemMagnet::kLowerEnd, {1, 0, 0}},
                      LaunchCase{true, PuzzleItemMagnet::kUpperEnd, {-1, 0, 0}},
                      LaunchCase{false, PuzzleItemMagnet::kUpperEnd, {0, 1, 0}},
                      LaunchCase{false, PuzzleItemMagnet::kLowerEnd, {0, -1, 0}}),
    [](const ::testing::TestParamInfo<LaunchCase>& info) {
      // Gives names such as ALower or BUpper, so a failing case can be told from its name.
      return std::string(info.param.magnet_a ? "A" : "B") +
             (info.param.end == PuzzleItemMagnet::kUpperEnd ? "Upper" : "Lower");
    });

TEST_F(MagnetMazeTest, PiecesReachTheGoalOneAfterAnotherAndTheLastSolves) {
  Step();
  EXPECT_EQ(PieceAt(0), kStart);
  // Sent by name, as scene data does it, so this also checks that the message is registered and
  // not just the method.
  maze_->GetGameObject()->SendMessage("AdvancePiece");  // nothing is waiting: nothing happens
  EXPECT_EQ(maze_->CurrentPiece(), 0);

  PushAToItsLowerEnd();
  // The limit of 600 frames makes a ball that misses the goal fail the test instead of looping for
  // good.
  ASSERT_TRUE(StepUntil([&] { return hits_ > 0; }, 600));
  EXPECT_EQ(hits_, 1);
  // Exact equality holds because the ball is set onto the goal, not left where its last move
  // ended.
  EXPECT_EQ(PieceAt(0), kGoal);
  EXPECT_FALSE(pieces_[0].Get()->IsMoving());
  EXPECT_TRUE(goal_collider_->Enabled());
  EXPECT_TRUE(maze_->AdvancePending());
  EXPECT_FALSE(maze_->IsSolved());
  // The ball rests on the goal all this time, well inside its radius, yet must not raise the event
  // again.
  Step(10);
  EXPECT_EQ(hits_, 1);  // waiting for the next piece

  maze_->GetGameObject()->SendMessage("AdvancePiece");
  EXPECT_EQ(maze_->CurrentPiece(), 1);
  EXPECT_FALSE(maze_->AdvancePending());
  // No frame has run since the message: the next ball is placed within the call itself.
  EXPECT_EQ(PieceAt(1), kStart);
  EXPECT_EQ(PieceAt(0), kGoal);

  PushAToItsLowerEnd();
  ASSERT_TRUE(StepUntil([&] { return maze_->IsSolved(); }, 600));
  EXPECT_EQ(PieceAt(1), kGoal);
  // The last ball leaves nothing to bring in, so the maze is solved without waiting for
  // AdvancePiece.
  EXPECT_FALSE(maze_->AdvancePending());
}

TEST_F(MagnetMazeTest, APieceWithinTheGoalRadiusCountsWithoutCrossing) {
  maze_->SetGoalRadius(0.3f);
  Step();
  // Moved after the first frame, which would otherwise put the ball back at the start. It rests
  // 0.25 from the goal, inside the radius of 0.3, and was never launched, so the hit comes from
  // distance alone.
  pieces_[0].Get()->GetTransform()->SetPosition(kGoal - Vector3(0.25f, 0, 0));
  Step();
  EXPECT_EQ(hits_, 1);
  EXPECT_EQ(PieceAt(0), kGoal);
}

TEST_F(MagnetMazeTest, TheStateReachesBothMagnets) {
  Step();
  // Checked without a frame in between: the state is passed on during the call.
  maze_->SetState(PuzzleItem::kLocked);
  EXPECT_EQ(a_->GetState(), PuzzleItem::kLocked);
  EXPECT_EQ(b_->GetState(), PuzzleItem::kLocked);
}

TEST_F(MagnetMazeTest, TheCurrentPieceRoundTripsAndARestoredMazeKeepsIt) {
  Step();
  PushAToItsLowerEnd();
  ASSERT_TRUE(StepUntil([&] { return hits_ > 0; }, 600));
  maze_->AdvancePiece();
  Step();
  std::string xml = SavedGameScene();

  Restart();
  BuildScene();
  // Loaded before the first frame, so the maze's start-up comes after the restore and must not set
  // the piece back to 0.
  LoadGameScene(xml);
  Step();
  EXPECT_EQ(maze_->CurrentPiece(), 1);
  EXPECT_EQ(PieceAt(0), kGoal);  // each piece where its own save put it
  EXPECT_EQ(PieceAt(1), kStart);
  EXPECT_TRUE(goal_collider_->Enabled());
  PushAToItsLowerEnd();
  EXPECT_TRUE(pieces_[1].Get()->IsMoving());
  // Waits for the solve and not for hits_, which still holds the count from before the restart.
  EXPECT_TRUE(StepUntil([&] { return maze_->IsSolved(); }, 600));
}

TEST_F(MagnetMazeTest, ASavedPieceBeyondTheListIsWarnedAndTheLastIsUsed) {
  Step();
  MagnetMazeState record;
  // The list holds two balls, so the last valid index is 1 and 7 must come down to it.
  record.current_piece = 7;
  maze_->LoadState(record, 1);
  EXPECT_EQ(maze_->CurrentPiece(), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "piece 7")) << Logged().Dump();
}

TEST_F(MagnetMazeTest, WithoutAMagnetItIsLoggedOnceAndStaysInert) {
  // Set before the first frame, so the maze starts without magnet B. Three frames must still give
  // a single error.
  maze_->SetMagnets(a_, nullptr);
  Step(3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "MagnetB"));
  // Magnet A is present and really pushed, yet nothing launches: one missing magnet stops the
  // whole maze.
  PushAToItsLowerEnd();
  EXPECT_FALSE(pieces_[0].Get()->IsMoving());
}

}  // namespace
}  // namespace cindral
