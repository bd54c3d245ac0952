// The animated path rotor over a three-point route with an animated stop in the middle: the
// main rotor scrubbing the stop's animation (which opens the last point) and turning the body,
// the segment rotors sending the body along, the final gear turned to the solve in either
// direction, a solve in a frame of no time, the state passed on, and handlers removed.
#include "game/puzzles/machines/PuzzleItemAnimatedPathRotor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;
using Rotor = PuzzleItemAnimatedPathRotor;

class PuzzleItemAnimatedPathRotorTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Rotor", "Main", "Vertical", "Depth"})
      Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }
  PathSliderPoint* Point(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<PathSliderPoint>();
  }
  static void Join(PathSliderPoint* p, PathSliderPoint* q) {
    p->Neighbours().emplace_back(q);
    q->Neighbours().emplace_back(p);
  }
  // start: the route point the body rests on at first.
  void Make(int start = 0) {
    main_ = MakeItem<PuzzleItemFreeRotateWithSolution>("Main", {-3, 0, 10});
    main_->SetSnapDistance(0.0f);
    vertical_ = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Vertical", {3, 0, 10});
    depth_ = MakeItem<PuzzleItemRotateBetweenPointsWithSegments>("Depth", {3, 3, 10});
    route_ = {Point("P0", {0, 0, 6}), Point("P1", {0, 1, 6}), Point("P2", {0, 2, 6})};
    side_ = Point("Side", {0, 1, 7});
    Join(route_[0], route_[1]);
    Join(route_[1], route_[2]);
    Join(route_[1], side_);
    engine::GameObject* body = engine::GameObject::CreateIn(game_scene_, "Body");
    body->SetActive(false);
    body->GetTransform()->SetPosition(route_[start]->GetTransform()->Position());
    body->AddComponent<engine::BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    body->AddComponent<TouchInterface>();
    body_ = body->AddComponent<PathFollower>();
    body_->SetStartPoints(route_[start], route_[start == 2 ? 1 : start + 1]);
    body_->SetAutoMoveSpeed(5.0f);
    body->SetActive(true);
    engine::GameObject* mech = engine::GameObject::CreateIn(game_scene_, "Mech");
    engine::GameObject::Create("Lid", mech->GetTransform());
    animation_ = mech->AddComponent<engine::Animation>();
    animation_->SetPlayAutomatically(false);
    clip_ = std::make_unique<engine::AnimationClip>("Open", 1.0f);
    clip_->SetCurve("Lid", "Transform", "localPosition.x",
                    engine::AnimationCurve::Linear(0, 0, 1, 1));
    animation_->SetClip(clip_.get());
    gear_ = engine::GameObject::CreateIn(game_scene_, "Gear")->GetTransform();
    rotor_ = MakeItem<Rotor>("Rotor", {0, 5, 20});
    Rotor::AnimatedStop stop;
    stop.Animation = animation_;
    stop.Point = route_[1];
    stop.Entries = {Rotor::AnimatedStopEntry{0.5f, engine::Ref<PathSliderPoint>(route_[2])}};
    rotor_->SetParts(body_, main_, vertical_, depth_);
    rotor_->SetStops({stop});
    rotor_->SetRoute({engine::Ref<PathSliderPoint>(route_[0]),
                      engine::Ref<PathSliderPoint>(route_[1]),
                      engine::Ref<PathSliderPoint>(route_[2])});
    rotor_->SetGears(2.0f, gear_, 7);
    Step();
  }
  // The main rotor put at a total angle for the next frame.
  void TurnTo(float total) {
    main_->SetAngle(total);
    Step();
  }
  float StopTime() { return animation_->GetState("Open")->Time(); }

  PuzzleItemFreeRotateWithSolution* main_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* vertical_ = nullptr;
  PuzzleItemRotateBetweenPointsWithSegments* depth_ = nullptr;
  std::vector<PathSliderPoint*> route_;
  PathSliderPoint* side_ = nullptr;
  PathFollower* body_ = nullptr;
  engine::Animation* animation_ = nullptr;
  std::unique_ptr<engine::AnimationClip> clip_;
  engine::Transform* gear_ = nullptr;
  Rotor* rotor_ = nullptr;
};

TEST_F(PuzzleItemAnimatedPathRotorTest, TheMainRotorScrubsTheStopAndOpensTheRoutesLastPoint) {
  Make(/*start=*/1);
  struct Case {
    float angle;  // main rotor total angle
    float time;   // the stop animation's time
    bool usable;  // the last route point
  };
  const Case cases[] = {
      {0, 0.0f, false},
      {-360, 0.5f, true},      // 720 degrees of rotor are one play of the animation
      {-340, 0.4722f, true},   // within 0.05 of the entry's time
      {-320, 0.4444f, false},  // beyond it
      {360, 0.5f, true},       // turned back past the start: wrapped once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    TurnTo(c.angle);
    EXPECT_NEAR(StopTime(), c.time, 1e-3f);
    EXPECT_NEAR(animation_->GetGameObject()->GetTransform()->Find("Lid")->LocalPosition().x, c.time,
                1e-3f);
    EXPECT_EQ(route_[2]->Useable(), c.usable);
    // The body turns with the rotor, geared down.
    const float z = body_->GetTransform()->LocalEulerAngles().z;
    EXPECT_NEAR(std::remainder(z - c.angle / 2.0f, 360.0f), 0.0f, 1e-2f);
  }
  // The solution angle is where the rotor stands the animation at the entry's time.
  ASSERT_EQ(main_->TargetAngles().size(), 1u);
  EXPECT_NEAR(main_->TargetAngles()[0], 360.0f, 1e-2f);
  // An earlier route point closed closes every later one.
  route_[1]->SetUseable(false);
  TurnTo(360.0f);
  EXPECT_FALSE(route_[2]->Useable());
}

TEST_F(PuzzleItemAnimatedPathRotorTest, TheSegmentRotorsSendTheBodyAlongAndGetTheirStateBack) {
  Make(/*start=*/0);
  vertical_->HitUpperLimit.Invoke(vertical_);
  EXPECT_TRUE(body_->IsMovingToPoint());
  EXPECT_EQ(body_->CurrentPoint(), route_[1]);
  EXPECT_EQ(vertical_->GetState(), PuzzleItem::kLocked);
  EXPECT_TRUE(rotor_->VerticalWaiting());
  vertical_->HitUpperLimit.Invoke(vertical_);  // already waiting: nothing more
  ASSERT_TRUE(StepUntil([&] { return !rotor_->VerticalWaiting(); }, 120));
  EXPECT_EQ(vertical_->GetState(), PuzzleItem::kActive);
  EXPECT_NEAR(body_->GetTransform()->Position().y, 1.0f, 1e-3f);

  // Up is closed while the stop's animation keeps the last point shut.
  vertical_->HitUpperLimit.Invoke(vertical_);
  EXPECT_FALSE(body_->IsMovingToPoint());
  EXPECT_EQ(vertical_->GetState(), PuzzleItem::kActive)
      << "a rotor with nowhere to go stays usable";
  // Forward (towards +z) to the side point, by the depth rotor's lower limit.
  depth_->HitLowerLimit.Invoke(depth_);
  EXPECT_EQ(body_->MoveTarget(), side_);
  EXPECT_EQ(depth_->GetState(), PuzzleItem::kLocked);
  ASSERT_TRUE(StepUntil([&] { return !rotor_->DepthWaiting(); }, 120));
  EXPECT_EQ(depth_->GetState(), PuzzleItem::kActive);
}

TEST_F(PuzzleItemAnimatedPathRotorTest, TheBodyCannotBeSentUpFromTheLastPoint) {
  Make(/*start=*/2);
  side_->SetUseable(true);
  vertical_->HitUpperLimit.Invoke(vertical_);
  EXPECT_FALSE(body_->IsMovingToPoint());
  EXPECT_FALSE(rotor_->VerticalWaiting());
}

TEST_F(PuzzleItemAnimatedPathRotorTest, TheFinalGearCountsBothWaysToTheSolve) {
  Make(/*start=*/2);
  EXPECT_FALSE(rotor_->HasTurnedFinalGear());
  TurnTo(-200.0f);  // δ = +200
  EXPECT_TRUE(rotor_->HasTurnedFinalGear());
  EXPECT_NEAR(gear_->LocalEulerAngles().z, 200.0f / 14.0f, 1e-2f);
  TurnTo(0.0f);  // back to 0
  TurnTo(150.0f);
  TurnTo(300.0f);  // -300: the other way
  EXPECT_FALSE(rotor_->IsSolved());
  TurnTo(400.0f);  // -400: beyond the solve angle
  EXPECT_TRUE(rotor_->IsSolved());
  EXPECT_EQ(main_->GetState(), PuzzleItem::kDisabled);
  EXPECT_GT(rotor_->SpinSpeed(), 0.0f) << "spins on the way it was turned";
  Step(60);
  EXPECT_NEAR(rotor_->SpinSpeed(), 360.0f, 1.0f);
  EXPECT_NEAR(main_->AngularVelocity(), 360.0f, 1.0f);
}

TEST_F(PuzzleItemAnimatedPathRotorTest, AFingerTurningTheMainRotorTurnsTheFinalGearToTheSolve) {
  Make(/*start=*/2);
  const Vector3 front = main_->GetTransform()->Position() - Vector3(0, 0, 0.5f);
  Down(OnCircle(front, 0.4f, 0.0f));
  Step(2);
  FamilyTest::TurnTo(main_, front, 0.4f, 200.0f);
  EXPECT_TRUE(rotor_->HasTurnedFinalGear() || rotor_->FinalGearInput() < 0.0f);
  EXPECT_FALSE(rotor_->IsSolved());
  FamilyTest::TurnTo(main_, front, 0.4f, 420.0f);
  EXPECT_TRUE(rotor_->IsSolved());
  EXPECT_GT(std::abs(rotor_->FinalGearInput()), 360.0f);
  EXPECT_EQ(main_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(main_->GetTouchInterface()->TouchCount(), 0) << "the finger is let go of";
  Up();
  Step(30);
  EXPECT_NEAR(std::abs(main_->AngularVelocity()), 360.0f, 1.0f) << "it spins on alone";
}

TEST_F(PuzzleItemAnimatedPathRotorTest, ASolveInAFrameOfNoTimeKeepsAFiniteSpin) {
  Make(/*start=*/2);
  main_->SetAngle(-400.0f);
  Step(1, 0.0f);
  EXPECT_TRUE(rotor_->IsSolved());
  EXPECT_TRUE(std::isfinite(rotor_->SpinSpeed()));
  Step(30);
  EXPECT_NEAR(rotor_->SpinSpeed(), 360.0f, 1.0f) << "a speed of 0 spins up forwards";
}

TEST_F(PuzzleItemAnimatedPathRotorTest, ItsStateReachesTheRotorsAndDisablesItself) {
  Make();
  rotor_->SetState(PuzzleItem::kDisabled);
  for (PuzzleItem* item : {static_cast<PuzzleItem*>(main_), static_cast<PuzzleItem*>(vertical_),
                           static_cast<PuzzleItem*>(depth_)})
    EXPECT_EQ(item->GetState(), PuzzleItem::kDisabled);
  EXPECT_FALSE(rotor_->Enabled());
  rotor_->SetState(PuzzleItem::kActive);
  EXPECT_EQ(vertical_->GetState(), PuzzleItem::kActive);
  rotor_->SetState(PuzzleItem::kLocked);
  EXPECT_EQ(vertical_->GetState(), PuzzleItem::kActive) << "locked passes nothing on";
}

TEST_F(PuzzleItemAnimatedPathRotorTest, DisabledThenActiveItRunsTheMachineAgain) {
  Make(/*start=*/1);
  rotor_->SetState(PuzzleItem::kDisabled);
  Step();
  rotor_->SetState(PuzzleItem::kActive);
  EXPECT_TRUE(rotor_->Enabled());
  rotor_->SetState(PuzzleItem::kLocked);
  EXPECT_TRUE(rotor_->Enabled()) << "locked leaves it running";
  rotor_->SetState(PuzzleItem::kActive);
  TurnTo(-360.0f);
  EXPECT_NEAR(StopTime(), 0.5f, 1e-3f) << "the main rotor scrubs the stop again";
  EXPECT_TRUE(route_[2]->Useable());
  vertical_->HitUpperLimit.Invoke(vertical_);
  ASSERT_TRUE(StepUntil([&] { return !rotor_->VerticalWaiting(); }, 120))
      << "the sent rotor is given its state back";
  EXPECT_EQ(body_->CurrentPoint(), route_[2]);
}

TEST_F(PuzzleItemAnimatedPathRotorTest, DestroyedItNoLongerHearsTheRotors) {
  Make();
  engine::DestroyImmediate(rotor_->GetGameObject());
  vertical_->HitUpperLimit.Invoke(vertical_);
  depth_->HitLowerLimit.Invoke(depth_);
  EXPECT_FALSE(body_->IsMovingToPoint());
}

// The whole machine: up to the stop, a finger scrubbing the stop open, up to the last point,
// and the finger turning the final gear to the solve.
TEST_F(PuzzleItemAnimatedPathRotorTest, TheRouteIsOpenedClimbedAndTheFinalGearTurnedToTheSolve) {
  Make(/*start=*/0);
  auto* at_stop =
      engine::GameObject::CreateIn(game_scene_, "AtStop")->AddComponent<engine::Light>();
  auto* at_end = engine::GameObject::CreateIn(game_scene_, "AtEnd")->AddComponent<engine::Light>();
  at_end->SetEnabled(false);
  rotor_->SetIndicators(at_stop, at_end);
  Step();
  EXPECT_FALSE(at_stop->Enabled()) << "the body is at no stop";
  vertical_->HitUpperLimit.Invoke(vertical_);
  Step();
  EXPECT_FALSE(at_stop->Enabled()) << "on its way, not resting";
  ASSERT_TRUE(StepUntil([&] { return !rotor_->VerticalWaiting(); }, 120));
  ASSERT_EQ(body_->CurrentPoint(), route_[1]);
  EXPECT_TRUE(at_stop->Enabled());
  EXPECT_FALSE(at_end->Enabled());
  vertical_->HitUpperLimit.Invoke(vertical_);
  EXPECT_FALSE(body_->IsMovingToPoint()) << "the last point is shut at first";

  const Vector3 front = main_->GetTransform()->Position() - Vector3(0, 0, 0.5f);
  Down(OnCircle(front, 0.4f, 0.0f));
  Step(2);
  FamilyTest::TurnTo(main_, front, 0.4f, 360.0f);  // half a play either way round
  Up();
  Step(2);
  EXPECT_NEAR(StopTime(), 0.5f, 0.05f);
  ASSERT_TRUE(route_[2]->Useable()) << "time " << StopTime();
  EXPECT_FALSE(rotor_->HasTurnedFinalGear()) << "the gear turns only at the last point";

  vertical_->HitUpperLimit.Invoke(vertical_);
  ASSERT_TRUE(StepUntil([&] { return !rotor_->VerticalWaiting(); }, 120));
  ASSERT_EQ(body_->CurrentPoint(), route_[2]);
  Step();
  EXPECT_FALSE(at_stop->Enabled());
  EXPECT_TRUE(at_end->Enabled());
  Step(120);  // the let-go rotor coasts to rest before the finger takes it again
  const float stop_time = StopTime();
  const float from = main_->TotalAngle();
  Down(OnCircle(front, 0.4f, from));
  Step(2);
  FamilyTest::TurnTo(main_, front, 0.4f, from + 200.0f);
  EXPECT_FALSE(rotor_->IsSolved());
  FamilyTest::TurnTo(main_, front, 0.4f, from + 420.0f);
  EXPECT_TRUE(rotor_->IsSolved()) << "input " << rotor_->FinalGearInput();
  EXPECT_EQ(main_->GetTouchInterface()->TouchCount(), 0) << "the finger is let go of";
  EXPECT_FLOAT_EQ(StopTime(), stop_time) << "away from the stop its animation stands";
  EXPECT_TRUE(route_[2]->Useable());
  Up();
}

}  // namespace
}  // namespace cindral
