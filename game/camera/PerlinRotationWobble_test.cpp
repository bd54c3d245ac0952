/*
 * Exercises PerlinRotationWobble, PerlinWobble and FaceCameraWobble in a stepped camera scene. The
 * tests fill the components' channel lists directly, step frames, and look at the transform, the
 * scale or the raised events. Noise values are not spelled out, so motion is checked against
 * bounds and thresholds, and exact values are expected only where noise has no say.
 */
#include "game/camera/PerlinRotationWobble.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/FaceCameraWobble.h"
#include "game/camera/PerlinWobble.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class PerlinWobbleTest : public testing::CameraTest {};

TEST_F(PerlinWobbleTest, TheSwingStaysInItsRangeAndCalmsWhileTheFaceIsFocused) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -10});
  auto* wobble = GameObject::CreateIn(scene_, "Pendulum")->AddComponent<PerlinRotationWobble>();
  wobble->SetAxis(Vector3::Forward());
  wobble->SetAngleRange(-10.0f, 10.0f);
  wobble->SetFace(face);
  wobble->SetFade(0.0f, 1.0f);
  PerlinScalarChannel channel;
  channel.speed = 3.0f;
  // Far more than the range of 10, so the clamp has to hold the swing back.
  channel.amplitude = 50.0f;
  wobble->Channels().push_back(channel);
  // Lets Start record the rest pose and attach the handlers that Focus relies on below.
  Step();
  float largest = 0.0f;
  for (int i = 0; i < 120; ++i) {
    Step();
    // The pendulum starts unturned, so the angle from identity is the swing itself; it is
    // unsigned, so one check covers both limits.
    float angle = Quaternion::Angle(Quaternion::Identity(), wobble->GetTransform()->Rotation());
    EXPECT_LE(angle, 10.01f);
    largest = engine::Mathf::Max(largest, angle);
  }
  // Without this the limit check would also pass for a pendulum that never moved.
  EXPECT_GT(largest, 5.0f);

  face->Focus();
  EXPECT_FLOAT_EQ(wobble->CurrentScale(), 1.0f);  // the fade's first step only checks
  Step();
  EXPECT_FLOAT_EQ(wobble->CurrentScale(), 0.0f);  // rate 1: there on the second
  // The pose follows the scale only when Update next runs, so one more frame is stepped before it
  // is checked.
  Step();
  EXPECT_LT(Quaternion::Angle(Quaternion::Identity(), wobble->GetTransform()->Rotation()), 0.01f);
}

TEST_F(PerlinWobbleTest, ZeroAmplitudesMoveNothing) {
  auto* wobble = GameObject::CreateIn(scene_, "Leaf")->AddComponent<PerlinWobble>();
  wobble->GetTransform()->SetPosition({1, 2, 3});
  PerlinChannel channel;
  channel.speed = Vector3(1, 2, 3);
  channel.modulation_speed = 1.0f;
  wobble->Channels().push_back(channel);
  int raised = 0;
  wobble->Wobbled.Add([&raised](engine::Object*, const PerlinWobbleArgs& args) {
    ++raised;
    EXPECT_EQ(args.amplitude, Vector3::Zero());
  });
  Step(10);
  EXPECT_EQ(wobble->GetTransform()->Position(), Vector3(1, 2, 3));
  // The event is raised on each of the ten steps, even though the offset is zero.
  EXPECT_EQ(raised, 10);
}

TEST_F(PerlinWobbleTest, FaceCameraWobbleAmplitudesIgnoreIndicesOutsideTheLists) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -10});
  auto* wobble = face->GetGameObject()->AddComponent<FaceCameraWobble>();
  wobble->FovChannels().push_back(PerlinScalarChannel());
  // The list holds one channel, so -1 and 1 lie just outside it on either side and must leave its
  // amplitude at 0.
  wobble->SetFovAmplitude(-1, 5.0f);
  wobble->SetFovAmplitude(1, 5.0f);
  EXPECT_FLOAT_EQ(wobble->FovChannels()[0].amplitude, 0.0f);
  wobble->SetFovAmplitude(0, 5.0f);
  EXPECT_FLOAT_EQ(wobble->FovChannels()[0].amplitude, 5.0f);
}

TEST_F(PerlinWobbleTest, FaceCameraWobbleSwaysTheCameraAtItsFaceAndHoldsWhileTouched) {
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -10});
  auto* wobble = face->GetGameObject()->AddComponent<FaceCameraWobble>();
  wobble->SetEnabledParts(true, false, false);
  PerlinChannel channel;
  channel.speed = Vector3(2, 2, 2);
  channel.amplitude = Vector3(0.5f, 0.5f, 0.5f);
  wobble->PositionChannels().push_back(channel);
  Step();
  ASSERT_TRUE(controller_->SetCurrentFace(face->GetGameObject()));
  EXPECT_TRUE(wobble->IsActive());
  Vector3 rest = wobble->RestPosition();
  Step(25);  // off the noise lattice, where every channel reads 0
  EXPECT_GT(Vector3::Distance(driver_->GetTransform()->LocalPosition(), rest), 0.01f);
  Touches().TouchDown(0, 500, 384);
  // A frame is stepped after the finger goes down, and again after it lifts, before the touch
  // state is read.
  Step();
  EXPECT_TRUE(wobble->IsTouching());
  Touches().TouchUp(0);
  Step();
  EXPECT_FALSE(wobble->IsTouching());
  face->Unfocus();
  // Unfocusing ends the wobble at once, with no frame stepped in between.
  EXPECT_FALSE(wobble->IsActive());
}

}  // namespace
}  // namespace cindral
