// The spring mover: pushed to its end and held there by a drive below zero, back to its start
// by one above, and still (never a NaN) with both ends in one place, a frame of no time or a
// drive that is not a number.
#include "game/scenefx/motion/LocalSpringMover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::Vector3;

class LocalSpringMoverTest : public engine::testing::EngineTest {
 protected:
  LocalSpringMover* Make(const Vector3& start, const Vector3& end, const Vector3& at) {
    if (!scene_made_) MakeScene();
    scene_made_ = true;
    engine::GameObject* object = engine::GameObject::Create("Gauge");
    object->GetTransform()->SetLocalPosition(at);
    auto* mover = object->AddComponent<LocalSpringMover>();
    mover->SetEnds(start, end);
    mover->SetStrength(20.0f);
    return mover;
  }
  bool scene_made_ = false;
};

TEST_F(LocalSpringMoverTest, TheDrivePushesItToAnEndWhereItStops) {
  struct Case {
    float drive;
    float start_fraction;
    float end_fraction;
  };
  const Case cases[] = {
      {-1.0f, 0.0f, 1.0f},  // below zero: out to the end
      {1.0f, 1.0f, 0.0f},   // above zero: back to the start
      {1.0f, 0.0f, 0.0f},   // already home: stays
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "drive " << c.drive << " from " << c.start_fraction);
    LocalSpringMover* mover = Make({0, 0, 0}, {0, 2, 0}, {0, 2 * c.start_fraction, 0});
    mover->SetDrive(c.drive);
    EXPECT_NEAR(mover->TravelFraction(), c.start_fraction, 1e-5f);
    Step(300);
    EXPECT_NEAR(mover->TravelFraction(), c.end_fraction, 1e-4f);
    EXPECT_FLOAT_EQ(mover->Velocity(), 0.0f) << "stopped at the end, not pressing on";
    const Vector3 at = mover->GetTransform()->LocalPosition();
    EXPECT_NEAR(at.y, 2 * c.end_fraction, 1e-4f);
    EXPECT_FLOAT_EQ(at.x, 0.0f) << "on the line between the ends";
  }
}

TEST_F(LocalSpringMoverTest, NothingToMoveAlongOrNoTimeLeavesItWhereItIs) {
  struct Case {
    const char* name;
    Vector3 end;
    float drive;
    float dt;
  };
  const Case cases[] = {
      {"both ends in one place", {0, 0, 0}, -1.0f, 1.0f / 60.0f},
      {"a frame of no time", {0, 2, 0}, -1.0f, 0.0f},
      {"a drive that is not a number",
       {0, 2, 0},
       std::numeric_limits<float>::quiet_NaN(),
       1.0f / 60.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalSpringMover* mover = Make({0, 0, 0}, c.end, {0, 0, 0});
    mover->SetDrive(c.drive);
    Step(10, c.dt);
    const Vector3 at = mover->GetTransform()->LocalPosition();
    EXPECT_EQ(at, Vector3(0, 0, 0));
    EXPECT_TRUE(std::isfinite(mover->TravelFraction()));
    EXPECT_FLOAT_EQ(mover->TravelFraction(), 0.0f);
  }
}

}  // namespace
}  // namespace cindral
