/*
 * Turns a main camera by yaw and pitch, steps a frame and reads the marker's visibility against a
 * reference that looks along the default heading. The fixture sets the reference itself, after the
 * component has started.
 */
#include "game/camera/CameraAngleVisibility.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/VisibilityController.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;

class CameraAngleVisibilityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    camera_ = camera->GetTransform();
    reference_ = GameObject::Create("Reference")->GetTransform();
    GameObject* marker = GameObject::Create("Marker");
    visibility_ = marker->AddComponent<VisibilityController>();
    angle_ = marker->AddComponent<CameraAngleVisibility>();
    Step();  // its start takes the authored reference (none here)
    // Must follow the step: Start applies the authored reference, which is empty, and would clear
    // this one.
    angle_->SetReference(reference_);
  }

  bool VisibleLookingAt(float yaw, float pitch = 0.0f) {
    camera_->SetRotation(Quaternion::Euler(pitch, yaw, 0));
    Step();
    return visibility_->IsVisible();
  }

  engine::Transform* camera_ = nullptr;
  engine::Transform* reference_ = nullptr;
  VisibilityController* visibility_ = nullptr;
  CameraAngleVisibility* angle_ = nullptr;
};

TEST_F(CameraAngleVisibilityTest, VisibleOnlyWithinTheThresholdOfTheReferenceHeading) {
  EXPECT_TRUE(VisibleLookingAt(0));
  EXPECT_TRUE(VisibleLookingAt(89));
  // The angle equals the threshold of 90, and the comparison is strict.
  EXPECT_FALSE(VisibleLookingAt(90));  // exactly sideways
  EXPECT_FALSE(VisibleLookingAt(180));
  // Looking straight down leaves no horizontal part to compare, and the object counts as hidden.
  EXPECT_FALSE(VisibleLookingAt(0, 90));  // straight down has no heading
  angle_->SetThreshold(100);
  // 95 was beyond the default threshold of 90 but lies within 100.
  EXPECT_TRUE(VisibleLookingAt(95));
}

TEST_F(CameraAngleVisibilityTest, ClearingTheReferenceShowsTheObjectAndStopsUpdates) {
  // Hidden first, so that the change to visible shows the cleared reference at work.
  EXPECT_FALSE(VisibleLookingAt(180));
  angle_->SetReference(nullptr);
  EXPECT_TRUE(visibility_->IsVisible());
  // The same angle that hid the object now leaves it alone, since Update returns without a
  // reference.
  EXPECT_TRUE(VisibleLookingAt(180));
}

}  // namespace
}  // namespace cindral
