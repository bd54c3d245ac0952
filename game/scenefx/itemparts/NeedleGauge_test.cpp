// The needle gauge: easing to the target and sleeping there, the click on a non-zero target,
// the way back to zero, and a target that is not a number.
#include "game/scenefx/itemparts/NeedleGauge.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameUtils.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// A dial with a child needle that sweeps 0 to 100 degrees, so a reading of 0.7 is expected as 70
// degrees.
class NeedleGaugeTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    GameObject* dial = GameObject::CreateIn(scene_, "Dial");
    needle_ = GameObject::Create("Needle", dial->GetTransform())->GetTransform();
    gauge_ = dial->AddComponent<NeedleGauge>();
    gauge_->SetNeedle(needle_);
    gauge_->SetAngles(0.0f, 100.0f);
    gauge_->SetClip(&tick_);
    Step();
  }

  // Clicks are recognised by the clip's address and counted only while their source is still
  // playing.
  int Ticks() const {
    int n = 0;
    for (engine::AudioSource* source : GameUtils::Sources3D())
      if (source->Clip() == &tick_ && source->IsPlaying()) ++n;
    return n;
  }
  // Measured from the identity rotation, so it matches the gauge's own turn only because the
  // needle's rest pose is unrotated.
  float NeedleAngle() const {
    return engine::Quaternion::Angle(engine::Quaternion::Identity(), needle_->LocalRotation());
  }

  engine::AudioClip tick_{"Tick", 10.0f};
  engine::Scene* scene_ = nullptr;
  engine::Transform* needle_ = nullptr;
  NeedleGauge* gauge_ = nullptr;
};

TEST_F(NeedleGaugeTest, ItEasesToItsTargetClicksOnceAndSleepsThere) {
  EXPECT_FALSE(gauge_->Enabled());
  gauge_->SetTarget(0.7f);
  EXPECT_TRUE(gauge_->Enabled());
  EXPECT_EQ(Ticks(), 1);
  // The gap shrinks by a share each frame. From 0.7 down to 0.001 at the default rate of 2 takes
  // about 3.3 seconds in small steps; 600 steps is the limit, and a needle still moving ends the
  // test here.
  ASSERT_TRUE(StepUntil([&] { return !gauge_->Enabled(); }, 600));
  // Exact equality holds because Update copies the target into the value on arrival rather than
  // stopping somewhere within kArrived of it.
  EXPECT_EQ(gauge_->Value(), 0.7f);
  EXPECT_NEAR(NeedleAngle(), 70.0f, 0.01f);
}

TEST_F(NeedleGaugeTest, AZeroTargetIsSilentButBringsTheNeedleBack) {
  gauge_->SetTarget(0.35f);
  ASSERT_TRUE(StepUntil([&] { return !gauge_->Enabled(); }, 600));
  gauge_->SetTarget(0.0f);
  // The one click still belongs to the 0.35 target; going to 0 has added none.
  EXPECT_EQ(Ticks(), 1);
  ASSERT_TRUE(StepUntil([&] { return !gauge_->Enabled(); }, 600));
  EXPECT_NEAR(NeedleAngle(), 0.0f, 0.01f);
  // Already at 0: nothing to do.
  gauge_->SetTarget(0.0f);
  EXPECT_FALSE(gauge_->Enabled());
}

// The refusal comes before the target is stored or the gauge switched on, so the target keeps its
// initial 0 and the component stays asleep.
TEST_F(NeedleGaugeTest, ATargetThatIsNotANumberIsRefused) {
  gauge_->SetTarget(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(gauge_->Target(), 0.0f);
  EXPECT_FALSE(gauge_->Enabled());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "not a number"));
}

}  // namespace
}  // namespace cindral
