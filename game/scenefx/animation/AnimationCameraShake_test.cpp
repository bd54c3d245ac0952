/*
 * Tests the two relays that act on an index: one shakes the camera, the other sends a message to
 * another object. Both are tried with indices inside and outside their lists and with setups where
 * nothing can happen.
 */
#include "game/scenefx/animation/AnimationCameraShake.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/camera/CameraShakeHelper.h"
#include "game/camera/CameraTestSupport.h"
#include "game/scenefx/animation/AnimationMessageRelay.h"

namespace cindral {
namespace {

class AnimationRelayTest : public testing::CameraTest {};

TEST_F(AnimationRelayTest, AShakeOfTheListShakesTheGameCameraAndOthersDoNothing) {
  auto* relay =
      engine::GameObject::CreateIn(scene_, "Boiler")->AddComponent<AnimationCameraShake>();
  relay->SetShakes({{"Quake", 1.0f, 2.0f}});
  Step();
  relay->Shake(0);  // no shake helper on the camera yet
  EXPECT_FALSE(driver_->IsShaking());
  auto* helper = driver_->GetGameObject()->AddComponent<CameraShakeHelper>();
  CameraShakeData quake;
  quake.SetName("Quake");
  quake.speed_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  quake.magnitude_curve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  helper->SetShakes({&quake});
  // The helper is now in place and the list has one entry, so for -1 and 1 only the range check
  // keeps the camera still.
  for (int index : {-1, 1}) {
    relay->Shake(index);
    EXPECT_FALSE(driver_->IsShaking()) << index;
  }
  // Goes by the message name registered in RegisterType, so the binding is tested along with the
  // shake.
  relay->GetGameObject()->SendMessage("Shake", engine::Variant(0));
  EXPECT_TRUE(driver_->IsShaking());
}

TEST_F(AnimationRelayTest, AMessageGoesToItsTargetAndAnUnansweredOneIsReported) {
  engine::GameObject* target = engine::GameObject::CreateIn(scene_, "Target");
  auto* relay =
      engine::GameObject::CreateIn(scene_, "Relay")->AddComponent<AnimationMessageRelay>();
  relay->SetMessages({{target, "Nobody"}, {nullptr, "Shake"}, {target, ""}});
  Step();
  // Index 1 has no target, 2 has an empty message, and -1 and 3 lie outside the list, so each
  // returns before sending and logs no error.
  for (int index : {-1, 1, 2, 3}) relay->Send(index);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  relay->Send(0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Nobody"));
}

}  // namespace
}  // namespace cindral
