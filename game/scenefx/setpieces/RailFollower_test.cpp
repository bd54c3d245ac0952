// Rails and circles carrying an object: smoothing per frame, segments, arrival and delivery,
// hand-overs between a circle's stations and rails, and the faults of degenerate tracks.
#include "game/scenefx/setpieces/RailFollower.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/scenefx/setpieces/CircleFollower.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Transform;
using engine::Vector3;

// Gives each test a scene with one load to carry and counters that its rails add to.
class RailFollowerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());  // for the scene file
    MakeScene();
    load_ = engine::GameObject::Create("Load")->GetTransform();
  }

  Transform* Point(const Vector3& at) {
    Transform* t = engine::GameObject::Create("Point")->GetTransform();
    t->SetPosition(at);
    return t;
  }
  // Builds a rail that is easy to predict: smoothing 1 puts the object right on the goal each
  // frame, and the rail stays off until StartFollowing. Each rail made here adds to the same
  // counters, so a test with several rails sees their sum.
  RailFollower* MakeRail(const std::vector<Vector3>& points, float speed = 1.0f) {
    auto* rail = engine::GameObject::Create("Rail")->AddComponent<RailFollower>();
    std::vector<engine::Ref<Transform>> refs;
    for (const Vector3& p : points) refs.emplace_back(Point(p));
    rail->SetPoints(refs);
    rail->SetSpeed(speed);
    rail->SetSmoothing(1.0f);
    rail->SetEnabled(false);
    rail->Arrived.Add([this](engine::Object*, const engine::EventArgs&) { ++arrived_; });
    // Subscribes under the second name of Delivered, so the tests also show that both names reach
    // one event.
    rail->ArrivedWithObject.Add([this](engine::Object*, const RailDeliveredEventArgs& args) {
      ++delivered_;
      delivered_object_ = args.target;
    });
    return rail;
  }
  // The circle's speed is along its rim in a way that divides by the radius: 60 at radius 2 gives
  // 30 degrees a second.
  CircleFollower* MakeCircle(float radius, float speed) {
    auto* circle = engine::GameObject::Create("Circle")->AddComponent<CircleFollower>();
    circle->SetRadius(radius);
    circle->SetSpeed(speed);
    return circle;
  }

  Transform* load_ = nullptr;
  int arrived_ = 0;
  int delivered_ = 0;
  Transform* delivered_object_ = nullptr;
};

TEST_F(RailFollowerTest, SmoothingTakesNineTenthsOfTheWayEachFrameWhateverTheFrameTime) {
  for (float dt : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f}) {
    RailFollower* rail = MakeRail({{0, 0, 0}, {10, 0, 0}});
    rail->SetSmoothing(0.9f);
    // Starting 5 units off the rail makes the smoothing visible. For a frame of 0.1 s the goal is
    // (0.1, 0, 0) and the load should land at (0.09, 0.5, 0).
    load_->SetPosition({0, 5, 0});
    rail->StartFollowing(load_);
    Step(1, dt);
    const Vector3 goal(dt, 0, 0);  // 1 unit/s along a 10-unit segment
    const Vector3 expected = Vector3(0, 5, 0) + (goal - Vector3(0, 5, 0)) * 0.9f;
    EXPECT_LT((load_->Position() - expected).Magnitude(), 1e-4f) << dt;
    // Keeps this pass's rail from pulling at the load that the next pass uses again.
    rail->Stop();
  }
}

TEST_F(RailFollowerTest, ThreePointsAreTravelledAsTwoSegmentsAndTheEndDeliversOnce) {
  RailFollower* rail = MakeRail({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  rail->StartFollowing(load_);
  // At 1 unit a second and 60 frames a second, a segment of length 1 takes about 60 frames, so
  // frame 50 is still on the first and frame 80 on the second.
  Step(50);  // 0.83 s: on the first segment
  EXPECT_EQ(rail->Segment(), 0);
  Step(30);
  EXPECT_EQ(rail->Segment(), 1);
  EXPECT_EQ(arrived_, 0);
  // 160 frames in all, well over the 120 or so that two segments need.
  Step(80);
  EXPECT_EQ(arrived_, 1);
  EXPECT_EQ(delivered_, 1);
  EXPECT_EQ(delivered_object_, load_);
  EXPECT_FALSE(rail->Enabled());
  EXPECT_LT((load_->Position() - Vector3(1, 0, 1)).Magnitude(), 1e-5f);
  // The object stays, and so do the counters.
  EXPECT_EQ(rail->Target(), load_);
  // Three points make segments 0 and 1, so 1 is the last.
  EXPECT_EQ(rail->Segment(), 1);
  // A rail that has delivered is switched off, so further frames must not raise the event again.
  Step(10);
  EXPECT_EQ(arrived_, 1);
}

TEST_F(RailFollowerTest, ARailStartedAgainAfterADeliveryCarriesTheNewObjectFromTheStart) {
  RailFollower* rail = MakeRail({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2.0f);
  rail->StartFollowing(load_);
  // Leaves the rail on its last segment with the fraction at its end. If StartFollowing kept those
  // values, the first frame for the new object would deliver it at once.
  StepUntil([&] { return delivered_ == 1; });
  Transform* second = engine::GameObject::Create("Second")->GetTransform();
  rail->StartFollowing(second);
  Step();
  // Not delivered again at once: it starts over on the first segment.
  EXPECT_EQ(arrived_, 1);
  EXPECT_EQ(delivered_, 1);
  EXPECT_EQ(rail->Segment(), 0);
  // One frame at speed 2 covers about 0.033, so anything under 0.1 means the object is near the
  // first point.
  EXPECT_LT(second->Position().x, 0.1f);
  StepUntil([&] { return delivered_ == 2; });
  EXPECT_EQ(arrived_, 2);
  EXPECT_EQ(delivered_object_, second);
}

TEST_F(RailFollowerTest, TwoRailPointsInOnePlaceArePassedAtOnce) {
  // The first segment has length 0, by which the speed cannot be divided; Step treats it as
  // finished instead.
  RailFollower* rail = MakeRail({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}});
  rail->StartFollowing(load_);
  Step();
  // One frame is enough to leave the empty segment.
  EXPECT_EQ(rail->Segment(), 1);
  const Vector3 at = load_->Position();
  // A division by the zero length would show up here as an infinite or undefined coordinate.
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
  StepUntil([&] { return arrived_ == 1; });
  EXPECT_LT((load_->Position() - Vector3(1, 0, 0)).Magnitude(), 1e-5f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(RailFollowerTest, ARailWithoutTwoPointsLogsOnceAndLeavesTheObject) {
  // One point makes no segment, so the rail has nowhere to move the load.
  RailFollower* rail = MakeRail({{3, 0, 0}});
  load_->SetPosition({5, 5, 5});
  rail->StartFollowing(load_);
  Step(3);
  // Three frames meet the same fault, but only the first may log it.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  EXPECT_EQ(load_->Position(), Vector3(5, 5, 5));
}

TEST_F(RailFollowerTest, TheObjectTurnsTowardsItsMotionAtTheTurnRate) {
  RailFollower* rail = MakeRail({{0, 0, 0}, {10, 0, 0}});
  rail->SetTurnRate(60.0f);
  rail->StartFollowing(load_);
  // The load begins facing +z, and 30 frames at 1 degree each turn it a third of the way to +x.
  Step(30);  // half a second: 30 of the 90 degrees to face +x
  EXPECT_NEAR(Vector3::Angle(load_->Forward(), Vector3(0, 0, 1)), 30.0f, 0.1f);
}

TEST_F(RailFollowerTest, CircleStationsArePassedOnlyByStepsOfLessThanHalfATurn) {
  struct Case {
    float previous, current, station;
    bool passed;
  };
  // The station must lie strictly between the two angles, so one equal to either end is not
  // passed. Going from 2 to 358 does not pass 180 although 180 lies between the numbers, because
  // the difference of 356 is taken as a wrap past 0.
  const Case cases[] = {
      {100.0f, 95.0f, 97.0f, true},  // positive speed, angles falling
      {95.0f, 100.0f, 97.0f, true},  // negative speed, angles rising
      {1.0f, 359.0f, 0.0f, false},   // a wrap past 0 is not a crossing
      {2.0f, 358.0f, 180.0f, false},  {359.0f, 1.0f, 180.0f, false},  // nor the other way round
      {100.0f, 95.0f, 100.0f, false}, {100.0f, 95.0f, 95.0f, false}, {50.0f, 50.0f, 50.0f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CircleFollower::Passes(c.previous, c.current, c.station), c.passed)
        << c.previous << " -> " << c.current << " over " << c.station;
}

TEST_F(RailFollowerTest, AStationAtZeroIsNeverTakenByACircleRunningAtPositiveSpeed) {
  CircleFollower* circle = MakeCircle(1.0f, 120.0f);  // 120 degrees a second
  RailFollower* rail = MakeRail({{0, 0, 1}, {0, 0, 3}});
  circle->SetStations({CircleFollower::Station{rail, 0.0f}});
  circle->SetCheckStations(true);
  // From 10 degrees the circle falls by 2 a frame and reaches 0 after five frames. The 300 frames
  // turn it 600 degrees, which brings it to 0 twice.
  circle->MoveTo(load_, 10.0f);
  for (int i = 0; i < 300; ++i) {
    Step();
    // Asserted in each frame, because a rail that took the load and gave it up again would go
    // unnoticed at the end.
    ASSERT_EQ(rail->Target(), nullptr) << "frame " << i << ", angle " << circle->Angle();
  }
  EXPECT_EQ(circle->Target(), load_);
}

TEST_F(RailFollowerTest, ACircleHandsToAStationsRailAndTheRailHandsBackAtItsArrivalAngle) {
  CircleFollower* circle = MakeCircle(2.0f, 60.0f);  // 30 degrees a second
  circle->GetTransform()->SetPosition({0, 1, 0});
  // A rail out from the station at 90 degrees and round back onto the circle at 45.
  RailFollower* rail = MakeRail({{0, 0, 0}, {-3, 1, 0}, {0, 0, 0}}, 4.0f);
  rail->SetNextCircle(circle);
  circle->SetStations({CircleFollower::Station{rail, 90.0f}});
  // Moves the rail's first point from the origin to the circle's point at the station's angle, as
  // the check below shows.
  circle->AlignStations();
  const Vector3 station_point = circle->PointAt(90.0f);
  EXPECT_LT((rail->Points()[0]->Position() - station_point).Magnitude(), 1e-5f);
  // The last point is not aligned for the rail, so the test puts it on the circle itself.
  rail->Points()[2]->SetPosition(circle->PointAt(45.0f));
  EXPECT_NEAR(circle->AngleOf(circle->PointAt(45.0f)), 45.0f, 1e-3f);

  circle->SetCheckStations(true);
  // The extra 0.3 makes a frame go from 90.3 to 89.8. Without it a frame could end exactly on 90,
  // which does not count as passing.
  circle->MoveTo(load_, 100.3f);  // steps of half a degree pass 90 between frames
  Step();
  EXPECT_TRUE(circle->Enabled());
  // About 21 frames of half a degree reach the station; 60 leaves room.
  StepUntil([&] { return rail->Target() != nullptr; }, 60);
  // Taken over in one frame: the rail carries it and has already moved it.
  ASSERT_EQ(rail->Target(), load_);
  EXPECT_EQ(circle->Target(), nullptr);
  EXPECT_FALSE(circle->Enabled());
  EXPECT_TRUE(rail->Enabled());
  // At speed 4 the rail's first step is about 0.07 long, so the load must still be close to the
  // station.
  EXPECT_LT((load_->Position() - station_point).Magnitude(), 0.2f);

  StepUntil([&] { return circle->Target() != nullptr; }, 600);
  // A hand-over to a circle raises Arrived but not Delivered.
  EXPECT_EQ(arrived_, 1);
  EXPECT_EQ(delivered_, 0);
  EXPECT_EQ(rail->Target(), nullptr);
  EXPECT_FALSE(rail->Enabled());
  // Unlike a delivery, a hand-over puts the counters back to the start.
  EXPECT_EQ(rail->Segment(), 0);
  // The tolerance is far smaller than the half degree of one frame, so the circle must take the
  // load at the arrival angle without having turned it further yet.
  EXPECT_NEAR(circle->Angle(), 45.0f, 1e-2f);
  // Without the station check it stays on the circle, at the circle's height.
  circle->SetCheckStations(false);
  // Two seconds turn the load by 60 degrees; height 1 and distance 2 from the centre must both
  // hold.
  Step(120);
  EXPECT_EQ(circle->Target(), load_);
  EXPECT_NEAR(load_->Position().y, 1.0f, 1e-5f);
  EXPECT_NEAR((load_->Position() - Vector3(0, 1, 0)).Magnitude(), 2.0f, 1e-4f);
}

TEST_F(RailFollowerTest, ACircleWithAStationRailLoadsFromASceneFileAndHandsOver) {
  // The circle's Target and Angle come from the file, so it carries the cart without a call to
  // MoveTo. The rail gets its points by path and has no next circle, so the journey ends with a
  // delivery at its second point.
  engine::Scene* scene = LoadSceneText("Track", R"({"objects": [
    {"name": "Cart", "transform": {"position": [0, 0, 2]}},
    {"name": "Start", "transform": {"position": [-2, 0, 0]}},
    {"name": "Out", "transform": {"position": [-4, 0, 0]}},
    {"name": "Spur", "components": [{"type": "RailFollower", "fields": {
        "Points": ["/Start", "/Out"], "Speed": 2.0, "Smoothing": 1.0}}]},
    {"name": "Ring", "components": [{"type": "CircleFollower", "fields": {
        "Radius": 2.0, "Speed": 60.0, "CheckStations": true, "Target": "/Cart", "Angle": 120.3,
        "Stations": [{"Rail": "/Spur#RailFollower", "Angle": 90.0}]}}]}]})");
  ASSERT_NE(scene, nullptr);
  auto* rail = engine::GameObject::Find("/Spur")->GetComponent<RailFollower>();
  auto* circle = engine::GameObject::Find("/Ring")->GetComponent<CircleFollower>();
  Transform* load = engine::GameObject::Find("/Cart")->GetTransform();
  ASSERT_NE(rail, nullptr);
  ASSERT_NE(circle, nullptr);
  // The path in the file must have resolved to the cart before any frame has run.
  EXPECT_EQ(circle->Target(), load);
  // From 120 degrees at 30 a second the load reaches the station at 90 in a second.
  StepUntil([&] { return rail->Target() != nullptr; }, 90);
  EXPECT_EQ(rail->Target(), load);
  // The rail switches itself off at its end: 2 units at speed 2 take about a second.
  StepUntil([&] { return !rail->Enabled(); }, 400);
  EXPECT_LT((load->Position() - Vector3(-4, 0, 0)).Magnitude(), 1e-4f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(RailFollowerTest, ACircleOfRadiusZeroLogsOnceAndDoesNotMoveTheObject) {
  // With radius 0 an angle cannot be worked out from a speed along the rim.
  CircleFollower* circle = MakeCircle(0.0f, 1.0f);
  load_->SetPosition({4, 0, 4});
  circle->MoveTo(load_, 30.0f);
  Step(5);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  EXPECT_EQ(load_->Position(), Vector3(4, 0, 4));
  // The angle given to MoveTo must survive, so the failing frames change neither the object nor
  // the circle's progress.
  EXPECT_EQ(circle->Angle(), 30.0f);
}

TEST_F(RailFollowerTest, ACircleWithNothingToCarrySwitchesItselfOff) {
  CircleFollower* circle = MakeCircle(1.0f, 1.0f);
  // A new circle starts enabled; its first frame without a target switches it off, and MoveTo
  // turns it on again.
  Step();
  EXPECT_FALSE(circle->Enabled());
  circle->MoveTo(load_, 0.0f);
  EXPECT_TRUE(circle->Enabled());
  circle->StopFollowing();
  EXPECT_FALSE(circle->Enabled());
  EXPECT_EQ(circle->Target(), nullptr);
}

// The examine view of an inventory item stops every rail and circle until it closes.
class FollowersWhileExaminingTest : public testing::InventoryTest {};

TEST_F(FollowersWhileExaminingTest, RailsAndCirclesHoldStillWhileAnItemIsExamined) {
  DefineItem("Key", "", /*with_camera_rig=*/true);
  MakeGame();
  Collect("Key");
  // Returns a Ref, the element type that SetPoints expects, so the points can be listed in place.
  auto point = [](const Vector3& at) {
    Transform* t = engine::GameObject::Create("Point")->GetTransform();
    t->SetPosition(at);
    return engine::Ref<Transform>(t);
  };
  auto* rail = engine::GameObject::Create("Rail")->AddComponent<RailFollower>();
  // Ten units at speed 1 last ten seconds, far longer than this test runs, so the rail cannot
  // stand still just because it has finished.
  rail->SetPoints({point({0, 0, 0}), point({10, 0, 0})});
  rail->SetSpeed(1.0f);
  rail->SetSmoothing(1.0f);
  Transform* on_rail = engine::GameObject::Create("OnRail")->GetTransform();
  rail->StartFollowing(on_rail);
  auto* circle = engine::GameObject::Create("Circle")->AddComponent<CircleFollower>();
  circle->SetRadius(1.0f);
  circle->SetSpeed(90.0f);
  Transform* on_circle = engine::GameObject::Create("OnCircle")->GetTransform();
  circle->MoveTo(on_circle, 0.0f);
  Step(10);
  // Runs 20 frames and tells, for the rail's object and then the circle's, whether each has left
  // the position passed in.
  auto moved = [&](const Vector3& rail_was, const Vector3& circle_was) {
    Step(20);
    return std::pair{on_rail->Position() != rail_was, on_circle->Position() != circle_was};
  };
  // Shows that both move before the item is examined; otherwise standing still later would prove
  // nothing.
  EXPECT_EQ(moved(on_rail->Position(), on_circle->Position()), std::pair(true, true));

  inventory_->ExamineItem("Key");
  // One frame lets the examine view take effect before the positions are compared.
  Step();
  ASSERT_TRUE(controller_->IsExaminingItem());
  EXPECT_EQ(moved(on_rail->Position(), on_circle->Position()), std::pair(false, false));

  inventory_->ExitExamine();
  Step();
  ASSERT_FALSE(controller_->IsExaminingItem());
  // Both carry on with no new StartFollowing or MoveTo, so examining pauses them without making
  // them drop their objects.
  EXPECT_EQ(moved(on_rail->Position(), on_circle->Position()), std::pair(true, true));
}

}  // namespace
}  // namespace cindral
