// Turn counting while a notched slider sits at its solution notch.
#include "game/puzzles/families/RotationTurnTracker.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"

namespace cindral {
namespace {

using engine::LogLevel;

// A notched slider whose notch the test sets directly.
class NotchProbe : public PuzzleItemNotchedSlider {
 public:
  using PuzzleItemNotchedSlider::SetCurrentNotchValue;
  // Naming the base makes the probe known to the type registry as a kind of notched slider.
  static void RegisterType(engine::TypeBuilder<NotchProbe>& t) {
    t.Base<PuzzleItemNotchedSlider>();
  }
};

// Each test starts with an armed tracker that needs two turns, which is 720 degrees. Reset has not
// been called, so the start angle is still 0.
class RotationTurnTrackerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().Register<NotchProbe>("TestNotchProbe");
    MakeScene("Game");
    slider_ = engine::GameObject::Create("Slider")->AddComponent<NotchProbe>();
    slider_->SetSolvedNotch(3);
    Arm(true);
    tracker_.SetSlider(slider_);
    tracker_.SetTurns(2);
  }

  // Notch 3 is the solved one set in SetUp; 4 merely has to differ from it.
  void Arm(bool armed) { slider_->SetCurrentNotchValue(armed ? 3 : 4); }

  NotchProbe* slider_ = nullptr;
  RotationTurnTracker tracker_;
};

TEST_F(RotationTurnTrackerTest, ReachedFollowsTheTurnsMadeEitherWay) {
  struct Step {
    float angle;
    bool reached;
  };
  // The steps run in order on one tracker: the last one turns back from 900 to 700 and checks that
  // Reached is lost again.
  const Step turns[] = {{540, false}, {719.9f, false}, {720, true}, {900, true}, {700, false}};
  for (float sign : {1.0f, -1.0f}) {
    tracker_.Reset(100.0f);
    for (const Step& s : turns) {
      SCOPED_TRACE(::testing::Message() << sign * s.angle);
      // Starting at 100 shows that the difference counts and not the raw angle: for the negative
      // sign, 720 means a total of -620.
      tracker_.Update(100.0f + sign * s.angle);
      EXPECT_EQ(tracker_.Reached(), s.reached);
      EXPECT_FLOAT_EQ(tracker_.Delta(), sign * s.angle);
    }
  }
}

// No movement gives 0 / 360 >= 0, which already holds.
TEST_F(RotationTurnTrackerTest, NoTurnsNeededIsReachedAtTheFirstArmedUpdate) {
  tracker_.SetTurns(0);
  tracker_.Reset(30.0f);
  tracker_.Update(30.0f);
  EXPECT_TRUE(tracker_.Reached());
}

// 800 degrees is about 2.2 turns and reaches. The 2000 that follows arrives while the slider is
// off its notch, so it never enters Delta.
TEST_F(RotationTurnTrackerTest, LeavingTheSolutionNotchClearsReachedAndKeepsDelta) {
  tracker_.Reset(0.0f);
  tracker_.Update(800.0f);
  EXPECT_TRUE(tracker_.Reached());
  Arm(false);
  tracker_.Update(2000.0f);
  EXPECT_FALSE(tracker_.Reached());
  EXPECT_FLOAT_EQ(tracker_.Delta(), 800.0f);
  // Reset leaves Reached alone.
  Arm(true);
  tracker_.Update(800.0f);
  // Reached stays true with a Delta of 0 until the next armed update works it out again.
  tracker_.Reset(800.0f);
  EXPECT_TRUE(tracker_.Reached());
  EXPECT_FLOAT_EQ(tracker_.Delta(), 0.0f);
}

// The rejected NaN leaves the start at 10, so a total of 730 is exactly the two turns needed. Two
// bad values give one log entry, because the tracker reports only once.
TEST_F(RotationTurnTrackerTest, NonFiniteAnglesDoNotStick) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  tracker_.Reset(10.0f);
  tracker_.Reset(nan);
  EXPECT_FLOAT_EQ(tracker_.StartAngle(), 10.0f);
  tracker_.Update(std::numeric_limits<float>::infinity());
  EXPECT_FALSE(tracker_.Reached());
  tracker_.Update(10.0f + 720.0f);
  EXPECT_TRUE(tracker_.Reached());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

// Covers a slider that was never set and one that has been destroyed.
TEST_F(RotationTurnTrackerTest, WithoutASliderItIsNeverArmed) {
  RotationTurnTracker lonely;
  lonely.Update(1000.0f);
  lonely.Update(2000.0f);
  EXPECT_FALSE(lonely.Reached());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  // The tracker's reference yields null once the object is destroyed, but the fixture's raw
  // slider_ pointer dangles from here on and must not be used.
  engine::DestroyImmediate(slider_->GetGameObject());
  tracker_.Update(1000.0f);  // the slider is gone: the same
  EXPECT_FALSE(tracker_.Reached());
}

}  // namespace
}  // namespace cindral
