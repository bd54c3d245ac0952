// The clock's hands and its ticks on a clock the test sets, stepped frame by frame.
#include "game/mechanisms/scene/RealTimeClock.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::DateTime;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Makes clocks in one scene per test and collects their ticks in ticks_, which the tests read by
// index and clear between cases.
class RealTimeClockTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
  }
  void TearDown() override {
    // The test clock is static, so a time set by one test would otherwise carry over into the
    // next.
    DateTime::SetClockForTesting(std::nullopt);
    EngineTest::TearDown();
  }

  // A clock with the hands asked for, its ticks recorded; it updates on the next frame.
  RealTimeClock* MakeClock(bool all_hands) {
    if (scene_ == nullptr) scene_ = MakeScene();
    // A test may make several clocks; the earlier one is disabled so that only the newest adds to
    // ticks_.
    if (clock_ != nullptr) clock_->SetEnabled(false);
    GameObject* object = GameObject::CreateIn(scene_, "Clock");
    for (const char* name : {"Second", "Minute", "Hour"})
      hands_.push_back(GameObject::Create(name, object->GetTransform())->GetTransform());
    clock_ = object->AddComponent<RealTimeClock>();
    if (all_hands) {
      clock_->SetHands(hands_[0], hands_[1], hands_[2]);
    } else {
      clock_->SetHands(nullptr, nullptr, hands_[2]);
    }
    clock_->Ticked.Add([this](engine::Object*, const DateTime& now) { ticks_.push_back(now); });
    return clock_;
  }

  // The hand's turn about its up axis, 0..360.
  float AngleOf(int hand) const {
    Vector3 forward = hands_[hand]->LocalRotation() * Vector3::Forward();
    // The signed angle runs from -180 to 180, so a hand at 307.5 first reads as -52.5 and is
    // shifted by a full turn.
    float a = Vector3::SignedAngle(Vector3::Forward(), forward, Vector3::Up());
    return a < 0.0f ? a + 360.0f : a;
  }

  engine::Scene* scene_ = nullptr;
  RealTimeClock* clock_ = nullptr;
  std::vector<engine::Transform*> hands_;
  std::vector<DateTime> ticks_;
};

TEST_F(RealTimeClockTest, TheHandsShowTheTimeAndTheNextUpdateFallsOnAWholeSecond) {
  struct Case {
    int millisecond;
    float timer;
    int next_second;
  };
  // From 700 ms the wait is 1.3 s, so second 31 is passed over and the next tick shows 32; from
  // 200 ms it is 0.8 s and lands on 31.
  for (const Case& c : {Case{700, 1.3f, 32}, Case{200, 0.8f, 31}}) {
    SCOPED_TRACE(c.millisecond);
    ticks_.clear();
    // AngleOf counts from the front of the list, so the previous case's hands must go before
    // MakeClock appends new ones.
    hands_.clear();
    MakeClock(true);
    Step();  // its first frame updates at once
    ASSERT_EQ(ticks_.size(), 1u);
    // Dropping the first frame's tick makes the direct UpdateHands call tick 0 and the scheduled
    // update tick 1.
    ticks_.clear();
    DateTime::SetClockForTesting(DateTime(2026, 12, 28, 10, 15, 30, c.millisecond));
    clock_->UpdateHands();
    ASSERT_EQ(ticks_.size(), 1u);
    EXPECT_NEAR(clock_->Timer(), c.timer, 1e-4f);
    // For 10:15:30 the angles are 30 * 6 = 180, 15.5 * 6 = 93 and 10.25 * 30 = 307.5.
    EXPECT_NEAR(AngleOf(0), 180.0f, 1e-3f);
    EXPECT_NEAR(AngleOf(1), 93.0f, 1e-3f);
    EXPECT_NEAR(AngleOf(2), 307.5f, 1e-3f);
    EXPECT_TRUE(StepUntil([&] { return ticks_.size() == 2; }, 120));
    EXPECT_EQ(ticks_[1].Second(), c.next_second);
    EXPECT_LT(ticks_[1].Millisecond(), 50);
    EXPECT_NEAR(AngleOf(0), c.next_second * 6.0f, 1e-3f);
  }
}

TEST_F(RealTimeClockTest, AfternoonHoursTurnPastTwelveToTheSamePlace) {
  // 22.25 hours * 30 = 667.5 degrees, which is one full turn plus 307.5.
  DateTime::SetClockForTesting(DateTime(2026, 12, 28, 22, 15, 30, 0));
  MakeClock(true);
  Step();
  EXPECT_NEAR(AngleOf(2), 307.5f, 1e-2f);
}

TEST_F(RealTimeClockTest, AClockWithOnlyAnHourHandStillTicksAboutEverySecond) {
  // Half a second past, the first wait is either about 0.5 s or, if slightly less remains, about
  // 1.5 s, so five seconds hold six or five ticks.
  DateTime::SetClockForTesting(DateTime(2026, 12, 28, 9, 0, 0, 500));
  MakeClock(false);
  Step(60 * 5);
  EXPECT_GE(ticks_.size(), 5u);
  EXPECT_LE(ticks_.size(), 6u);
  EXPECT_NEAR(AngleOf(2), 270.0f, 1e-2f);
  EXPECT_NEAR(AngleOf(0), 0.0f, 1e-3f);  // no second hand: untouched
}

}  // namespace
}  // namespace cindral
