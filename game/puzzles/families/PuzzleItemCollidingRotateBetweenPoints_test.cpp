// Rotating items stopped by blocking colliders: a lever that bounces off or stops dead under a
// finger, and a segment ring set back before the contact and kept out of the obstacle.
#include "game/puzzles/families/PuzzleItemCollidingRotateBetweenPoints.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemCollidingRotateSegments.h"

namespace cindral {
namespace {

using engine::Vector3;

const Vector3 kCentre(0, 0, 5);

// Items turning about +z at (0, 0, 5) carry a hit point one unit out along their x; a unit
// box above them (its lower face at y 1) is met by that point at 90 degrees, one below them
// at 270.
class CollidingRotorTest : public testing::FamilyTest {
 protected:
  // The point is a child of the item and so turns with it: at angle 0 it lies at (1, 0, 5), at 90
  // degrees at (0, 1, 5).
  engine::Transform* HitPointOn(engine::Component* item) {
    engine::GameObject* point = engine::GameObject::Create("HitPoint", item->GetTransform());
    point->GetTransform()->SetLocalPosition({1, 0, 0});
    return point->GetTransform();
  }
  engine::Collider* Blocker(float y) {
    engine::GameObject* wall = engine::GameObject::CreateIn(game_scene_, "Wall");
    // At y 1.5 the unit box covers y 1 to 2 and x -0.3 to 0.7, so the point's arc touches its
    // lower face at x 0, away from the box's edges.
    wall->GetTransform()->SetPosition({0.2f, y, 5});
    return wall->AddComponent<engine::BoxCollider>();
  }
  template <class T>
  void CountCollisions(T* item) {
    item->OnCollision.Add([this](engine::Object*, const engine::EventArgs&) { ++collisions_; });
  }

  // The upper limit of 120 lies beyond the contact at 90, so a lever that stops or turns short of
  // 90 was stopped by the box and not by its limit. No damping keeps the speed at the moment of
  // the hit equal to the speed set by the test.
  PuzzleItemCollidingRotateBetweenPoints* MakeLever(bool enabled = true) {
    lever_ = MakeItem<PuzzleItemCollidingRotateBetweenPoints>("Item");
    lever_->SetMinAngle(0.0f);
    lever_->SetMaxAngle(120.0f);
    lever_->SetDamping(0.0f);
    lever_->SetCollisionEnabled(enabled);
    lever_->SetRotateHitPoints({HitPointOn(lever_)});
    // The null entry makes sure that the collision test passes over an empty reference and still
    // reaches the real box.
    lever_->SetBlockingColliders({nullptr, Blocker(1.5f)});
    CountCollisions(lever_);
    Step();
    return lever_;
  }

  PuzzleItemCollidingRotateBetweenPoints* lever_ = nullptr;
  int collisions_ = 0;
};

TEST_F(CollidingRotorTest, ALetGoLeverBouncesOffTheBlockerByItsBounce) {
  struct Case {
    float bounce;
  };
  for (const Case& c : {Case{1.0f}, Case{0.5f}}) {
    SCOPED_TRACE(c.bounce);
    // Each case builds a new scene, and the counter is cleared by hand because it belongs to the
    // fixture, which outlives the cases of the loop.
    Restart();
    MakeDefinitionsAndScene();
    collisions_ = 0;
    MakeLever();
    AudioEventReference bump = MakeSound("Bump");
    lever_->SetCollisionBounce(c.bounce);
    lever_->SetCollisionSound(bump);
    lever_->SetAngle(60.0f);
    lever_->SetAngularVelocity(90.0f);
    lever_->Wake();
    ASSERT_TRUE(StepUntil([&] { return collisions_ > 0; }, 120));
    EXPECT_LT(lever_->TotalAngle(), 90.0f);
    EXPECT_NEAR(lever_->AngularVelocity(), -90.0f * c.bounce, 1e-3f);
    EXPECT_EQ(Plays(bump), 1);
    Step(10);
    EXPECT_LT(lever_->TotalAngle(), 89.0f);  // on its way back down
    // The rays follow the sign of the velocity, so a lever moving away from the box must not count
    // the same contact twice.
    EXPECT_EQ(collisions_, 1);
  }
}

TEST_F(CollidingRotorTest, UnderAFingerTheLeverStopsDeadSilentlyAndStillReportsEachHit) {
  MakeLever();
  AudioEventReference bump = MakeSound("Bump");
  lever_->SetCollisionSound(bump);
  Down(OnCircle(kCentre, 0.4f, 0.0f));
  TurnTo(lever_, kCentre, 0.4f, 130.0f);
  // Stopped where the look-ahead of the finger's speed first met the box, and held there.
  float stopped_at = lever_->TotalAngle();
  EXPECT_GT(stopped_at, 60.0f);
  EXPECT_LT(stopped_at, 90.0f);
  int hits = collisions_;
  // The finger keeps giving the lever speed after each stop, so the test hits again on later steps
  // and the event repeats.
  EXPECT_GT(hits, 1);
  MoveTo(OnCircle(kCentre, 0.4f, 140.0f));
  Hold(5);
  EXPECT_NEAR(lever_->TotalAngle(), stopped_at, 1.0f);
  EXPECT_GT(collisions_, hits);
  EXPECT_EQ(Plays(bump), 0);
  EXPECT_FALSE(lever_->IsSolved());
  Up();
}

TEST_F(CollidingRotorTest, WithoutTheTestOrWithoutMotionNothingIsCast) {
  struct Case {
    const char* name;
    bool enabled;
    float velocity;
    float ends_at;
  };
  // With the test off the lever passes 90 and ends at its limit of 120; with zero velocity the
  // test returns before it casts, and the lever stays at 60.
  const Case cases[] = {
      {"collision off: through the box to the limit", false, 90.0f, 120.0f},
      {"at rest against nothing: no test, no event", true, 0.0f, 60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    collisions_ = 0;
    MakeLever(c.enabled);
    lever_->SetAngle(60.0f);
    lever_->SetAngularVelocity(c.velocity);
    lever_->Wake();
    Step(120);
    EXPECT_NEAR(lever_->TotalAngle(), c.ends_at, 0.5f);
    EXPECT_EQ(collisions_, 0);
  }
}

class CollidingRingTest : public CollidingRotorTest {
 protected:
  // Four segments lie 90 degrees apart, so the segments at 90 and 270 coincide with the contacts
  // and a settling ring heads straight for a box. One point can serve both directions; a list that
  // is not asked for stays empty.
  PuzzleItemCollidingRotateSegments* MakeRing(bool positive_points, bool negative_points) {
    ring_ = MakeItem<PuzzleItemCollidingRotateSegments>("Item");
    ring_->SetSegmentCount(4);
    ring_->SetAllowMomentum(false);
    ring_->SetCollisionEnabled(true);
    engine::Transform* point = HitPointOn(ring_);
    if (positive_points) ring_->SetPositiveHitPoints({point});
    if (negative_points) ring_->SetNegativeHitPoints({point});
    ring_->SetBlockingColliders({Blocker(1.5f), Blocker(-1.5f)});
    CountCollisions(ring_);
    Step();
    return ring_;
  }

  PuzzleItemCollidingRotateSegments* ring_ = nullptr;
};

TEST_F(CollidingRingTest, AHeldRingIsSetBackJustBeforeTheContactAndStops) {
  MakeRing(true, true);
  Down(OnCircle(kCentre, 0.4f, 0.0f));
  TurnTo(ring_, kCentre, 0.4f, 130.0f);
  EXPECT_GT(ring_->Angle(), 88.0f);
  EXPECT_LT(ring_->Angle(), 90.0f);
  // The ring is set 0.1 short of the stop that the test found.
  EXPECT_NEAR(ring_->UpperStop(), ring_->Angle() + 0.1f, 1e-3f);
  EXPECT_GT(collisions_, 0);
  Up();
}

TEST_F(CollidingRingTest, ASettlingRingIsKeptOutOfTheObstacleByItsSideOfHitPoints) {
  struct Case {
    const char* name;
    bool positive_points;
    bool negative_points;
    float released_at;
    float segment_angle;
    bool stopped;
  };
  // Released at 60 the ring settles up towards 90, at 300 down towards 270. In the last case the
  // list for downward motion is empty, so nothing keeps the ring from reaching 270.
  const Case cases[] = {
      {"settling up into the box above", true, false, 60.0f, 90.0f, true},
      {"settling down into the box below", false, true, 300.0f, 270.0f, true},
      {"moving down with only upward points: no test", true, false, 300.0f, 270.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    MakeDefinitionsAndScene();
    collisions_ = 0;
    MakeRing(c.positive_points, c.negative_points);
    ring_->SetSegmentWithAngle(0, c.released_at);
    ring_->Wake();
    Step(120);
    if (c.stopped) {
      EXPECT_GT(collisions_, 0);
      EXPECT_GT(std::fabs(ring_->Angle() - c.segment_angle), 0.05f);
      EXPECT_LT(std::fabs(ring_->Angle() - c.segment_angle), 2.0f);
      // Not snapped into the obstacle while the last test found it.
      float before = ring_->Angle();
      ASSERT_TRUE(ring_->Collided());
      ring_->SnapToNearestSegment();
      EXPECT_FLOAT_EQ(ring_->Angle(), before);
    } else {
      EXPECT_EQ(collisions_, 0);
      EXPECT_NEAR(ring_->Angle(), c.segment_angle, 0.01f);
    }
  }
}

}  // namespace
}  // namespace cindral
