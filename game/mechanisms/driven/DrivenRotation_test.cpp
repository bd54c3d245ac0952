/*
 * Turns a rotating driver item to chosen angles and compares the angle about z that the driven
 * components take from it. Each test builds its components through Make and lets a frame pass
 * before the driver moves again, because the turn since start is counted from where the driver
 * stands in that frame. Turn sets the driver's angle and steps one frame; the speed-limited tests
 * set the angle directly and count the frames themselves.
 */
#include "game/mechanisms/driven/DrivenRotation.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/driven/DrivenRotationScaled.h"
#include "game/mechanisms/driven/DrivenRotationScaledAbsolute.h"
#include "game/mechanisms/driven/DrivenRotationSpeedClamped.h"

namespace cindral {
namespace {

using engine::Vector3;

class DrivenRotationTest : public testing::DrivenTest {
 protected:
  // Each call puts the component on a new object, so several kinds can follow the one driver in
  // the same test without writing to a shared transform.
  template <class T>
  T* Make() {
    T* driven = MakeDriven()->AddComponent<T>();
    driven->SetDriver(driver_);
    driven->SetAxis(2);
    return driven;
  }
  // The pose's angle about z, -180..180.
  static float Pose(const engine::Component* driven) { return AngleOfPose(driven, {0, 0, 1}); }
};

TEST_F(DrivenRotationTest, FollowsTheTurnSinceStartAndInvertTurnsTheOtherWay) {
  driver_->SetAngle(100);  // the start angle is where the driver stands at start
  auto* plain = Make<DrivenRotation>();
  auto* inverted = Make<DrivenRotation>();
  inverted->SetInvert(true);
  auto* scaled = Make<DrivenRotationScaled>();
  scaled->SetInvert(true);  // ignored by the scaled kind
  Step();
  EXPECT_FLOAT_EQ(plain->StartAngle(), 100.0f);
  // The turn since start is 130 - 100 = 30, or -30 inverted. The scaled kind shows the full 130,
  // since it works from the driver's total angle.
  Turn(130);
  EXPECT_NEAR(Pose(plain), 30.0f, 1e-3f);
  EXPECT_NEAR(Pose(inverted), -30.0f, 1e-3f);
  EXPECT_NEAR(Pose(scaled), 130.0f, 1e-3f);
  EXPECT_FLOAT_EQ(plain->LastAngle(), 30.0f);
}

TEST_F(DrivenRotationTest, ScaledVariantsNumbers) {
  struct Case {
    float driver;
    float scaled;    // scale 0.5, absolute, offset 10
    float absolute;  // scale 2, range 30..110, not absolute
  };
  // In the last column 45 lies 15 past the range's start and doubles to 30; 120 and 400 are both
  // held at 110, which is 80 past it, and give 160. For the scaled kind, -45 halves to -22.5,
  // becomes 22.5 and ends at 32.5.
  const Case cases[] = {
      {-45, 32.5f, 0},   {45, 32.5f, 30},  // the offset comes after the absolute value
      {0, 10, 0},        {100, 60, 140},   {120, 70, 160},  {400, -150, 160},  // 210 is -150
      {10, 15, 0},       // below the range: held at its lower end
  };
  auto* scaled = Make<DrivenRotationScaled>();
  scaled->SetScale(0.5f);
  scaled->SetAbsolute(true);
  scaled->SetOffset(10);
  auto* absolute = Make<DrivenRotationScaledAbsolute>();
  absolute->SetScale(2);
  absolute->SetDriverRange(30, 110);
  Step();
  // The same two components take the rows in turn, including the drop from 400 to 10, so a pose
  // has to depend on the present angle and not on the way there.
  for (const Case& c : cases) {
    Turn(c.driver);
    EXPECT_NEAR(Pose(scaled), c.scaled, 1e-3f) << c.driver;
    EXPECT_NEAR(Pose(absolute), c.absolute, 1e-3f) << c.driver;
  }
}

TEST_F(DrivenRotationTest, TheDefaultRangeHoldsThePosesOfItsEnds) {
  auto* absolute = Make<DrivenRotationScaledAbsolute>();
  Step();
  Turn(-50);
  // The stored angle is compared and not the pose, because 0 and 360 degrees look the same as a
  // pose.
  EXPECT_FLOAT_EQ(absolute->LastAngle(), 0.0f);
  Turn(500);
  EXPECT_FLOAT_EQ(absolute->LastAngle(), 360.0f);
}

TEST_F(DrivenRotationTest, ConfigureRestoresThePoseMemoryAndTheNextUpdateAppliesIt) {
  auto* driven = Make<DrivenRotation>();
  Step();
  // The 90 is the pose the turn is added to and the 20 is the driver's start angle: 50 - 20 = 30,
  // and 90 + 30 = 120.
  driven->Configure(0, 0, 90, 20, 5);
  EXPECT_NEAR(Pose(driven), 0.0f, 1e-3f);  // nothing applied yet
  Turn(50);                                 // 30 past the restored start
  EXPECT_NEAR(Pose(driven), 120.0f, 1e-3f);
  EXPECT_FLOAT_EQ(driven->LastAngle(), 30.0f);
}

TEST_F(DrivenRotationTest, WithoutADriverNothingIsWritten) {
  auto* driven = Make<DrivenRotation>();
  driven->SetDriver(nullptr);
  Step();
  // A pose set by hand after the first frame, so that any write during the next one would show.
  driven->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, 40));
  Turn(90);
  EXPECT_NEAR(Pose(driven), 40.0f, 1e-3f);
}

TEST_F(DrivenRotationTest, SpeedClampedFollowsAtItsSpeedTheShortWay) {
  auto* driven = Make<DrivenRotationSpeedClamped>();
  Step();
  // At the default 360 degrees per second and 60 frames a second, seven frames cover 42 degrees
  // and fifteen cover the whole 90.
  driver_->SetAngle(90);
  Step(7);  // six degrees a frame
  EXPECT_NEAR(driven->CurrentAngle(), 42.0f, 1e-3f);
  Step(8);  // a quarter of a second in all
  EXPECT_FLOAT_EQ(driven->CurrentAngle(), 90.0f);

  // This one starts with the driver already at 90, so the driver's move to 360 is a turn of 270
  // for it. The short way is 90 backwards: five frames of six degrees give -30.
  auto* jump = Make<DrivenRotationSpeedClamped>();
  Step();
  driver_->SetAngle(90 + 270);
  Step(5);
  EXPECT_NEAR(Pose(jump), -30.0f, 1e-3f);  // the short way: backwards
  Step(10);
  EXPECT_FLOAT_EQ(jump->CurrentAngle(), 270.0f);  // the same pose as -90
  EXPECT_NEAR(Pose(jump), -90.0f, 1e-3f);
}

TEST_F(DrivenRotationTest, SpeedClampedWithoutSpeedOrTimeStays) {
  auto* still = Make<DrivenRotationSpeedClamped>();
  still->SetMaxSpeed(0);
  Step();
  driver_->SetAngle(60);
  Step(10);
  // Frames of zero length on top of the ten normal ones: neither kind may move the angle.
  Step(3, 0.0f);
  EXPECT_FLOAT_EQ(still->CurrentAngle(), 0.0f);
  EXPECT_NEAR(Pose(still), 0.0f, 1e-3f);
}

TEST_F(DrivenRotationTest, RotationSoundFollowsTheSpeedAndStopsOnceFadedOut) {
  engine::AudioClip clip("Grind", 10.0f);
  auto* driven = Make<DrivenRotationSpeedClamped>();
  auto* source = driven->GetGameObject()->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(&clip);
  source->SetVolume(0.8f);
  driven->SetRotationAudio(source);
  driven->SetMaxSpeed(90);  // full volume speed
  Step();
  // The component has taken over the source by now: it loops and begins silent, and the 0.8 set
  // above is kept as the volume for full speed.
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

  driver_->SetAngle(180);
  // Half a second covers 45 of the 180 degrees, so the item is still turning at full speed when
  // the volume is read.
  Step(30);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Volume(), 0.8f, 0.01f);

  Step(110);  // arrived after two seconds: the volume fades, then the source stops
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);

  driver_->SetAngle(270);
  // Ten frames into a turn that needs sixty, the volume is still in use, so a change made by the
  // zero-length frames would be seen.
  Step(10);
  float volume = source->Volume();
  Step(5, 0.0f);  // paused: left alone
  EXPECT_FLOAT_EQ(source->Volume(), volume);
  EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace cindral
