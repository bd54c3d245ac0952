// The tilt handle, dragged by real touches: its sectors in each joystick mode, the deadzone
// gaps, the spring back and the threshold.
#include "game/puzzles/items/PuzzleItemHandle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector2;
using engine::Vector3;

const Vector3 kHandleAt(0, 0, 5);

class HandleTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    handle_ = MakeItem<PuzzleItemHandle>("Item", kHandleAt);
    handle_->DirectionChanged.Add([this](engine::Object*, const auto&) { ++changes_; });
    Step();
    grab_ = ScreenOf(kHandleAt);
  }

  // Holds the finger where the default sensitivity (100 degrees per screen) gives the tilt:
  // x follows the finger, y is the finger's vertical travel reversed.
  void TiltTo(const Vector2& tilt) {
    Vector2 p(grab_.x + tilt.x / 100.0f * static_cast<float>(engine::Screen::Width()),
              grab_.y - tilt.y / 100.0f * static_cast<float>(engine::Screen::Height()));
    // A move more than a second after the last one carries no velocity, so the predicted
    // position the handle reads is exactly where the finger is.
    Step(61);
    Touches().TouchMove(0, p);
    Step(2);
  }
  void Grab() { Down(kHandleAt); }
  // Let go and wait until it has sprung back below the threshold.
  void LetGo() {
    Up();
    StepUntil([&] { return handle_->GetTiltMagnitude() < 1e-3f; }, 2000);
  }

  PuzzleItemHandle* handle_ = nullptr;
  Vector2 grab_;
  int changes_ = 0;
};

TEST_F(HandleTest, TheSectorTableOfEachModeDeadzoneAndGapRule) {
  struct Case {
    int mode;
    float deadzone;
    bool clear_in_gaps;
    Vector2 first;  // held first,
    Vector2 then;   // then moved on to
    int direction;  // giving this direction
  };
  const int kNone = PuzzleItemHandle::kNoDirection;
  const Case cases[] = {
      // Four-way, touching sectors: every tilt beyond the threshold has a direction, also one
      // exactly along y.
      {0, 0, false, {20, 0}, {20, 0}, 2},
      {0, 0, false, {0, -20}, {0, -20}, 0},
      {0, 0, false, {0, 20}, {0, 20}, 4},
      {0, 0, false, {-20, 0}, {-20, 0}, 6},
      {0, 0, false, {14, -14.5f}, {14, -14.5f}, 0},  // 44 degrees from -y
      {0, 0, false, {14.5f, -14}, {14.5f, -14}, 2},  // 46 degrees
      // Eight-way: the diagonals.
      {1, 0, false, {20, -20}, {20, -20}, 1},
      {1, 0, false, {-20, 20}, {-20, 20}, 5},
      {1, 0, false, {-20, -20}, {-20, -20}, 7},
      // Vertical only: horizontal travel does nothing.
      {2, 0, false, {30, 0}, {30, 0}, kNone},
      {2, 0, false, {30, -20}, {30, -20}, 0},
      {2, 0, false, {-5, 20}, {-5, 20}, 4},
      // Horizontal only: vertical travel does nothing.
      {3, 0, false, {0, 20}, {0, 20}, kNone},
      {3, 0, false, {-20, 30}, {-20, 30}, 6},
      // A 40 degree deadzone leaves 25 degrees each side of a centre: 45 degrees is a gap,
      // where the last direction holds unless gaps clear it.
      {0, 40, false, {20, 0}, {20, -20}, 2},
      {0, 40, true, {20, 0}, {20, -20}, kNone},
      {0, 40, false, {20, -20}, {20, -20}, kNone},  // never in a sector: none
      // The eight-way deadzone is clamped to 42: 3 degree sectors, the diagonal still hits.
      {1, 60, true, {0, -20}, {20, -20}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " deadzone " << c.deadzone << " then "
                                      << c.then.x << "," << c.then.y);
    handle_->SetJoystickMode(c.mode);
    handle_->SetDeadzone(c.deadzone);
    handle_->SetClearInGaps(c.clear_in_gaps);
    Grab();
    TiltTo(c.first);
    TiltTo(c.then);
    EXPECT_EQ(handle_->Mode(), c.direction);
    LetGo();
    EXPECT_EQ(handle_->Mode(), kNone);
  }
}

TEST_F(HandleTest, ClearingInAGapIsQuietButDroppingBelowTheThresholdIsAnnounced) {
  handle_->SetDeadzone(40);
  handle_->SetClearInGaps(true);
  Grab();
  TiltTo({20, 0});
  EXPECT_EQ(changes_, 1);
  TiltTo({20, -20});
  EXPECT_EQ(handle_->Mode(), PuzzleItemHandle::kNoDirection);
  EXPECT_EQ(changes_, 1);
  TiltTo({0, -20});
  EXPECT_EQ(handle_->Mode(), 0);
  EXPECT_EQ(changes_, 2);
  TiltTo({0, -5});  // below the threshold of 10
  EXPECT_EQ(handle_->Mode(), PuzzleItemHandle::kNoDirection);
  EXPECT_EQ(changes_, 3);
}

TEST_F(HandleTest, ReleasedItSpringsBackAndLosesItsDirectionWithAnEvent) {
  engine::Transform* transform = handle_->GetTransform();
  Grab();
  TiltTo({-30, 0});
  ASSERT_EQ(handle_->Mode(), 6);
  // Tilted about the rest right axis (world x) by -30 degrees.
  EXPECT_NEAR(Vector3::Angle(transform->Up(), Vector3::Up()), 30.0f, 1e-2f);
  int before = changes_;
  Up();
  Step();
  EXPECT_EQ(handle_->Mode(), 6);  // still beyond the threshold just after letting go
  StepUntil([&] { return handle_->Mode() != 6; }, 2000);
  EXPECT_EQ(handle_->Mode(), PuzzleItemHandle::kNoDirection);
  EXPECT_EQ(changes_, before + 1);
  EXPECT_LT(handle_->GetTiltMagnitude(), 10.0f);
  LetGo();
  EXPECT_NEAR(Vector3::Angle(transform->Up(), Vector3::Up()), 0.0f, 1e-2f);
}

TEST_F(HandleTest, TheTiltIsClampedToMaxTiltAndInvertsReverseTheResponse) {
  handle_->SetMaxTilt(40);
  Grab();
  TiltTo({60, 80});
  EXPECT_NEAR(handle_->GetTiltMagnitude(), 40.0f, 1e-3f);
  EXPECT_NEAR(handle_->GetTiltDirection().x, 0.6f, 1e-4f);
  LetGo();
  handle_->SetInvertX(true);
  handle_->SetInvertY(true);
  Grab();
  TiltTo({20, 0});  // the finger goes right
  EXPECT_EQ(handle_->Mode(), 6);
  TiltTo({0, 20});  // the finger goes down
  EXPECT_EQ(handle_->Mode(), 0);
}

TEST_F(HandleTest, WithAZeroThresholdAnUntiltedHandleHasNoDirectionAndNoNaN) {
  handle_->SetThreshold(0);
  Step(3);
  EXPECT_EQ(handle_->Mode(), PuzzleItemHandle::kNoDirection);
  EXPECT_EQ(changes_, 0);
  Grab();
  TiltTo({0.5f, 0});
  EXPECT_EQ(handle_->Mode(), 2);
  engine::Quaternion pose = handle_->GetTransform()->Rotation();
  EXPECT_TRUE(std::isfinite(pose.x) && std::isfinite(pose.w));
}

TEST_F(HandleTest, SensitivityAndDeadzoneAreKeptInTheirRanges) {
  handle_->SetSensitivity({-5, 5000});
  handle_->SetJoystickMode(PuzzleItemHandle::kFourWay);
  handle_->SetDeadzone(100);
  Grab();
  TiltTo({20, 20});  // 20 degrees at 100 is 200 at 1000, clamped to 75; x does not respond
  EXPECT_NEAR(handle_->GetTilt().y, 75.0f, 1e-2f);
  EXPECT_EQ(handle_->GetTilt().x, 0.0f);
  // Four-way deadzone 87: 3 degree sectors.
  EXPECT_EQ(handle_->Mode(), 4);
}

}  // namespace
}  // namespace cindral
