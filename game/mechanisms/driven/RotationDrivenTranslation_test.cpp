#include "game/mechanisms/driven/RotationDrivenTranslation.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

class RotationDrivenTranslationTest : public testing::DrivenTest {
 protected:
  // Starts at (1, 0, 0) and travels along y over driver angles 90..270.
  RotationDrivenTranslation* Make(float distance, bool absolute = true) {
    engine::GameObject* object = MakeDriven();
    object->GetTransform()->SetLocalPosition({1, 0, 0});
    auto* driven = object->AddComponent<RotationDrivenTranslation>();
    driven->SetDriver(driver_);
    driven->SetRange(90.0f, 180.0f);
    driven->SetDistance(distance);
    driven->SetUseAbsoluteValue(absolute);
    Step();
    return driven;
  }
  static Vector3 At(const RotationDrivenTranslation* driven) {
    return driven->GetTransform()->LocalPosition();
  }
};

TEST_F(RotationDrivenTranslationTest, TravelsOverTheAngleRangeAndStopsAtBothEnds) {
  struct Case {
    float distance;
    bool absolute;
    float angle, y;
  };
  // The absolute value is taken before the start angle is subtracted.
  const Case cases[] = {
      {2, true, 0, 0},     {2, true, 90, 0},    {2, true, 180, 1}, {2, true, 270, 2},
      {2, true, 1000, 2},  {2, true, -180, 1},  // backwards past 0 moves out again
      {-2, true, 180, -1}, {-2, true, 900, -2},  // the other way along the axis
      {2, false, -180, 0},
  };
  for (const Case& c : cases) {
    driver_->SetAngle(0);
    RotationDrivenTranslation* driven = Make(c.distance, c.absolute);
    Turn(c.angle);
    EXPECT_NEAR(At(driven).y, c.y, 1e-4f) << c.distance << " " << c.angle;
    EXPECT_FLOAT_EQ(At(driven).x, 1.0f);
  }
}

TEST_F(RotationDrivenTranslationTest, TheAxisTurnsWithTheInitialRotation) {
  engine::GameObject* object = MakeDriven();
  object->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  auto* driven = object->AddComponent<RotationDrivenTranslation>();
  driven->SetDriver(driver_);
  Step();
  Turn(180);  // half the default 360 degrees of one unit
  EXPECT_NEAR(At(driven).x, -0.5f, 1e-4f);
  EXPECT_NEAR(At(driven).y, 0.0f, 1e-4f);
}

TEST_F(RotationDrivenTranslationTest, NoDriverOrAnEmptyRangeKeepsTheRestPosition) {
  RotationDrivenTranslation* empty = Make(2);
  empty->SetRange(0.0f, 0.0f);
  RotationDrivenTranslation* orphan = Make(2);
  orphan->SetDriver(nullptr);
  Turn(200);
  EXPECT_EQ(At(empty), Vector3(1, 0, 0));
  EXPECT_EQ(At(orphan), Vector3(1, 0, 0));
  EXPECT_EQ(orphan->GetTargetPosition(), Vector3(1, 0, 0));
}

TEST_F(RotationDrivenTranslationTest, AutoMoveRunsAtItsSpeedAndKeepsItsFirstTarget) {
  RotationDrivenTranslation* driven = Make(2);
  driven->SetAutoMoveSpeed(1.0f);
  driven->SetDisableAtStart(true);
  driven->SetEnabled(false);  // no follow: only the move carries it
  driver_->SetAngle(270);
  driven->StartAutoMove();
  EXPECT_TRUE(driven->IsAutoMoving());
  driver_->SetAngle(90);
  driven->StartAutoMove();  // a second start does not change the target
  Step(30);                 // half a second at one unit a second
  EXPECT_NEAR(At(driven).y, 0.5f, 0.05f);
  Step(120);
  EXPECT_FALSE(driven->IsAutoMoving());
  EXPECT_NEAR(At(driven).y, 2.0f, 0.011f);
}

TEST_F(RotationDrivenTranslationTest, StopAutoMoveLeavesItThereUntilTheNextFollow) {
  RotationDrivenTranslation* driven = Make(2);
  driven->SetAutoMoveSpeed(1.0f);
  driver_->SetAngle(270);
  driven->StartAutoMove();
  Step(30);
  driven->StopAutoMove();
  EXPECT_FALSE(driven->IsAutoMoving());
  float stopped = At(driven).y;
  EXPECT_GT(stopped, 0.2f);
  EXPECT_LT(stopped, 1.0f);
  Step();  // the follow takes over again
  EXPECT_NEAR(At(driven).y, 2.0f, 1e-4f);
}

}  // namespace
}  // namespace cindral
