/*
 * Exercises the driven translation, its flattened form, the driven rotation and the linked sliders
 * on small scenes. The shared fixture supplies a driver object at (1, 1, 1) and a plain object
 * that most tests give the component under test. Each test steps once after set-up so that the
 * component records its start pose, then moves the driver and checks the result.
 */
#include "game/mechanisms/driven/TranslationDrivenTranslation.h"

#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/driven/TranslationDrivenRotation.h"
#include "game/mechanisms/driven/TranslationDrivenSlider.h"
#include "game/mechanisms/driven/TranslationDrivenTranslationFlattened.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {
namespace {

using engine::Vector3;

class TranslationDrivenTranslationTest : public testing::DrivenTest {
 protected:
  void SetUp() override {
    DrivenTest::SetUp();
    driver_object_ = MakeDriven("Driver");
    driver_object_->GetTransform()->SetLocalPosition({1, 1, 1});
    object_ = MakeDriven();
  }
  // The offset counts from (1, 1, 1), not from the last position, so successive calls do not add
  // up. One step follows each move.
  void MoveDriver(const Vector3& by) {
    driver_object_->GetTransform()->SetLocalPosition(Vector3(1, 1, 1) + by);
    Step();
  }
  Vector3 At() const { return object_->GetTransform()->LocalPosition(); }
  float Pose() const { return AngleOfPose(object_->GetComponent<engine::Transform>(), {1, 0, 0}); }

  engine::GameObject* driver_object_ = nullptr;
  engine::GameObject* object_ = nullptr;
};

TEST_F(TranslationDrivenTranslationTest, OnlyItsOwnContributionIsSwapped) {
  object_->GetTransform()->SetLocalPosition({0, 0, 2});
  auto* driven = object_->AddComponent<TranslationDrivenTranslation>();
  driven->SetDriverTransform(driver_object_->GetTransform());  // stands in for a driver object
  driven->SetFactor(2.0f);
  driven->SetStartOffset({1, 0, 0});
  Step();
  EXPECT_EQ(At(), Vector3(1, 0, 2));
  // Distance 0.5 times factor 2 gives y = 1.
  MoveDriver({-0.5f, 0, 0});  // a distance: backwards moves it up too
  EXPECT_NEAR(At().y, 1.0f, 1e-5f);
  object_->GetTransform()->SetLocalPosition(At() + Vector3(0, 0, 3));  // moved by other code
  // The driver is now 0.25 from its start, so y falls from 1 to 0.25 x 2 = 0.5, while z keeps the
  // foreign 3 on top of its own 2.
  MoveDriver({0, 0.25f, 0});
  EXPECT_NEAR(At().y, 0.5f, 1e-5f);
  EXPECT_NEAR(At().z, 5.0f, 1e-5f);
  EXPECT_FLOAT_EQ(driven->LastDisplacement(), 0.5f);
}

// The default up direction turned 90 degrees about z points along -x, so a driver distance of 1 at
// the default factor gives x = -1.
TEST_F(TranslationDrivenTranslationTest, TheDirectionTurnsWithTheObjectsRotation) {
  object_->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
  auto* driven = object_->AddComponent<TranslationDrivenTranslation>();
  driven->SetDriverObject(driver_object_);
  Step();
  MoveDriver({0, 0, 1});
  EXPECT_NEAR(At().x, -1.0f, 1e-5f);
  EXPECT_NEAR(At().y, 0.0f, 1e-5f);
}

TEST_F(TranslationDrivenTranslationTest, TheFlattenedFormCountsOnlyTheAxesLeft) {
  struct Case {
    int first, second;
    Vector3 by;
    float y;
  };
  const Case cases[] = {
      {0, 2, {3, 0.5f, 4}, 0.5f},  // the defaults: only the y movement counts
      {3, 5, {3, 0.5f, 4}, 0.5f},  // codes 3..5 flatten like 0..2
      {1, 1, {3, 7, 4}, 5.0f},     // x and z count
  };
  for (const Case& c : cases) {
    // Puts the driver back at its start before the next component records its reference pose;
    // otherwise the previous case's offset would be part of it.
    MoveDriver(Vector3::Zero());
    engine::GameObject* object = MakeDriven();
    auto* driven = object->AddComponent<TranslationDrivenTranslationFlattened>();
    driven->SetDriverObject(driver_object_);
    driven->SetFlattenedAxes(c.first, c.second);
    Step();
    MoveDriver(c.by);
    EXPECT_NEAR(object->GetTransform()->LocalPosition().y, c.y, 1e-5f) << c.first << c.second;
  }
}

// Two rotations share one driver: the first turns its own object, the second passes its angle to a
// target rotatable.
TEST_F(TranslationDrivenTranslationTest, RotationGrowsFreelyOrIsClampedForATargetRotatable) {
  auto* own = object_->AddComponent<TranslationDrivenRotation>();
  own->SetDriver(driver_object_->GetTransform());
  own->SetDegreesPerUnit(1.0f);
  own->SetAngleOffset(10.0f);
  auto* synced = MakeDriven("Sync")->AddComponent<TranslationDrivenRotation>();
  synced->SetDriver(driver_object_->GetTransform());
  synced->SetTargetRotatable(driver_);
  Step();
  EXPECT_NEAR(Pose(), 10.0f, 1e-3f);
  MoveDriver({0, 0, 400});
  EXPECT_FLOAT_EQ(own->AngleFor(400.0f), 410.0f);  // no limit without a target
  // 400 units at 1 degree each plus the offset of 10 make 410 degrees, which as a pose reads 410 -
  // 360 = 50.
  EXPECT_NEAR(Pose(), 50.0f, 1e-2f);
  EXPECT_FLOAT_EQ(driver_->TotalAngle(), 360.0f);  // the default range ends at 360
  // Distance has no sign, so 30 units down give the target 30 degrees.
  MoveDriver({0, -30, 0});
  EXPECT_FLOAT_EQ(driver_->TotalAngle(), 30.0f);
}

TEST_F(TranslationDrivenTranslationTest, RotationMeasuresTheLocalPositionWhenAsked) {
  engine::GameObject* parent = MakeDriven("Parent");
  driver_object_->GetTransform()->SetParent(parent->GetTransform(), false);
  auto* driven = object_->AddComponent<TranslationDrivenRotation>();
  driven->SetDriver(driver_object_->GetTransform());
  driven->SetDegreesPerUnit(10.0f);
  driven->SetUseLocalPosition(true);
  Step();
  parent->GetTransform()->SetPosition({0, 5, 0});  // moves the world position only
  Step();
  EXPECT_NEAR(Pose(), 0.0f, 1e-3f);
  // MoveDriver writes the local position, so this does count: 2 units x 10 degrees = 20.
  MoveDriver({0, 2, 0});
  EXPECT_NEAR(Pose(), 20.0f, 1e-3f);
}

// Both relays start disabled, since no touch has chosen a leader yet. The sliders differ in y,
// which lets each touch pick one of them.
TEST_F(TranslationDrivenTranslationTest, TouchingASliderMakesItLeadTheOthers) {
  auto* a = MakeItem<PuzzleItemSlider>("Item", {0, 0, 5});
  auto* b = MakeItem<PuzzleItemSlider>("Other", {0, 2, 5});
  for (PuzzleItemSlider* s : {a, b}) {
    s->SetSlideAxis({1, 0, 0});
    s->SetLength(2.0f);
  }
  auto* relay_a = a->GetGameObject()->AddComponent<TranslationDrivenSlider>();
  auto* relay_b = b->GetGameObject()->AddComponent<TranslationDrivenSlider>();
  relay_a->SetLinked({b});
  relay_b->SetLinked({a, nullptr});  // a missing entry is passed over
  Step();
  EXPECT_FALSE(relay_a->Enabled());
  EXPECT_FALSE(relay_b->Enabled());

  Down({0.2f, 2, 5});  // b leads
  Up();
  EXPECT_TRUE(relay_a->Enabled());
  EXPECT_EQ(relay_a->Driver(), b);
  EXPECT_FALSE(relay_b->Enabled());
  b->SetPosition(1.25f);
  Step(2);
  EXPECT_NEAR(a->GetDisplacement(), 1.25f, 1e-4f);

  // Slider a followed b by 1.25, so the grab point that was at x = 0.2 is now at 1.45.
  Down({1.45f, 0, 5});  // now a leads
  Up();
  EXPECT_FALSE(relay_a->Enabled());
  EXPECT_TRUE(relay_b->Enabled());
  a->SetPosition(0.5f);
  Step(2);
  EXPECT_NEAR(b->GetDisplacement(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace cindral
