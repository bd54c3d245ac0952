// The moving camera rig: travel with speeding up and braking, quarter turns, leaning on to a
// node ahead and back, the wobble, and when it runs and renders.
#include "game/scenefx/observatory/MovingCameraRig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/camera/Face.h"
#include "game/scenefx/observatory/ObservatoryTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

class MovingCameraRigTest : public testing::ObservatoryTest {
 protected:
  void SetUp() override {
    ObservatoryTest::SetUp();
    MakeObservatory();
    a_ = Node("A", {0, 0, 0});
    b_ = Node("B", {0, 0, 8});
    near_ = Node("Near", {0, 0, -2});
    Link(a_, b_);
    Link(a_, near_);
  }

  void StartRig(bool wobble = false) {
    MakeRig(a_, wobble);
    Step();
    rig_->SetModeActive(true);
  }

  // The move factors of every frame until the rig rests.
  std::vector<float> RunMove() {
    std::vector<float> factors;
    while (rig_->MotionState() != MovingCameraRig::kIdle && factors.size() < 600) {
      Step();
      factors.push_back(rig_->MoveFactor());
    }
    return factors;
  }

  GizmoPath* a_ = nullptr;
  GizmoPath* b_ = nullptr;
  GizmoPath* near_ = nullptr;
};

TEST_F(MovingCameraRigTest, ALongMoveReachesFullSpeedBrakesAndStopsExactlyAboveTheNode) {
  StartRig();
  int reached = 0;
  engine::ScopedSubscription s =
      b_->Reached.Add([&](engine::Object*, const engine::EventArgs&) { ++reached; });
  rig_->MoveToNode(b_);
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kMoving);
  EXPECT_TRUE(audio_source_->IsPlaying());
  rig_->MoveToNode(a_);  // ignored while it moves
  rig_->TurnRight();
  std::vector<float> factors = RunMove();
  ASSERT_FALSE(factors.empty());
  float top = *std::max_element(factors.begin(), factors.end());
  EXPECT_EQ(top, 1.0f);
  // It slows down before it arrives rather than stopping from full speed.
  EXPECT_LT(factors[factors.size() - 2], 0.2f);
  EXPECT_EQ(factors.back(), 0.0f);
  EXPECT_EQ(RigAt(), Above(b_));
  EXPECT_EQ(rig_->Target(), b_);
  EXPECT_EQ(rig_->Heading(), 0);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(audio_source_->IsPlaying());
}

TEST_F(MovingCameraRigTest, AMoveShorterThanTheBrakingDistanceNeverReachesFullSpeed) {
  StartRig();
  rig_->MoveToNode(near_);  // 2 units: the braking distance is 2.5
  std::vector<float> factors = RunMove();
  ASSERT_FALSE(factors.empty());
  EXPECT_LT(*std::max_element(factors.begin(), factors.end()), 0.95f);
  EXPECT_EQ(RigAt(), Above(near_));
}

TEST_F(MovingCameraRigTest, QuarterTurnsWrapAndEndLookingExactlyAlongTheHeading) {
  StartRig();
  struct Case {
    bool right;
    int heading;
    Vector3 forward;
  };
  const Case cases[] = {{false, 3, {-1, 0, 0}}, {true, 0, {0, 0, 1}},  {true, 1, {1, 0, 0}},
                        {true, 2, {0, 0, -1}},  {true, 3, {-1, 0, 0}}, {true, 0, {0, 0, 1}}};
  for (const Case& c : cases) {
    c.right ? rig_->TurnRight() : rig_->TurnLeft();
    EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kTurning);
    float top = 0.0f;
    while (rig_->MotionState() != MovingCameraRig::kIdle) {
      Step();
      top = std::max(top, rig_->TurnFactor());
    }
    EXPECT_EQ(rig_->Heading(), c.heading);
    EXPECT_LT(Distance(RigForward(), c.forward), 1e-4f) << c.heading;
    EXPECT_GT(top, 0.5f);
    EXPECT_EQ(rig_->TurnFactor(), 0.0f);
    EXPECT_EQ(RigAt(), Above(a_));  // turning on the spot
  }
}

TEST_F(MovingCameraRigTest, AfterArrivingItLeansOnToANodeAheadAndATurnBringsItBack) {
  // B's forward node: a point 1 unit further on and 1 unit lower, facing +z turned by 30 degrees.
  GizmoPath* lean = Node("Lean", {0, 0, 9});
  lean->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 30, 0));
  b_->SetForwardNode(lean);
  StartRig();
  rig_->MoveToNode(b_);
  Settle();
  EXPECT_EQ(rig_->LookAheadNode(), lean);
  EXPECT_EQ(rig_->Target(), b_);
  EXPECT_LT(Distance(RigAt(), lean->GetTransform()->Position()), 1e-4f);
  EXPECT_LT(Distance(RigForward(), lean->GetTransform()->Forward()), 1e-4f);

  rig_->TurnLeft();
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kReturning);
  EXPECT_EQ(rig_->LookAheadNode(), nullptr);
  Settle();
  EXPECT_EQ(rig_->Heading(), 3);
  EXPECT_LT(Distance(RigAt(), Above(b_)), 1e-4f);
  EXPECT_LT(Distance(RigForward(), Vector3(-1, 0, 0)), 1e-4f);

  // From the leaning point a move goes on to the next node and arrives there plainly.
  rig_->TurnRight();
  Settle();
  rig_->MoveToNode(a_);
  Settle();
  EXPECT_EQ(rig_->Target(), a_);
  EXPECT_EQ(RigAt(), Above(a_));
}

TEST_F(MovingCameraRigTest, ANodeAheadFacingMoreThanAboutSeventyEightDegreesAwayIsNotLeanedTo) {
  GizmoPath* lean = Node("Lean", {0, 0, 9});
  lean->GetTransform()->SetRotation(engine::Quaternion::Euler(0, 80, 0));
  b_->SetForwardNode(lean);
  StartRig();
  rig_->MoveToNode(b_);
  Settle();
  EXPECT_EQ(rig_->LookAheadNode(), nullptr);
  EXPECT_EQ(RigAt(), Above(b_));
}

TEST_F(MovingCameraRigTest, ItRunsAndRendersOnlyWhileSwitchedOnAndItsFaceIsFocused) {
  engine::GameObject* face_object = engine::GameObject::CreateIn(game_scene_, "RigFace");
  face_object->AddComponent<engine::BoxCollider>();
  Face* face = face_object->AddComponent<Face>();
  MakeRig(a_);
  rig_->SetFace(face);
  Step();
  auto* camera = rig_->GetComponent<engine::Camera>();
  EXPECT_EQ(renders_->renders, 1);  // placed at start
  struct Case {
    bool on;
    bool focused;
    bool runs;
  };
  for (const Case& c : {Case{true, false, false}, Case{true, true, true}, Case{false, true, false},
                        Case{true, true, true}, Case{false, false, false}}) {
    rig_->SetModeActive(c.on);
    if (c.focused != rig_->IsFaceFocused()) c.focused ? face->Focus() : face->Unfocus();
    int before = renders_->renders;
    Step(3);
    EXPECT_EQ(rig_->Enabled(), c.runs);
    EXPECT_EQ(camera->Enabled(), c.runs);
    EXPECT_EQ(renders_->renders - before, c.runs ? 3 : 0) << c.on << c.focused;
  }
  // Switched off, it neither moves nor renders; it goes on once it may.
  rig_->MoveToNode(b_);
  Step(10);
  EXPECT_EQ(RigAt(), Above(a_));
  // Placing it renders exactly one frame even now.
  int before = renders_->renders;
  rig_->Begin(near_, 2);
  EXPECT_EQ(renders_->renders - before, 1);
  EXPECT_EQ(RigAt(), Above(near_));
  EXPECT_LT(Distance(RigForward(), Vector3(0, 0, -1)), 1e-4f);
  rig_->SetModeActive(true);
  face->Focus();
  rig_->MoveToNode(a_);
  Step();
  EXPECT_TRUE(audio_source_->IsPlaying());
  // Losing the face's focus stops the loop sound.
  face->Unfocus();
  EXPECT_FALSE(audio_source_->IsPlaying());
  // The face outlives the rig: its events reach nothing once the rig is gone.
  engine::DestroyImmediate(rig_->GetGameObject());
  EXPECT_FALSE(face->OnFocused.HasHandlers());
  EXPECT_FALSE(face->OnUnfocused.HasHandlers());
  face->Focus();
  face->Unfocus();
}

TEST_F(MovingCameraRigTest, TheWobbleLiftsAndSwaysTheRigOffItsPathByTheNodesFactor) {
  b_->SetWobbleScale(2.0f);
  StartRig(/*wobble=*/true);
  rig_->MoveToNode(b_);
  Settle();
  Step(60);
  EXPECT_EQ(rig_->BasePosition(), Above(b_));
  Vector3 offset = RigAt() - rig_->BasePosition();
  // Up to 1 x 2 upwards, up to 0.5 x 2 to the right (+x while facing +z), never along the path.
  EXPECT_GE(offset.y, 0.0f);
  EXPECT_LE(offset.y, 2.0f + 1e-4f);
  EXPECT_GE(offset.x, 0.0f);
  EXPECT_LE(offset.x, 1.0f + 1e-4f);
  EXPECT_NEAR(offset.z, 0.0f, 1e-5f);
  EXPECT_GT(offset.Magnitude(), 0.0f);
}

TEST_F(MovingCameraRigTest, APlacementEndsAMoveUnderWayAndTellsTheNodeOnce) {
  StartRig();
  int reached = 0;
  engine::ScopedSubscription s =
      near_->Reached.Add([&](engine::Object*, const engine::EventArgs&) { ++reached; });
  rig_->MoveToNode(b_);
  Step(10);
  ASSERT_TRUE(audio_source_->IsPlaying());
  rig_->Begin(near_, 3);
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kIdle);
  EXPECT_FALSE(audio_source_->IsPlaying());
  EXPECT_EQ(reached, 1);
  Step(10);
  EXPECT_EQ(RigAt(), Above(near_));
  EXPECT_EQ(rig_->Target(), near_);
}

TEST_F(MovingCameraRigTest, APlacementBeforeTheFirstFrameIsKeptAboveTheNodeAtTheRigsHeight) {
  MakeRig(a_);
  rig_->Begin(b_, 1);
  Step();
  EXPECT_EQ(rig_->Target(), b_);
  EXPECT_EQ(rig_->Heading(), 1);
  EXPECT_EQ(RigAt(), Above(b_));
  EXPECT_LT(Distance(RigForward(), Vector3(1, 0, 0)), 1e-4f);
}

}  // namespace
}  // namespace cindral
