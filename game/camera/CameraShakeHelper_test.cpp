/*
 * Plays a shake with flat curves on a camera whose driver is suspended, so that a change of
 * position can be put down to the shake alone. The tests compare each frame's position with the
 * resting one, and check how shakes end, restart and run together with a move to another face.
 */
#include "game/camera/CameraShakeHelper.h"

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "game/camera/CameraTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Equal keys at both ends of the normalised time make the curve flat, so expected values do not
// depend on the frame.
engine::AnimationCurve Constant(float value) {
  engine::AnimationCurve curve;
  curve.AddKey(0.0f, value);
  curve.AddKey(1.0f, value);
  return curve;
}

class CameraShakeHelperTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    face_ = MakeFace("Face", {0, 0, 0}, {0, 0, -10});
    shake_ = driver_->GetGameObject()->AddComponent<CameraShakeHelper>();
    data_.SetName("Rumble");
    data_.magnitude_curve = Constant(1.0f);
    data_.speed_curve = Constant(3.0f);
    // The helper refers to data_ itself, so a test can replace a curve afterwards and the next
    // shake uses it.
    shake_->SetShakes({&data_});
    Step();
    ASSERT_TRUE(controller_->SetCurrentFace(face_->GetGameObject()));
    driver_->Suspend();  // only the shake moves the camera
  }

  Face* face_ = nullptr;
  CameraShakeHelper* shake_ = nullptr;
  CameraShakeData data_;
};

TEST_F(CameraShakeHelperTest, TheOffsetStaysSmallAndLeavesDepthAlone) {
  Vector3 rest = driver_->GetTransform()->Position();
  shake_->Shake("Rumble", 1.0f, 1.0f);
  EXPECT_TRUE(driver_->IsShaking());
  EXPECT_TRUE(shake_->Enabled());
  float largest = 0.0f;
  for (int i = 0; i < 50; ++i) {
    Step();
    Vector3 offset = driver_->GetTransform()->Position() - rest;
    // The offset is (noise - 0.5) * 0.03 at magnitude 1, so noise between 0 and 1 gives at most
    // 0.015 either way.
    EXPECT_LE(engine::Mathf::Abs(offset.x), 0.015f);
    EXPECT_LE(engine::Mathf::Abs(offset.y), 0.015f);
    EXPECT_FLOAT_EQ(offset.z, 0.0f);
    largest = engine::Mathf::Max(largest, offset.Magnitude());
  }
  EXPECT_GT(largest, 0.0f);
  // The loop used 50 of the shake's roughly 60 frames, so 30 more are plenty for it to end.
  ASSERT_TRUE(StepUntil([&] { return !driver_->IsShaking(); }, 30));
  EXPECT_FALSE(shake_->Enabled());
  EXPECT_EQ(shake_->Current(), nullptr);
  EXPECT_FALSE(driver_->ShakeOffsetApplied());
}

TEST_F(CameraShakeHelperTest, AnUnknownNameDoesNothingAndARepeatRestarts) {
  shake_->Shake("Quake", 1.0f, 1.0f);
  EXPECT_FALSE(driver_->IsShaking());
  EXPECT_FALSE(shake_->Enabled());
  shake_->Shake("Rumble", 1.0f, 2.0f);
  Step(20);
  // Twenty frames are about 0.33 seconds.
  EXPECT_GT(shake_->Elapsed(), 0.3f);
  shake_->Shake("Rumble", 1.0f, 2.0f);
  // No frame runs between the restart and these checks, so Shake itself must reset the clocks and
  // apply the curves. The magnitude is the curve's 1 times the requested 2.
  EXPECT_FLOAT_EQ(shake_->Elapsed(), 0.0f);
  EXPECT_FLOAT_EQ(driver_->ShakeTime(), 0.0f);
  EXPECT_FLOAT_EQ(driver_->noise_magnitude, 2.0f);
  EXPECT_FLOAT_EQ(driver_->noise_speed, 3.0f);
}

// A shake started again every frame (a graph that shakes while a lever rests at its end) keeps
// the camera within one offset of its place, and a move under it arrives.
TEST_F(CameraShakeHelperTest, AShakeRestartedEveryFrameNeitherCarriesTheCameraNorHoldsAMove) {
  Vector3 rest = driver_->GetTransform()->Position();
  for (int i = 0; i < 60; ++i) {
    // Restarting each frame means the half second never runs out, so the offset must not add up
    // from frame to frame.
    shake_->Shake("Rumble", 0.5f, 1.0f);
    Step();
    Vector3 offset = driver_->GetTransform()->Position() - rest;
    EXPECT_LE(engine::Mathf::Abs(offset.x), 0.015f) << "frame " << i;
    EXPECT_LE(engine::Mathf::Abs(offset.y), 0.015f) << "frame " << i;
  }
  Face* other = MakeFace("Other", {1.0f, 0.5f, 0}, {1.0f, 0.5f, -10});
  Step();
  ASSERT_TRUE(controller_->FocusOnFace(other->GetGameObject(), nullptr, false, nullptr, true));
  bool arrived = false;
  for (int i = 0; i < 600 && !arrived; ++i) {
    shake_->Shake("Rumble", 0.5f, 1.0f);
    Step();
    arrived = driver_->IsIdle();
  }
  EXPECT_TRUE(arrived) << "the move under a shake restarted every frame never arrives";
}

TEST_F(CameraShakeHelperTest, WithoutSpeedTheOffsetIsConstantAndOutlastsTheShake) {
  data_.speed_curve = Constant(0.0f);
  Vector3 rest = driver_->GetTransform()->Position();
  // At speed 0 the noise is sampled at one fixed point, the same for x and y. A sample of 0.4, for
  // example, would give -0.003.
  float expected = (engine::Mathf::PerlinNoise(0.0f, 0.0f) - 0.5f) * 0.03f;
  shake_->Shake("Rumble", 0.5f, 1.0f);
  for (int i = 0; i < 10; ++i) {
    Step();
    Vector3 offset = driver_->GetTransform()->Position() - rest;
    EXPECT_NEAR(offset.x, expected, 1e-6f);
    EXPECT_NEAR(offset.y, expected, 1e-6f);
  }
  ASSERT_TRUE(StepUntil([&] { return !driver_->IsShaking(); }, 60));
  Step(5);
  // Nothing puts the camera back: the last offset stays until a move sets the position.
  Vector3 offset = driver_->GetTransform()->Position() - rest;
  EXPECT_NEAR(offset.x, expected, 1e-6f);
  EXPECT_NEAR(offset.y, expected, 1e-6f);
}

}  // namespace
}  // namespace cindral
