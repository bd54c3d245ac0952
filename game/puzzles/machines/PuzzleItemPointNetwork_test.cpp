// The point network played by real touches through the controller's routing: pieces dragged
// along the links they may travel, held at a link's end, snapped to the nearest usable point,
// blocked pieces and misses; the link search; saving which piece stands where.
#include "game/puzzles/machines/PuzzleItemPointNetwork.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/camera/PointNetworkPiece.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/scenefx/setpieces/GizmoPathPoint.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// Points in the plane z = 5 in front of the camera; the board's own thin collider stands in
// front of them so that the controller picks the board.
class PointNetworkTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    camera_receiver_ = MakeCameraReceiver();
  }

  GizmoPathPoint* MakePoint(const std::string& name, const Vector3& position, bool usable = true) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    auto* point = object->AddComponent<GizmoPathPoint>();
    point->SetFreeStanding(usable);
    points_.emplace_back(point);
    return point;
  }
  static void OneWay(GizmoPathPoint* from, GizmoPathPoint* to) {
    auto list = from->Neighbours();
    list.emplace_back(to);
    from->SetNeighbours(list);
  }
  static void Join(GizmoPathPoint* a, GizmoPathPoint* b) {
    OneWay(a, b);
    OneWay(b, a);
  }
  PointNetworkPiece* MakePiece(const std::string& name, const Vector3& position) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    object->AddComponent<TouchInterface>();
    auto* piece = object->AddComponent<PointNetworkPiece>();
    pieces_.emplace_back(piece);
    return piece;
  }
  PuzzleItemPointNetwork* MakeBoard(int max_depth = 5) {
    board_ = MakeItem<PuzzleItemPointNetwork>("Item", {0, 0, 4});
    board_->GetComponent<engine::BoxCollider>()->SetSize({20, 20, 0.1f});
    board_->SetPoints(points_);
    board_->SetPieces(pieces_);
    board_->SetMaxDepth(max_depth);
    Step();
    return board_;
  }
  // A cross: A - B - C along x, B - D up; B lists A, D, C so that the board finds its plane.
  void MakeCross() {
    a_ = MakePoint("A", {-2, 0, 5});
    b_ = MakePoint("B", {0, 0, 5});
    c_ = MakePoint("C", {2, 0, 5});
    d_ = MakePoint("D", {0, 2, 5});
    OneWay(a_, b_);
    OneWay(b_, a_);
    OneWay(b_, d_);
    OneWay(b_, c_);
    OneWay(c_, b_);
    OneWay(d_, b_);
  }
  void Drag(const Vector3& from, const Vector3& to) {
    DragLine(from, to, 20);
    Hold(5);
  }
  static Vector3 At(const engine::Component* c) { return c->GetTransform()->Position(); }
  static float Gap(const engine::Component* c, const Vector3& p) { return (At(c) - p).Magnitude(); }

  TouchInterface* camera_receiver_ = nullptr;
  PuzzleItemPointNetwork* board_ = nullptr;
  std::vector<engine::Ref<GizmoPathPoint>> points_;
  std::vector<engine::Ref<PointNetworkPiece>> pieces_;
  GizmoPathPoint* a_ = nullptr;
  GizmoPathPoint* b_ = nullptr;
  GizmoPathPoint* c_ = nullptr;
  GizmoPathPoint* d_ = nullptr;
};

TEST_F(PointNetworkTest, StartSnapsPiecesOntoNearbyPointsAndFindsTheDragPlane) {
  MakeCross();
  PointNetworkPiece* near = MakePiece("Near", {-1.8f, 0.1f, 5});
  PointNetworkPiece* far = MakePiece("Far", {1.0f, 1.0f, 5});
  MakeBoard();
  EXPECT_EQ(a_->Occupant(), near);
  EXPECT_LT(Gap(near, At(a_)), 1e-5f);
  EXPECT_EQ(board_->PointOf(far), nullptr);
  EXPECT_LT((board_->DragPlaneNormal() - Vector3(0, 0, -1)).Magnitude(), 1e-5f);
  EXPECT_EQ(near->DragPlaneNormal(), board_->DragPlaneNormal());
  EXPECT_EQ(near->Owner(), board_);
}

TEST_F(PointNetworkTest, APieceIsDraggedAlongItsLinksHeldAtTheEndAndSnappedOnRelease) {
  MakeCross();
  PointNetworkPiece* piece = MakePiece("Piece", At(a_));
  MakeBoard();
  std::vector<GizmoPathPoint*> snapped;
  piece->Snapped.Add([&](engine::Object* sender, const PointNetworkSnapArgs& args) {
    EXPECT_EQ(sender, piece);
    snapped.push_back(args.point.Get());
  });
  // Past C the finger leaves the network: the piece stays at C's end of the link.
  Drag(At(a_), At(c_) + Vector3(1.5f, 0.4f, 0));
  EXPECT_LT(Gap(piece, At(c_)), 1e-3f);
  EXPECT_EQ(piece->GetComponent<TouchInterface>()->TouchCount(), 1);
  Up();
  EXPECT_EQ(snapped, std::vector<GizmoPathPoint*>{c_});
  EXPECT_EQ(c_->Occupant(), piece);
  EXPECT_EQ(a_->Occupant(), nullptr);
  // Off B towards D, let go nearer D than B.
  Drag(At(c_), Vector3(0.1f, 1.3f, 5));
  EXPECT_LT(Gap(piece, {0, 1.3f, 5}), 1e-3f);  // on the B - D link, nearest to the finger
  Up();
  EXPECT_EQ(d_->Occupant(), piece);
  EXPECT_LT(Gap(piece, At(d_)), 1e-5f);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PointNetworkTest, TheGrabOffsetIsKeptOnlyWhenItIsNotIgnored) {
  MakeCross();
  PointNetworkPiece* piece = MakePiece("Piece", At(a_));
  MakeBoard();
  const Vector3 grab(0.2f, 0.1f, 0);
  struct Case {
    bool ignore;
    Vector3 expected;
  };
  // The finger goes down off the piece's centre and moves 0.6 towards B.
  const Case cases[] = {
      {true, At(a_) + Vector3(0.8f, 0, 0)},   // the piece jumps under the finger
      {false, At(a_) + Vector3(0.6f, 0, 0)},  // it keeps its distance to the finger
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ignore);
    piece->GetTransform()->SetPosition(At(a_));
    piece->SetIgnoreGrabOffset(c.ignore);
    DragLine(At(a_) + grab, At(a_) + grab + Vector3(0.6f, 0, 0), 10);
    Hold(3);
    // The offset is taken on the plane facing the finger's ray, a little off the board's.
    EXPECT_LT(Gap(piece, c.expected), 0.05f);
    Up();
    ASSERT_EQ(a_->Occupant(), piece);  // released nearer A than B
  }
}

TEST_F(PointNetworkTest, AFingerRayParallelToTheDragPlaneMovesNothing) {
  MakeCross();
  PointNetworkPiece* piece = MakePiece("Piece", At(a_));
  MakeBoard();
  // The camera sits at the origin: rays through the row y = 0 lie in the plane y = 0.
  piece->SetDragPlaneNormal({0, 1, 0});
  Drag(At(a_), At(c_));
  EXPECT_LT(Gap(piece, At(a_)), 1e-5f);
  Up();
  EXPECT_EQ(a_->Occupant(), piece);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(PointNetworkTest, ReleasedNextToAPointThatIsNotUsableThePieceSnapsToTheNearestUsableOne) {
  MakeCross();
  b_->SetFreeStanding(false);
  PointNetworkPiece* piece = MakePiece("Piece", At(a_));
  MakeBoard();
  Drag(At(a_), Vector3(0.6f, 0, 5));
  Up();
  EXPECT_EQ(c_->Occupant(), piece);  // B is nearer, C the nearest usable point
  EXPECT_LT(Gap(piece, At(c_)), 1e-5f);
}

TEST_F(PointNetworkTest, ABlockedPieceLosesItsTouchAndAMissGoesToTheCamera) {
  MakeCross();
  PointNetworkPiece* blocked = MakePiece("Blocked", At(a_));
  MakePiece("Blocker", At(b_));
  MakeBoard();
  // A's only link leads to B, where another piece stands.
  Down(At(a_));
  Hold(3);
  EXPECT_EQ(blocked->GetComponent<TouchInterface>()->TouchCount(), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  EXPECT_EQ(board_->GetTouchInterface()->TouchCount(), 0);
  MoveTo(At(b_));
  EXPECT_LT(Gap(blocked, At(a_)), 1e-5f);
  Up();
  // Between the points nothing is hit: the camera takes the finger.
  Down({-1, 1.5f, 5});
  Hold(3);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Up();
}

TEST_F(PointNetworkTest, APieceOnNoPointOrANetworkWithoutPointsCancelsTheTouchWithAWarning) {
  MakeCross();
  PointNetworkPiece* stray = MakePiece("Stray", {1, 1, 5});
  MakeBoard();
  Down(At(stray));
  Hold(3);
  EXPECT_EQ(stray->GetComponent<TouchInterface>()->TouchCount(), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Stray stands on no network point"));
  Up();

  // A piece handed a touch by hand on a board without points.
  board_->SetPoints({});
  stray->SetSegments({PointNetworkLink{a_, b_}}, a_);
  auto* receiver = stray->GetComponent<TouchInterface>();
  auto touch = std::make_shared<TouchRecord>();
  receiver->TouchStart(touch);
  receiver->TouchMove(touch);
  EXPECT_TRUE(touch->Cancelled());
  EXPECT_EQ(receiver->TouchCount(), 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no points"));
}

TEST_F(PointNetworkTest, SegmentProjectionKeepsThePieceOnTheNearestLink) {
  MakeCross();
  MakeBoard();
  const std::vector<PointNetworkLink> links = {{a_, b_}, {b_, c_}, {b_, d_}};
  struct Case {
    Vector3 target;
    Vector3 expected;
    const char* what;
  };
  const Case cases[] = {
      {{-1, 0.3f, 5}, {-1, 0, 5}, "onto the middle of A - B"},
      {{-5, 0, 5}, {-2, 0, 5}, "beyond A: held at A"},
      {{4, -1, 5}, {2, 0, 5}, "beyond C: held at C"},
      {{0.2f, 3, 5}, {0, 2, 5}, "beyond D: held at D"},
      {{0.4f, 0.5f, 5}, {0, 0.5f, 5}, "nearer B - D than B - C"},
      {{1, 1, 5}, {1, 0, 5}, "equally near B - C and B - D: the earlier link"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vector3 out;
    ASSERT_TRUE(PointNetworkPiece::ProjectOnSegments(links, c.target, out));
    EXPECT_LT((out - c.expected).Magnitude(), 1e-5f);
  }
  Vector3 out;
  EXPECT_FALSE(PointNetworkPiece::ProjectOnSegments({}, {0, 0, 5}, out));

  struct SnapCase {
    Vector3 position;
    bool b_usable;
    GizmoPathPoint* expected;
  };
  const SnapCase snaps[] = {
      {{-0.2f, 0, 5}, true, b_},
      {{-0.2f, 0, 5}, false, a_},
      {{0.2f, 0.1f, 5}, false, c_},
      {{0.1f, 1.2f, 5}, false, d_},
  };
  for (const SnapCase& s : snaps) {
    b_->SetFreeStanding(s.b_usable);
    EXPECT_EQ(PointNetworkPiece::NearestUsableEnd(links, s.position), s.expected);
  }
  EXPECT_EQ(PointNetworkPiece::NearestUsableEnd({}, {0, 0, 5}), nullptr);
}

TEST_F(PointNetworkTest, TheDragSoundFollowsTheSpeedAndAFrameOfNoTimeLeavesItAlone) {
  struct Case {
    float distance;
    float dt;
    float volume;
  };
  const Case cases[] = {
      {0.0f, 1 / 60.0f, 0.0f},                                 // still: silent
      {1 / 60.0f, 1 / 60.0f, 1.0f},                            // one unit a second: full
      {1 / 120.0f, 1 / 60.0f, 0.5f}, {1.0f, 1 / 60.0f, 1.0f},  // faster stays full
      {0.3f, 0.0f, -1.0f},                                     // no time: no new volume
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(PointNetworkPiece::DragVolume(c.distance, c.dt), c.volume);

  MakeCross();
  PointNetworkPiece* piece = MakePiece("Piece", At(a_));
  piece->SetDragSound(MakeSound("Drag"));
  MakeBoard();
  DragLine(At(a_), At(b_), 10);
  ASSERT_TRUE(piece->DragSource().Exists());
  EXPECT_TRUE(piece->DragSource().IsPlaying());
  float before = piece->DragSource().Volume();
  Touches().TouchMove(0, ScreenOf(At(c_)));
  Step(1, 0.0f);
  float after = piece->DragSource().Volume();
  EXPECT_TRUE(std::isfinite(after));
  EXPECT_FLOAT_EQ(after, before);
  Up();
  EXPECT_FALSE(piece->DragSource().IsPlaying());
}

TEST_F(PointNetworkTest, TheLinkSearchPassesOnlyEnterablePointsUpToMaxDepth) {
  // A chain P0 - P1 - P2 - P3 - P4 - P5 - P6 - P7, and a spur P1 -> Q one way.
  std::vector<GizmoPathPoint*> chain;
  for (int i = 0; i < 8; ++i)
    chain.push_back(MakePoint("P" + std::to_string(i), {static_cast<float>(i) - 4, 0, 5}));
  for (int i = 0; i + 1 < 8; ++i) Join(chain[i], chain[i + 1]);
  GizmoPathPoint* q = MakePoint("Q", {-3, 2, 5});
  OneWay(chain[1], q);
  PointNetworkPiece* piece = MakePiece("Piece", At(chain[0]));
  PointNetworkPiece* other = MakePiece("Other", {9, 9, 9});
  MakeBoard();

  struct Case {
    int max_depth;
    int pass_through;  // index of a point that is not usable, or -1
    int other_at;      // index of the point the other piece stands on, or -1
    size_t links;
    const char* what;
  };
  const Case cases[] = {
      {0, -1, -1, 1, "depth 0: only the links from the piece's own point"},
      {1, -1, -1, 3, "depth 1: P0-P1, P1-P2, P1-Q"},
      {5, -1, -1, 7, "depth 5: six steps along the chain and the spur"},
      {20, -1, -1, 8, "the whole chain; a link is never taken twice"},
      {20, -1, 3, 3, "an occupied point stops the search before it"},
      {20, 2, 3, 2, "a pass-through point next to an occupied usable point blocks"},
      {20, 2, -1, 8, "a pass-through point with free neighbours lets the piece through"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board_->SetMaxDepth(c.max_depth);
    for (GizmoPathPoint* p : chain) p->SetFreeStanding(true);
    if (c.pass_through >= 0) chain[c.pass_through]->SetFreeStanding(false);
    for (GizmoPathPoint* p : chain)
      if (p->Occupant() == other) p->SetOccupant(nullptr, false);
    if (c.other_at >= 0) chain[c.other_at]->SetOccupant(other, true);
    EXPECT_EQ(board_->ReachableLinks(piece, chain[0]).size(), c.links);
  }
  // Links are kept in the order found, each once whichever way it was walked.
  board_->SetMaxDepth(1);
  for (GizmoPathPoint* p : chain) p->SetOccupant(p == chain[0] ? piece : nullptr, true);
  auto links = board_->ReachableLinks(piece, chain[0]);
  ASSERT_EQ(links.size(), 3u);
  EXPECT_TRUE(links[0].Joins(chain[0], chain[1]));
  EXPECT_TRUE(links[1].Joins(chain[1], chain[2]));
  EXPECT_TRUE(links[2].Joins(chain[1], q));
  EXPECT_TRUE(board_->ReachableLinks(piece, nullptr).empty());
}

TEST_F(PointNetworkTest, PiecesOnTheirPointsComeBackFromASaveAndAMissingPieceIsReported) {
  MakeCross();
  PointNetworkPiece* first = MakePiece("First", At(a_));
  MakePiece("Second", At(c_));
  MakeBoard();
  Drag(At(a_), At(d_));
  Up();
  ASSERT_EQ(d_->Occupant(), first);
  std::string saved = SavedGameScene();

  Restart();
  MakeDefinitionsAndScene();
  camera_receiver_ = MakeCameraReceiver();
  points_.clear();
  pieces_.clear();
  MakeCross();
  // "Second" is gone from this scene; "First" starts far from its saved point.
  PointNetworkPiece* again = MakePiece("First", {5, 5, 5});
  board_ = MakeItem<PuzzleItemPointNetwork>("Item", {0, 0, 4});
  board_->SetPoints(points_);
  board_->SetPieces(pieces_);
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(d_->Occupant(), again);
  EXPECT_LT(Gap(again, At(d_)), 1e-5f);
  EXPECT_EQ(c_->Occupant(), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Second"));
}

TEST_F(PointNetworkTest, TwoPiecesOfOneNameSaveTheFirstAndWarn) {
  MakeCross();
  PointNetworkPiece* first = MakePiece("Twin", At(a_));
  MakePiece("Twin", At(c_));
  MakeBoard();
  std::string saved;
  ASSERT_NO_FATAL_FAILURE(saved = SavedGameScene());
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Twin"));
  a_->SetOccupant(nullptr, false);
  c_->SetOccupant(nullptr, false);
  LoadGameScene(saved);
  EXPECT_EQ(a_->Occupant(), first);  // A comes before C in the points
  EXPECT_EQ(c_->Occupant(), nullptr);
}

TEST_F(PointNetworkTest, ABoardThatIsDestroyedNoLongerHearsItsPieces) {
  MakeCross();
  PointNetworkPiece* piece = MakePiece("Piece", At(a_));
  MakeBoard();
  engine::DestroyImmediate(board_->GetGameObject());
  EXPECT_EQ(piece->Owner(), nullptr);
  PointNetworkSnapArgs args;
  args.point = c_;
  piece->Snapped.Invoke(piece, args);  // would reach the destroyed board
  EXPECT_EQ(c_->Occupant(), nullptr);
  EXPECT_EQ(piece->Snapped.Count(), 0);
}

}  // namespace
}  // namespace cindral
