// The alternator sends its motion to A one interval after start, then to B, and so on.
#include "game/scenefx/motion/MotionAlternator.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Puts the alternator and its motion on separate objects, with an interval of 0.5 s that is
// exactly two of the 0.25 s frames used below.
class MotionAlternatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    motion_ = engine::GameObject::Create("Lamp")->AddComponent<ThreeStateMotion>();
    motion_->SetScale(1.0f);
    motion_->SetSpeed(0.1f);  // still moving when the next switch comes
    alternator_ = engine::GameObject::Create("Timer")->AddComponent<MotionAlternator>();
    alternator_->SetMotion(motion_);
    alternator_->SetInterval(0.5f);
  }

  ThreeStateMotion* motion_ = nullptr;
  MotionAlternator* alternator_ = nullptr;
};

TEST_F(MotionAlternatorTest, SwitchesEveryIntervalStartingWithA) {
  const int kIdle = ThreeStateMotion::kIdle;
  const int kToA = ThreeStateMotion::kToA;
  const int kToB = ThreeStateMotion::kToB;
  // The first frame brings the clock to 0.25, so nothing happens; the second reaches 0.5 and sends
  // the motion to A, the fourth to B, the sixth to A again.
  const int expected[] = {kIdle, kToA, kToA, kToB, kToB, kToA};  // frames of 0.25 s
  for (int mode : expected) {
    Step(1, 0.25f);
    EXPECT_EQ(motion_->Mode(), mode);
  }
  // With time scaled to zero the clock gains nothing, so frames that would otherwise hold four
  // intervals cause no switch. The motion keeps heading for A and B stays next.
  engine::Time::SetTimeScale(0.0f);
  Step(8, 0.25f);
  EXPECT_EQ(motion_->Mode(), kToA);
  EXPECT_FALSE(alternator_->NextIsA());
}

TEST_F(MotionAlternatorTest, WithoutAMotionItIsLoggedOnceAndKeepsTime) {
  alternator_->SetMotion(nullptr);
  // Eight frames make 2 s, or four intervals that each find no motion, yet one error is expected.
  Step(8, 0.25f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
