/*
 * Places a subject at known angles around an axis and checks the computed value first by itself,
 * then through whole frames with a real renderer and motion. The frame test carries state from
 * step to step, so the order of its steps matters.
 */
#include "game/scenefx/motion/ViewAngleMotionDriver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/motion/ThreeStateMotion.h"

namespace cindral {
namespace {

using engine::Vector3;

class ViewAngleMotionDriverTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    axis_ = engine::GameObject::Create("Axis")->GetTransform();
    subject_ = engine::GameObject::Create("Eye")->GetTransform();
    engine::GameObject* object = engine::GameObject::Create("Driver");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    motion_ = object->AddComponent<ThreeStateMotion>();
    // The motion's scale defaults to 0, which would make ValueA and ValueB 0 whatever targets the
    // driver sets.
    motion_->SetScale(1.0f);
    driver_ = object->AddComponent<ViewAngleMotionDriver>();
    driver_->SetAxis(axis_);
    driver_->SetSubject(subject_);
    driver_->SetMotion(motion_);
    driver_->SetRenderer(renderer_);
  }

  // The subject at the angle from the axis's forward (+z), in the x-z plane.
  void PlaceAt(float degrees) {
    // Sine on x and cosine on z put 0 degrees straight ahead. The distance of 2 has no effect on
    // the value, as the driver normalizes the direction.
    float r = degrees * 3.14159265f / 180.0f;
    subject_->SetPosition(Vector3(std::sin(r), 0, std::cos(r)) * 2.0f);
  }

  engine::Transform* axis_ = nullptr;
  engine::Transform* subject_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
  ThreeStateMotion* motion_ = nullptr;
  ViewAngleMotionDriver* driver_ = nullptr;
};

TEST_F(ViewAngleMotionDriverTest, TheValueFallsFromOneAheadToZeroAtTheMaximumAngle) {
  driver_->SetAngles(0.0f, 90.0f);
  struct Case {
    float degrees;
    float value;
  };
  // Angles past the maximum are clamped to it, so 135 and 180 give 0 just as 90 does.
  for (Case c : {Case{0, 1}, Case{45, 0.5f}, Case{90, 0}, Case{135, 0}, Case{180, 0}}) {
    PlaceAt(c.degrees);
    EXPECT_NEAR(driver_->ComputeValue(), c.value, 1e-3f) << c.degrees;
  }
}

TEST_F(ViewAngleMotionDriverTest, AnEmptyAngleRangeGivesZeroNotANumber) {
  PlaceAt(30.0f);  // MinAngle and MaxAngle both at their default 0
  EXPECT_EQ(driver_->ComputeValue(), 0.0f);
  // The range is also empty when both angles are equal but not zero.
  driver_->SetAngles(40.0f, 40.0f);
  EXPECT_EQ(driver_->ComputeValue(), 0.0f);
}

TEST_F(ViewAngleMotionDriverTest, TheMotionFollowsOnlyWhileTheRendererIsShown) {
  driver_->SetAngles(0.0f, 90.0f);
  PlaceAt(45.0f);
  Step();
  EXPECT_NEAR(motion_->Value(), 0.5f, 1e-3f);
  // From here the driver sets only the end values, so the motion's own value stays at the 0.5
  // written in the first step.
  driver_->SetUseTargets(true);
  PlaceAt(0.0f);
  Step();
  EXPECT_NEAR(motion_->ValueA(), 1.0f, 1e-3f);
  // The value 1 straight ahead times the default B factor of 0.5.
  EXPECT_NEAR(motion_->ValueB(), 0.5f, 1e-3f);
  // Past the maximum of 90 the value is 0, which switches the renderer off; coming back to 45 must
  // switch it on again.
  PlaceAt(120.0f);
  Step();
  EXPECT_FALSE(renderer_->Enabled());
  PlaceAt(45.0f);
  Step();
  EXPECT_TRUE(renderer_->Enabled());
  // Without a renderer it never drives its motion.
  driver_->SetUseTargets(false);
  driver_->SetRenderer(nullptr);
  PlaceAt(0.0f);
  Step();
  // Still the 0.5 from the first step; a driven motion would now hold 1.
  EXPECT_NEAR(motion_->Value(), 0.5f, 1e-3f);
}

}  // namespace
}  // namespace cindral
