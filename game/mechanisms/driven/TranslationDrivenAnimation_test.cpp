/*
 * Checks the components driven by a driver's distance: the shared rule on plain positions first,
 * then a legacy clip, a playable and a sound that follow it. The fixture moves the driver by known
 * offsets from its start and steps the scene, and the tests built on it read the result from the
 * driven object. Where no max distance is set, the default of 1 makes the offset's length the
 * normalised value.
 */
#include "game/mechanisms/driven/TranslationDrivenAnimation.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/DrivenTestSupport.h"
#include "game/mechanisms/driven/TranslationDrivenAnimationPlayable.h"
#include "game/mechanisms/driven/TranslationDrivenAudio.h"

namespace cindral {
namespace {

using engine::Vector3;

TEST(TranslationDrivenBase, DistanceOverTheMaximumIsClampedAndUnsigned) {
  struct Case {
    Vector3 driver;
    float max_distance;
    std::optional<float> n;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The driver is measured from the origin: (0, 3, 4) is 5 long, which over 10 gives 0.5. An
  // offset of 0.5 over -1 gives -0.5 and clamps to 0.
  const Case cases[] = {
      {{0.5f, 0, 0}, 1, 0.5f},
      {{3, 0, 0}, 1, 1.0f},
      {{-0.5f, 0, 0}, 1, 0.5f},  // backwards reads the same: a distance
      {{0, 3, 4}, 10, 0.5f},
      {{0.5f, 0, 0}, -1, 0.0f},         // a negative maximum clamps to the start
      {{0.5f, 0, 0}, 0, std::nullopt},  // no maximum: the output keeps its value
      {{0.5f, 0, 0}, inf, std::nullopt},
      {{inf, 0, 0}, 1, 1.0f},
  };
  for (const Case& c : cases) {
    std::optional<float> n =
        TranslationDrivenBase::Normalise(c.driver, Vector3::Zero(), c.max_distance);
    ASSERT_EQ(n.has_value(), c.n.has_value()) << c.driver.x << " " << c.max_distance;
    if (n) {
      EXPECT_FLOAT_EQ(*n, *c.n) << c.driver.x << " " << c.max_distance;
    }
  }
}

class TranslationDrivenAnimationTest : public testing::DrivenTest {
 protected:
  void SetUp() override {
    DrivenTest::SetUp();
    driver_object_ = MakeDriven("Driver");
    // The driver starts about 3.7 from the origin, so a component that measured from there and not
    // from the start position would clamp to 1 and fail.
    driver_object_->GetTransform()->SetPosition({1, 2, 3});
    // Local x goes from 0 to 4 over the 2 seconds, so a pose at normalised time n has x at 4n.
    clip_.SetCurve("", "Transform", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 2, 4));
    object_ = MakeDriven();
  }
  engine::Animation* MakeAnimation() {
    auto* animation = object_->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    animation->SetClip(&clip_);
    animation->AddClip(&clip_);
    return animation;
  }
  // The offset counts from the driver's start, not from where the last call left it, so the cases
  // do not add up.
  void MoveDriver(const Vector3& by) {
    driver_object_->GetTransform()->SetPosition(Vector3(1, 2, 3) + by);
    Step();
  }
  float X() const { return object_->GetTransform()->LocalPosition().x; }

  engine::AnimationClip clip_{"Open", 2.0f};
  engine::GameObject* driver_object_ = nullptr;
  engine::GameObject* object_ = nullptr;
};

TEST_F(TranslationDrivenAnimationTest, TheClipFollowsTheDistanceFromTheDriversStart) {
  auto* driven = object_->AddComponent<TranslationDrivenAnimation>();
  driven->SetAnimation(MakeAnimation());
  driven->SetClipName("Missing");  // names no state: the default clip is used
  driven->SetDriver(driver_object_->GetTransform());
  // Start runs in this step and records the driver's position, so it has to come before the first
  // move.
  Step();
  ASSERT_NE(driven->State(), nullptr);
  struct Case {
    Vector3 by;
    float normalised;
  };
  const Case cases[] = {
      {{0.5f, 0, 0}, 0.5f}, {{3, 0, 0}, 1.0f}, {{-0.5f, 0, 0}, 0.5f}, {{0, 0, 0}, 0.0f}};
  for (const Case& c : cases) {
    MoveDriver(c.by);
    EXPECT_NEAR(driven->State()->NormalizedTime(), c.normalised, 1e-5f) << c.by.x;
    EXPECT_NEAR(X(), 4.0f * c.normalised, 1e-4f) << c.by.x;  // posed at once
  }
}

TEST_F(TranslationDrivenAnimationTest, AReferenceIsReadWhereItStandsEachFrame) {
  engine::GameObject* reference = MakeDriven("Reference");
  reference->GetTransform()->SetPosition({1, 2, 3});
  auto* driven = object_->AddComponent<TranslationDrivenAnimation>();
  driven->SetAnimation(MakeAnimation());
  driven->SetDriver(driver_object_->GetTransform());
  driven->SetReference(reference->GetTransform());
  Step();
  // The driver stays put and only the reference moves. A distance of 0.25 shows that its position
  // is read anew and not taken at start.
  reference->GetTransform()->SetPosition({1, 2.25f, 3});
  Step();
  EXPECT_NEAR(driven->State()->NormalizedTime(), 0.25f, 1e-5f);
}

TEST_F(TranslationDrivenAnimationTest, AZeroMaximumLeavesTheClipWhereItStood) {
  auto* driven = object_->AddComponent<TranslationDrivenAnimation>();
  driven->SetAnimation(MakeAnimation());
  driven->SetDriver(driver_object_->GetTransform());
  driven->SetMaxDistance(0.0f);
  Step();
  // With no normalised value, Update returns before it plays or samples, so x stays at 0 although
  // the driver moves.
  MoveDriver({0.5f, 0, 0});
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FALSE(std::isnan(driven->State()->NormalizedTime()));
}

TEST_F(TranslationDrivenAnimationTest, APlayableHoldsThePartOfTheClipAndPauses) {
  auto* driven = object_->AddComponent<TranslationDrivenAnimationPlayable>();
  driven->SetAnimator(object_->AddComponent<engine::Animator>());
  driven->SetClip(&clip_);
  driven->SetDriver(driver_object_->GetTransform());
  driven->SetMaxDistance(2.0f);
  Step();
  ASSERT_TRUE(driven->Playable().IsValid());
  struct Case {
    Vector3 by;
    double time;
  };
  // Clip length and max distance are both 2, so the time in seconds equals the distance until it
  // clamps: 1 over 2 is half the clip, or 1 second, and 5 stops at 2.
  for (const Case& c : {Case{{0, 1, 0}, 1.0}, Case{{0, -5, 0}, 2.0}, Case{{0, 0.5f, 0}, 0.5}}) {
    MoveDriver(c.by);
    EXPECT_NEAR(driven->Playable().GetTime(), c.time, 1e-5) << c.by.y;
    EXPECT_EQ(driven->Playable().GetPlayState(), engine::PlayState::Paused);
  }
  driven->SetClip(nullptr);  // a missing clip skips the update
  MoveDriver({0, 1, 0});
  // Still the time of the last case.
  EXPECT_NEAR(driven->Playable().GetTime(), 0.5, 1e-5);
}

TEST_F(TranslationDrivenAnimationTest, AudioLoopsAtTheCurvesVolumeAndFallsSilentWhenDisabled) {
  engine::AudioClip clip("Hum", 1.0f);
  auto* source = object_->AddComponent<engine::AudioSource>();
  source->SetClip(&clip);
  auto* driven = object_->AddComponent<TranslationDrivenAudio>();
  driven->SetSource(source);
  driven->SetDriver(driver_object_->GetTransform());
  Step();
  EXPECT_TRUE(source->Loop());
  struct Case {
    float by, volume;
  };
  // The default curve eases in and out: 3n^2 - 2n^3.
  for (const Case& c : {Case{0.5f, 0.5f}, Case{0.25f, 0.15625f}, Case{2.0f, 1.0f}}) {
    // At 0.25 the curve gives 0.1875 - 0.03125 = 0.15625.
    MoveDriver({0, 0, c.by});
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Volume(), c.volume, 1e-4f) << c.by;
  }
  driven->SetEnabled(false);
  // No step in between: the volume drops in OnDisable itself, as the component is switched off.
  EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
}

}  // namespace
}  // namespace cindral
