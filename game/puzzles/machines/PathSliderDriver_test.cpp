// The path slider driver on a small board: the handle table, the handle steering the body by
// real touches to a junction that switches under blocked input and rewires a link, on to the
// finish that disables handle and button; the button switching the junction the body stands
// at; switches interrupted, disabled and destroyed giving their blocks back; and the save.
#include "game/puzzles/machines/PathSliderDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using D = PathSliderDriver;

// Each row feeds one handle direction and one set of flags to the static ChooseMoveMode, so no
// scene is needed. The rows pin that a direction means different steps on different segments:
// handle 6 gives kStepPlusY along z, but along y it looks at v, where 0.5 gives kStepMinusX and 0
// gives kStepPlusX.
TEST(PathSliderDriverTable, TheHandleModeTable) {
  struct Case {
    int handle;
    bool along_y, along_z, near_goal;
    float h, v;
    int mode;
  };
  // Passed in as the current mode. 99 is none of the five modes, so a result of 99 can only be the
  // argument handed back, and a row that wrongly held with kHold would show.
  const int kKeep = 99;
  const Case cases[] = {
      {0, true, false, false, 0, 0, D::kStepMinusX},
      {0, false, false, true, 0, 0, D::kStepMinusX},
      {0, false, true, false, -0.5f, 0, D::kStepPlusY},
      {0, false, true, false, 0.0f, 0, D::kStepPlusY},  // h of 0 counts as left
      {0, false, true, false, 0.5f, 0, D::kStepMinusY},
      {4, true, false, false, 0, 0, D::kStepPlusX},
      {4, false, true, false, 1, 0, D::kStepMinusY},
      {6, false, true, false, 0, 0, D::kStepPlusY},
      {6, false, false, true, 0, 0, D::kStepPlusY},
      {6, true, false, false, 0, 0.5f, D::kStepMinusX},
      {6, true, false, false, 0, 0.0f, D::kStepPlusX},
      {2, false, true, false, 0, 0, D::kStepMinusY},
      {2, true, false, false, 0, -1, D::kStepPlusX},
      {0, false, false, false, 0, 0, kKeep},  // no row: unchanged
      {2, false, false, false, 0, 0, kKeep},
      {1, true, false, false, 0, 0, D::kHold},  // diagonals and none hold
      {9, true, false, true, 0, 0, D::kHold},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(D::ChooseMoveMode(c.handle, c.along_y, c.along_z, c.near_goal, c.h, c.v, kKeep),
              c.mode)
        << "handle " << c.handle << " y " << c.along_y << " z " << c.along_z << " near "
        << c.near_goal;
  }
}

// The board maps its local -x to world up and its local +y to world +z, so the body climbs
// from S to the junction point J and turns off along z to the finish F once J's link is on.
class PathSliderDriverTest : public testing::FamilyTest {
 protected:
  // Also called by hand after Restart() in the tests that build a second scene, so everything a
  // fresh scene needs belongs here or in Make(), not in a constructor.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Handle", "Button"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }

  // Positions are in the board's local space, because that is where the body moves. A network
  // comes back as its base type, so callers that need its links cast it.
  PathSliderPoint* Point(const std::string& name, const Vector3& local, bool network = false) {
    engine::GameObject* object = engine::GameObject::Create(name, board_);
    object->GetTransform()->SetLocalPosition(local);
    if (network) return object->AddComponent<PathSliderNetwork>();
    return object->AddComponent<PathSliderPoint>();
  }
  // Unlike Point(), this makes an object outside the board, placed in world space. Junction pieces
  // and their end positions live here, so their slides can be checked without the board's
  // rotation.
  Transform* Spot(const std::string& name, const Vector3& at) {
    Transform* t = engine::GameObject::CreateIn(game_scene_, name)->GetTransform();
    t->SetPosition(at);
    return t;
  }

  // set_for_b: the junction at J starts set for direction 0, so the body stops there.
  void Make(bool set_for_b = false, bool start = true) {
    // Local x points down in the world and local y along world z. S is therefore at world (0, -1,
    // 8), J one unit above it at (0, 0, 8) and F behind J at (0, 0, 9).
    board_ = engine::GameObject::CreateIn(game_scene_, "Board")->GetTransform();
    board_->SetPosition({0, -1, 8});
    board_->SetRotation(engine::Quaternion::LookRotation({-1, 0, 0}, {0, 0, 1}));
    s_ = Point("S", {0, 0, 0});
    j_ = static_cast<PathSliderNetwork*>(Point("J", {-1, 0, 0}, true));
    f_ = Point("F", {-1, 1, 0});
    // Off the body's route and joined to nothing. A junction whose CurrentPoint is JB can't be
    // triggered by the body travelling, only by a test calling OnPointReached with it.
    jb_ = Point("JB", {3, 3, 0});
    s_->Neighbours().emplace_back(j_);
    j_->Neighbours().emplace_back(s_);
    // The only way on from J to F, closed at first. J doubles as network D below, so this is link
    // 0, the one that LinkOn() reads and the first junction opens for direction 0.
    j_->AddLink(f_).enabled = false;
    engine::GameObject* body = engine::GameObject::Create("Body", board_);
    // Inactive while the parts are added and the start points set, so the follower is not
    // activated half configured. The driver's object below is built the same way.
    body->SetActive(false);
    body->GetTransform()->SetLocalPosition({0, 0, 0});
    body->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    body->AddComponent<TouchInterface>();
    follower_ = body->AddComponent<PathFollower>();
    follower_->SetStartPoints(s_, j_);
    follower_->SetMaxDragSpeed(20.0f);
    follower_->SetMaxTargetLead(0.3f);
    follower_->SetDriven(true);
    body->SetActive(true);
    handle_ = MakeItem<PuzzleItemHandle>("Handle", {-2, -2, 5});
    button_ = MakeItem<PuzzleItemButton>("Button", {2, -2, 5});
    D::PathJunction junction;
    piece_ = Spot("Piece", {3, 0, 5});
    // By default the piece stands on A and A's point is J, so arriving at J with direction 0 sends
    // it to B and moves CurrentPoint to JB.
    junction.Piece = piece_;
    junction.PositionA = Spot("PosA", {3, 0, 5});
    junction.PositionB = Spot("PosB", {3, 1, 5});
    junction.PointA = j_;
    junction.PointB = set_for_b ? static_cast<PathSliderPoint*>(j_) : jb_;
    junction.CurrentPoint = j_;
    junction.SlowDownFraction = 0.5f;
    // The mirrored setup: the piece stands on B and J belongs to B, so direction 0 finds nothing
    // to switch and only a turn to direction 1 moves the piece, to A.
    if (set_for_b) {
      piece_->SetPosition({3, 1, 5});
      junction.PointA = jb_;
    }
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Driver");
    object->SetActive(false);
    driver_ = object->AddComponent<PathSliderDriver>();
    driver_->SetParts(follower_, handle_, button_, Spot("Spinner", {0, 3, 5}));
    driver_->SetJunctions({junction});
    // No goals here, so neither the near-goal rows of the handle table nor the pull on release
    // plays a part unless a test sets a goal itself. The finish is F.
    driver_->SetGoals(nullptr, nullptr, nullptr, f_);
    driver_->SetNetworks(nullptr, nullptr, nullptr, j_, nullptr);
    driver_->SetSpeeds(3.0f, 2.0f, 0.6f, 90.0f);
    driver_->OnFinished.Add([this](engine::Object*, const engine::EventArgs&) { ++finished_; });
    object->SetActive(true);
    // The save tests pass start = false so that the record is loaded before the driver's first
    // step, and that step then has to keep what was loaded.
    if (start) Step();
    grab_ = ScreenOf(handle_->GetTransform()->Position());
  }

  // Holds the handle tilted by the finger (see the handle's own tests for the mapping).
  void Tilt(const Vector2& tilt) {
    Down(handle_->GetTransform()->Position());
    Step(2);
    Vector2 p(grab_.x + tilt.x / 100.0f * static_cast<float>(engine::Screen::Width()),
              grab_.y - tilt.y / 100.0f * static_cast<float>(engine::Screen::Height()));
    Step(61);
    Touches().TouchMove(0, p);
    Step(2);
  }
  void FingerUp() { Tilt({0, -20}); }
  // Counts the blocks of the whole game, not just the driver's, so a 0 after a switch also shows
  // that nothing else holds input.
  int Blocks() const { return CindralController::Instance()->InputBlockCount(); }
  Vector3 Local() const { return follower_->GetTransform()->LocalPosition(); }
  bool LinkOn() const { return j_->Links()[0].enabled; }

  Transform* board_ = nullptr;
  PathSliderPoint *s_ = nullptr, *f_ = nullptr, *jb_ = nullptr;
  PathSliderNetwork* j_ = nullptr;
  PathFollower* follower_ = nullptr;
  PuzzleItemHandle* handle_ = nullptr;
  PuzzleItemButton* button_ = nullptr;
  Transform* piece_ = nullptr;
  PathSliderDriver* driver_ = nullptr;
  // Where the handle was on screen at the end of Make(). Tilt() offsets from this fixed spot, so
  // the result does not depend on where the handle has moved since.
  Vector2 grab_;
  int finished_ = 0;
};

// The whole route with one gesture. On S-J an upward tilt is handle 0 along world y, which is
// kStepMinusX and climbs to J. On J-F, along world z with no sideways part, the same tilt gives
// kStepPlusY and leads to F.
TEST_F(PathSliderDriverTest, TheHandleSteersThroughASwitchingJunctionToTheFinish) {
  Make();
  EXPECT_FLOAT_EQ(driver_->DriveSpeed(), 1.0f) << "a third of the speed until the first step";
  FingerUp();
  ASSERT_EQ(handle_->Mode(), 0);
  ASSERT_TRUE(StepUntil([&] { return Local().x < -0.05f; }, 30)) << "the body climbs towards J";
  EXPECT_FLOAT_EQ(driver_->DriveSpeed(), 3.0f);
  // Reaching J starts the switch: input blocked and the handle's finger cancelled.
  ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() > 0; }, 120));
  EXPECT_EQ(Blocks(), 1);
  EXPECT_EQ(handle_->GetTouchInterface()->TouchCount(), 0);
  ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300));
  EXPECT_EQ(Blocks(), 0) << "released after";
  // Direction is still 0, so the piece has gone from A at y 0 to B at y 1.
  EXPECT_NEAR((piece_->Position() - Vector3(3, 1, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_TRUE(LinkOn()) << "direction 0 after the first junction opens link 0 of network D";
  EXPECT_EQ(driver_->Junctions()[0].CurrentPoint.Get(), jb_);
  // The switch cancelled the handle's touch, so the finger must be lifted and the handle gripped
  // again before it steers the body further.
  Up();
  Step(5);

  // On along the new link to the finish.
  FingerUp();
  ASSERT_TRUE(StepUntil([&] { return driver_->Finished(); }, 300));
  EXPECT_EQ(finished_, 1);
  EXPECT_EQ(handle_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(button_->GetState(), PuzzleItem::kDisabled);
  // Reports the same arrival again by hand. The handler has to check that it has finished already,
  // or OnFinished would count to 2.
  driver_->OnPointReached(nullptr, f_);
  EXPECT_EQ(finished_, 1) << "the finish is reached once";
  Up();
}

TEST_F(PathSliderDriverTest, ASetJunctionStopsTheBodyAndTheButtonSwitchesItWhereItStands) {
  Make(/*set_for_b=*/true);
  FingerUp();
  ASSERT_TRUE(StepUntil([&] { return (Local() - Vector3(-1, 0, 0)).Magnitude() < 0.02f; }, 200));
  // A few more frames at J, so that a switch starting late would be seen by the checks below.
  Step(5);
  EXPECT_EQ(driver_->RunningSwitches(), 0) << "already set for direction 0";
  EXPECT_FALSE(driver_->Spinning());
  Up();
  Step(3);
  // The body has not moved since it stopped at J. The press must look for a junction at the body's
  // present point itself, since no new arrival will report one.
  Tap(button_->GetTransform()->Position());
  EXPECT_EQ(driver_->Direction(), 1);
  EXPECT_EQ(driver_->RunningSwitches(), 1) << "switched at once";
  EXPECT_EQ(Blocks(), 1);
  ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_NEAR((piece_->Position() - Vector3(3, 0, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_FALSE(LinkOn()) << "direction 1 closes network D's link";
}

// The junction at J starts set for direction 0 (piece on B); which switches happen, where the
// piece lands, and when the arrival stops the spin.
TEST_F(PathSliderDriverTest, APieceBetweenItsEndsIsAlwaysSwitchedAndAThirdPositionComesFirst) {
  struct Case {
    const char* name;
    // Slot 1 puts an empty junction in front of the real one. The two rows for a piece between its
    // ends with direction 0 differ only in this: the arrival stops the spin in slot 1 and leaves
    // it running in slot 0.
    int slot;  // the junction's place in the list
    bool between, with_c;
    int direction;
    bool switches;
    const char* lands_at;
    bool spinning_after;
  };
  const Case cases[] = {
      {"set already", 1, false, false, 0, false, "PosB", false},
      {"set the other way", 1, false, false, 1, true, "PosA", true},
      {"between, direction 0", 1, true, false, 0, true, "PosB", false},
      {"between, direction 1", 1, true, false, 1, true, "PosA", true},
      {"between, direction 0, first junction", 0, true, false, 0, true, "PosB", true},
      {"a third position is taken first", 1, false, true, 1, true, "PosC", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets its own scene, since a row changes the junction list and the piece, and the
    // lookup by name further down must find this row's positions.
    Restart();
    SetUp();
    Make(/*set_for_b=*/true);
    std::vector<D::PathJunction>& junctions = driver_->Junctions();
    // Halfway between A at y 0 and B at y 1. Both are 0.5 away and GetNearestPosition gives a tie
    // to B, so nearness alone would call the piece set for direction 0. IsPieceBetweenEnds is what
    // still gets it moved.
    if (c.between) piece_->SetPosition({3, 0.5f, 5});
    if (c.with_c) {
      // With the piece on B and C set, direction 1 must lead to C at y 2 rather than to A, and
      // CurrentPoint must become C's point.
      junctions[0].PositionC = Spot("PosC", {3, 2, 5});
      junctions[0].PointC = Point("PC", {4, 4, 0});
    }
    // Done after the edits above, which rely on the real junction being at index 0. The insert
    // shifts or reallocates the elements, so the junction is fetched again by its slot later.
    if (c.slot == 1) junctions.insert(junctions.begin(), D::PathJunction{});
    // The body stands at S while the junction acts at J, so this press only turns the direction
    // and starts no switch of its own.
    if (c.direction == 1) driver_->OnButtonPressed(nullptr, engine::EventArgs());
    ASSERT_EQ(driver_->Direction(), c.direction);
    ASSERT_TRUE(driver_->Spinning());

    driver_->OnPointReached(nullptr, j_);
    ASSERT_EQ(driver_->RunningSwitches(), c.switches ? 1 : 0);
    ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300));
    const D::PathJunction& junction = driver_->Junctions()[static_cast<size_t>(c.slot)];
    const engine::GameObject* lands_object = engine::GameObject::Find(c.lands_at);
    ASSERT_NE(lands_object, nullptr);
    const Transform* lands = lands_object->GetTransform();
    EXPECT_NEAR((piece_->Position() - lands->Position()).Magnitude(), 0.0f, 1e-4f);
    // CurrentPosition is recorded by an arrival, so it is not checked in the row where the piece
    // never moves.
    if (c.switches) {
      EXPECT_EQ(junction.CurrentPosition.Get(), lands);
    }
    if (c.with_c) {
      const PathSliderPoint* point = junction.CurrentPoint.Get();
      ASSERT_NE(point, nullptr);
      EXPECT_EQ(point->GetGameObject()->Name(), "PC");
    }
    EXPECT_EQ(driver_->Spinning(), c.spinning_after);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(junction.Busy);
  }
}

// Which network links each junction's arrival sets, for each direction.
TEST_F(PathSliderDriverTest, EachJunctionRewiresItsOwnLinks) {
  Make();
  PathSliderNetwork* nets[5];
  const char* names[5] = {"NA", "NB", "NC", "ND", "NE"};
  for (int i = 0; i < 5; ++i) {
    nets[i] = static_cast<PathSliderNetwork*>(
        Point(names[i], {static_cast<float>(i), 5, 0}, /*network=*/true));
    // Two links each, all closed, because the methods address different indices: link 0 on
    // networks A, C and D, link 1 on B and E.
    nets[i]->AddLink(s_).enabled = false;
    nets[i]->AddLink(f_).enabled = false;
  }
  driver_->SetNetworks(nets[0], nets[1], nets[2], nets[3], nets[4]);
  D::PathJunction third;
  third.Piece = Spot("Piece3", {7, 0, 5});
  third.PositionA = Spot("Pos3A", {7, 0, 5});
  third.PositionB = Spot("Pos3B", {7, 2, 5});
  std::vector<D::PathJunction>& junctions = driver_->Junctions();
  // An empty placeholder for the second junction, so that the third one lands at index 2.
  junctions.push_back(D::PathJunction{});
  junctions.push_back(third);

  struct Case {
    int junction, direction;
    bool third_on_b;
    // Link states: A0, B1, C0, D0, E1.
    bool a0, b1, c0, d0, e1;
  };
  const Case cases[] = {
      {0, 0, false, false, false, false, true, false},
      {0, 1, false, false, false, true, false, false},
      {1, 0, false, false, true, false, false, false},
      {1, 1, false, false, false, false, false, true},
      {2, 0, true, true, false, false, false, false},
      {2, 1, false, false, false, false, false, false},  // follows the piece, not the direction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "junction " << c.junction << " direction " << c.direction);
    // Everything is closed before each row, so a link found open was opened by this row's call and
    // not left over from the row before.
    for (PathSliderNetwork* n : nets) {
      for (auto& link : n->Links()) link.enabled = false;
    }
    // The list holds a copy of third, but both refer to the same piece, so moving it here moves it
    // for the driver too. At y 1.9 the piece is 0.1 from B and 1.9 from A, so B is nearest; at y
    // 0.1 it is A.
    third.Piece.Get()->SetPosition(c.third_on_b ? Vector3(7, 1.9f, 5) : Vector3(7, 0.1f, 5));
    if (c.junction == 0) driver_->SetLinksForFirstJunction(c.direction);
    if (c.junction == 1) driver_->SetLinksForSecondJunction(c.direction);
    if (c.junction == 2) driver_->SetLinkForThirdJunction(c.direction);
    EXPECT_EQ(nets[0]->Links()[0].enabled, c.a0);
    EXPECT_EQ(nets[1]->Links()[1].enabled, c.b1);
    EXPECT_EQ(nets[2]->Links()[0].enabled, c.c0);
    EXPECT_EQ(nets[3]->Links()[0].enabled, c.d0);
    EXPECT_EQ(nets[4]->Links()[1].enabled, c.e1);
    EXPECT_FALSE(nets[1]->Links()[0].enabled || nets[4]->Links()[0].enabled)
        << "the other links are left alone";
  }
}

TEST_F(PathSliderDriverTest, TheButtonReadsTheProgressOfThisFrame) {
  Make(/*set_for_b=*/true);
  // Near the far end of S-J: the button tests J, not the from point S.
  follower_->GetTransform()->SetLocalPosition({-0.96f, 0, 0});
  // The target is moved along with the body, otherwise the follower would pull the body back
  // towards its old target during the next step.
  follower_->SetTargetLocalPosition({-0.96f, 0, 0});
  Step();
  // S is at x 0 and J at -1, so x -0.96 is a progress of about 0.96. A progress left from the
  // frame before, when the body stood at S, would make the press test S and find no junction.
  EXPECT_GT(driver_->Progress(), 0.9f);
  Tap(button_->GetTransform()->Position());
  EXPECT_EQ(driver_->RunningSwitches(), 1);

  // Away from both ends the press only turns the direction.
  StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300);
  // The middle of the segment, progress 0.5, near neither end. The second press turns the
  // direction from 1 back to 0.
  follower_->GetTransform()->SetLocalPosition({-0.5f, 0, 0});
  follower_->SetTargetLocalPosition({-0.5f, 0, 0});
  Step();
  Tap(button_->GetTransform()->Position());
  EXPECT_EQ(driver_->Direction(), 0);
  EXPECT_EQ(driver_->RunningSwitches(), 0);
}

TEST_F(PathSliderDriverTest, ASwitchOverABusyJunctionStopsEverySwitchAndGivesEachBlockBack) {
  Make();
  // A second junction acting at S, switching at the same time.
  D::PathJunction second;
  second.Piece = Spot("Piece2", {5, 0, 5});
  second.PositionA = Spot("Pos2A", {5, 0, 5});
  second.PositionB = Spot("Pos2B", {5, 3, 5});
  // It acts at S, so the two arrivals below each match one junction. B is 3 units from A, which
  // keeps this piece on its way while the first one is switched again.
  second.PointA = s_;
  second.PointB = jb_;
  second.CurrentPoint = s_;
  driver_->Junctions().push_back(second);
  driver_->OnPointReached(nullptr, j_);
  driver_->OnPointReached(nullptr, s_);
  Step(5);
  ASSERT_EQ(driver_->RunningSwitches(), 2);
  ASSERT_EQ(Blocks(), 2) << "one block per running switch";
  // The new switch depends on this: direction is still 0 and the piece already heads for B, but a
  // piece caught between its ends is switched regardless.
  ASSERT_TRUE(driver_->Junctions()[0].IsPieceBetweenEnds());
  // The first junction's point is now JB; reaching it while it is busy switches it again.
  driver_->OnPointReached(nullptr, jb_);
  // Both pieces were heading for B, so both junctions now act at JB. Only the first is switched
  // again: two old switches stopped, one new one running.
  EXPECT_EQ(driver_->RunningSwitches(), 1);
  EXPECT_EQ(Blocks(), 1) << "both stopped switches gave their blocks back";
  EXPECT_FALSE(driver_->Junctions()[1].Busy) << "the stopped junction is free";
  ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(driver_->Junctions()[0].Busy);
}

TEST_F(PathSliderDriverTest, DisablingOrDestroyingTheDriverReleasesItsSwitches) {
  Make();
  driver_->OnPointReached(nullptr, j_);
  Step(3);
  ASSERT_EQ(Blocks(), 1);
  driver_->SetEnabled(false);
  // No frame passes between disabling and this check, so the block must be given back within the
  // disabling itself and not by the coroutine running on.
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(driver_->Junctions()[0].Busy);
  driver_->SetEnabled(true);

  // The interrupted switch had already moved CurrentPoint on, so the junction is reached through
  // its present point rather than through J.
  driver_->OnPointReached(nullptr, driver_->Junctions()[0].CurrentPoint.Get());
  Step(2);
  ASSERT_EQ(Blocks(), 1);
  // Destroyed in the middle of a switch. driver_ dangles from here on, so the rest uses only the
  // follower, the handle and button objects and the block count.
  engine::DestroyImmediate(driver_->GetGameObject());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(static_cast<bool>(follower_->SlidOverPoint)) << "its point handler is gone";
  Tap(button_->GetTransform()->Position());  // nobody listens any more
  Step(5);
}

TEST_F(PathSliderDriverTest, AHandlerAddedAfterTheDriversStaysWhenTheDriverGoes) {
  Make();
  int later = 0;
  // SlidOverPoint is a single slot, so a later listener wraps the earlier handler and keeps a copy
  // of it. When the driver goes it must not clear a slot that now holds someone else's wrapper.
  PathFollower::PointEventHandler previous = follower_->SlidOverPoint;
  follower_->SlidOverPoint = [previous, &later](PathFollower* f, PathSliderPoint* p) {
    if (previous) previous(f, p);
    ++later;
  };
  engine::DestroyImmediate(driver_->GetGameObject());
  ASSERT_TRUE(static_cast<bool>(follower_->SlidOverPoint));
  // The wrapper still calls the driver's old handler first. That copy has to cope with the driver
  // being gone for the count to reach 1.
  follower_->SlidOverPoint(follower_, j_);
  EXPECT_EQ(later, 1);
}

TEST_F(PathSliderDriverTest, LettingGoNearAGoalPullsTheBodyOntoIt) {
  Make();
  driver_->SetGoals(j_, nullptr, nullptr, f_);
  driver_->SetTrackRange(0.25f);
  struct Case {
    float at;  // local x of the body on S-J (J at -1)
    bool tracks;
  };
  // The goal J is at -1 and the range is 0.25. At -0.8 the distance is 0.2 and the body is pulled;
  // at -0.7 it is 0.3, too far; at -0.995 it is 0.005, already on the goal with nothing left to
  // pull.
  const Case cases[] = {{-0.8f, true}, {-0.7f, false}, {-0.995f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.at);
    // Clears the pull of the row before and puts the body back on S-J, so each row starts from the
    // same segment.
    follower_->CancelMoveToPoint();
    follower_->SetSegment(s_, j_);
    follower_->GetTransform()->SetLocalPosition({c.at, 0, 0});
    follower_->SetTargetLocalPosition({c.at, 0, 0});
    // Pressed and lifted without a tilt, so the handle gives no step and the release alone decides
    // what happens.
    Down(handle_->GetTransform()->Position());
    Step(3);
    Up();
    Step();
    EXPECT_EQ(follower_->IsMovingToPoint(), c.tracks);
    if (c.tracks) {
      EXPECT_EQ(follower_->MoveTarget(), j_);
    }
  }
}

TEST_F(PathSliderDriverTest, FinishedDirectionAndJunctionComeBackWithTheirLinks) {
  Make();
  driver_->OnPointReached(nullptr, j_);
  ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300));
  // Turns the direction to 1 while the junction's links stay set for 0. The record holds both, and
  // the load must open the link from the junction's own direction: the driver's 1 would leave it
  // closed.
  button_->GetGameObject()->SendMessage("Press");
  driver_->OnPointReached(nullptr, f_);
  ASSERT_TRUE(driver_->Finished());
  ASSERT_EQ(driver_->Direction(), 1);
  const std::string saved = SavedGameScene();

  Restart();
  SetUp();
  // Make() reassigns every member pointer, so jb_, piece_ and driver_ below belong to the new
  // scene and the checks compare restored objects with it.
  Make(false, /*start=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(driver_->Finished());
  EXPECT_EQ(driver_->Direction(), 1);
  EXPECT_EQ(driver_->Junctions()[0].CurrentPoint.Get(), jb_);
  // In the new scene the piece starts on A, so B here can only come from the record.
  EXPECT_EQ(driver_->Junctions()[0].CurrentPosition.Get()->GetGameObject()->Name(), "PosB");
  EXPECT_NEAR((piece_->Position() - Vector3(3, 1, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_TRUE(LinkOn()) << "the junction's links re-applied";
  EXPECT_EQ(handle_->GetState(), PuzzleItem::kDisabled);
}

TEST_F(PathSliderDriverTest, ASaveDuringASwitchBringsThePieceBackWhereItLastArrived) {
  Make();
  driver_->OnPointReached(nullptr, j_);
  ASSERT_TRUE(StepUntil([&] { return driver_->RunningSwitches() == 0; }, 300));
  ASSERT_TRUE(LinkOn());
  // The body is still at S, because the arrivals are reported by hand, so the press starts nothing
  // itself.
  driver_->OnButtonPressed(nullptr, engine::EventArgs());  // direction 1
  driver_->OnPointReached(nullptr, jb_);                   // the junction now acts at JB
  Step(3);
  ASSERT_EQ(driver_->RunningSwitches(), 1);
  ASSERT_EQ(driver_->Junctions()[0].CurrentPoint.Get(), j_) << "already heading for A";
  // The piece has really left B when the save is made. Finding it exactly on B afterwards shows
  // that the load put it there.
  ASSERT_GT((piece_->Position() - Vector3(3, 1, 5)).Magnitude(), 0.05f);
  const std::string saved = SavedGameScene();

  Restart();
  SetUp();
  Make(false, /*start=*/false);
  LoadGameScene(saved);
  Step();
  const D::PathJunction& junction = driver_->Junctions()[0];
  // At the time of the save CurrentPoint was J, the point the piece was heading for. The record
  // keeps the last arrival instead, B with links for direction 0, so point, place and link agree
  // again after the load.
  EXPECT_EQ(junction.CurrentPoint.Get(), jb_) << "the point of the position it stands at";
  EXPECT_NEAR((piece_->Position() - Vector3(3, 1, 5)).Magnitude(), 0.0f, 1e-4f);
  EXPECT_TRUE(LinkOn()) << "the links of that position";
  EXPECT_EQ(driver_->Direction(), 1);
  // An interrupted switch is not resumed, so no input block may be left without a coroutine to
  // release it.
  EXPECT_EQ(driver_->RunningSwitches(), 0);
  EXPECT_FALSE(junction.Busy);
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral
