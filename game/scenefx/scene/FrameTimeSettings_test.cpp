// Frame time settings, the culling mask setter and the start parent.
#include "game/scenefx/scene/FrameTimeSettings.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/motion/StartParent.h"
#include "game/scenefx/views/CullingMaskSetter.h"

namespace cindral {
namespace {

using engine::Vector3;

class FrameTimeSettingsTest : public engine::testing::EngineTest {};

// In the first step Update sees a frame time of 0.05, so the fixed step takes that value and the
// cap comes down to it. The later 0.2 frame is then cut to 0.05 by the cap.
TEST_F(FrameTimeSettingsTest, ThePhysicsStepBecomesTheFrameTimeAndNoFrameMayTakeLonger) {
  MakeScene();
  engine::GameObject::Create("Clock")->AddComponent<FrameTimeSettings>();
  Step(1, 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::MaximumDeltaTime(), 0.05f);
  Step(1, 0.2f);  // applied once: a later long frame is clamped, not taken over
  EXPECT_FLOAT_EQ(engine::Time::DeltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.05f);
}

TEST_F(FrameTimeSettingsTest, AStoppedClockIsWaitedOut) {
  MakeScene();
  // Read beforehand so that the check below compares with whatever step was in force, not with an
  // assumed default.
  float fixed = engine::Time::FixedDeltaTime();
  auto* settings = engine::GameObject::Create("Clock")->AddComponent<FrameTimeSettings>();
  // A time scale of zero makes the frame time zero, so Update returns before it touches any
  // setting and tries again on the next frame.
  engine::Time::SetTimeScale(0.0f);
  Step(2);
  EXPECT_FALSE(settings->Applied());
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), fixed);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0);
  // With the clock running again, the next frame's 0.02 is the first positive frame time the
  // component sees, and it becomes the fixed step.
  engine::Time::SetTimeScale(1.0f);
  Step(1, 0.02f);
  EXPECT_TRUE(settings->Applied());
  EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.02f);
}

TEST_F(FrameTimeSettingsTest, TheMaskSetterAndTheStartParentActAtStart) {
  MakeScene();
  auto* camera = engine::GameObject::Create("Overlay")->AddComponent<engine::Camera>();
  auto* setter = engine::GameObject::Create("Mask")->AddComponent<CullingMaskSetter>();
  setter->SetTargetCamera(camera);
  // 0x30 sets bits 4 and 5, so the camera should end up with exactly those two layers.
  setter->SetMask(0x30);
  // Given no camera on purpose: this one is the source of the error expected in the log below.
  engine::GameObject::Create("NoCamera")->AddComponent<CullingMaskSetter>();

  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // Moved off the origin so that local and world positions differ after reparenting: the item
  // stays at world x 1, which is 1 - 10 = -9 under the holder.
  holder->GetTransform()->SetPosition({10, 0, 0});
  engine::GameObject* item = engine::GameObject::Create("Item");
  item->GetTransform()->SetPosition({1, 2, 3});
  item->AddComponent<StartParent>()->SetNewParent(holder->GetTransform());
  engine::GameObject* stays = engine::GameObject::Create("Stays");
  stays->AddComponent<StartParent>();
  Step();
  EXPECT_EQ(camera->CullingMask(), 0x30);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no camera"));
  EXPECT_EQ(item->GetTransform()->Parent(), holder->GetTransform());
  EXPECT_EQ(item->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(item->GetTransform()->LocalPosition(), Vector3(-9, 2, 3));
  EXPECT_EQ(stays->GetTransform()->Parent(), nullptr);
}

}  // namespace
}  // namespace cindral
