#include "game/core/FadeManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;

constexpr float kDt = 0.25f;  // exact in binary, so the steps land on the fractions below

class FadeManagerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    fade_ = FadeManager::EnsureInstance();
  }

  FadeManager::FadeCallback Count(int& calls) {
    return [&calls] { ++calls; };
  }

  // A stand-in for a cover material: any object will do.
  engine::GameObject* Material() { return engine::GameObject::Create("CoverMaterial"); }

  FadeManager* fade_ = nullptr;
};

TEST_F(FadeManagerTest, WakesClearAndDisabledOnATopOverlayCanvas) {
  ASSERT_NE(fade_, nullptr);
  EXPECT_EQ(FadeManager::EnsureInstance(), fade_);
  EXPECT_EQ(FadeManager::Instance(), fade_);
  EXPECT_TRUE(fade_->IsClear());
  EXPECT_FALSE(fade_->Enabled());
  EXPECT_EQ(fade_->CurrentColour(), Color::Black());
  EXPECT_EQ(fade_->CoverAlpha(), 0.0f);
  ASSERT_NE(fade_->CoverCanvas(), nullptr);
  EXPECT_EQ(fade_->CoverCanvas()->RenderMode(), engine::RenderMode::kScreenSpaceOverlay);
  EXPECT_EQ(fade_->CoverCanvas()->SortingOrder(), 100);
  // It survives scene loads.
  EXPECT_EQ(fade_->GetGameObject()->GetScene(), engine::SceneManager::System()->PersistentScene());
}

// One fade, step by step: the amount after each step of kDt, and the step on which the fade
// ends (on the target exactly, callback once).
struct TimelineCase {
  std::string name;
  float time;
  std::vector<float> amounts;  // after each step
  int end_step;                // 1-based
  friend void PrintTo(const TimelineCase& c, std::ostream* os) { *os << c.name; }
};

class FadeOutTimelineTest : public FadeManagerTest,
                            public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(FadeOutTimelineTest, RisesOverTheTimeLessOneStepAndEndsOnTheTarget) {
  const TimelineCase& c = GetParam();
  int calls = 0;
  fade_->FadeOut(Count(calls), false, Color::Red(), c.time);
  EXPECT_TRUE(fade_->IsFadingOut());
  EXPECT_TRUE(fade_->Enabled());
  for (size_t i = 0; i < c.amounts.size(); ++i) {
    Step(1, kDt);
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(std::isfinite(fade_->Amount()));
    EXPECT_NEAR(fade_->Amount(), c.amounts[i], 1e-5f);
    bool ended = static_cast<int>(i) + 1 >= c.end_step;
    EXPECT_EQ(fade_->IsCovered(), ended);
    EXPECT_EQ(calls, ended ? 1 : 0);
  }
  EXPECT_EQ(fade_->Amount(), 1.0f);
  EXPECT_EQ(fade_->CurrentColour(), Color::Red());
  EXPECT_TRUE(fade_->Enabled());  // covered stays enabled
}

INSTANTIATE_TEST_SUITE_P(
    Fades, FadeOutTimelineTest,
    // Each step takes its share of the time left after it: a fade of T is full after T - kDt.
    ::testing::Values(TimelineCase{"OneSecond", 1.0f, {1 / 3.0f, 2 / 3.0f, 1.0f, 1.0f}, 3},
                      TimelineCase{"HalfASecond", 0.5f, {1.0f, 1.0f}, 1},
                      // The step leaves a tenth of a second, which it would overshoot.
                      TimelineCase{"LastStepLongerThanTheRest", 1.1f,
                                   {0.25f / 0.85f, 0.5f / 0.85f, 0.75f / 0.85f, 1.0f, 1.0f}, 4},
                      // The step meets a remaining time of exactly 0 (once a NaN).
                      TimelineCase{"EndsExactlyOnAStep", 0.25f, {1.0f, 1.0f}, 1},
                      // The step is longer than the whole fade.
                      TimelineCase{"ShorterThanAStep", 0.1f, {1.0f, 1.0f}, 1},
                      TimelineCase{"NegativeTime", -1.0f, {1.0f}, 1}),
    [](const auto& info) { return info.param.name; });

class FadeInTimelineTest : public FadeManagerTest,
                           public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(FadeInTimelineTest, FallsLinearlyAndEndsClear) {
  const TimelineCase& c = GetParam();
  int calls = 0;
  fade_->SetCovered(Color::Black());
  fade_->FadeIn(Count(calls), false, nullptr, c.time);
  for (size_t i = 0; i < c.amounts.size(); ++i) {
    Step(1, kDt);
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(std::isfinite(fade_->Amount()));
    EXPECT_NEAR(fade_->Amount(), c.amounts[i], 1e-5f);
    bool ended = static_cast<int>(i) + 1 >= c.end_step;
    EXPECT_EQ(fade_->IsClear(), ended);
    EXPECT_EQ(fade_->Enabled(), !ended);
    EXPECT_EQ(calls, ended ? 1 : 0);
  }
  EXPECT_EQ(fade_->Amount(), 0.0f);
  EXPECT_EQ(fade_->CoverAlpha(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Fades, FadeInTimelineTest,
    ::testing::Values(TimelineCase{"OneSecond", 1.0f, {0.75f, 0.5f, 0.25f, 0.0f, 0.0f}, 4},
                      TimelineCase{"EndsExactlyOnAStep", 0.25f, {0.0f}, 1},
                      // Time 0 ends at the next update, without dividing by it.
                      TimelineCase{"ZeroTime", 0.0f, {0.0f}, 1}),
    [](const auto& info) { return info.param.name; });

TEST_F(FadeManagerTest, AFadeOutFromAPartlyCoveredScreenBlendsTheColour) {
  fade_->FadeOut(nullptr, false, Color::White(), 1.0f);
  Step(2, kDt);
  EXPECT_EQ(fade_->CurrentColour(), Color::White());  // from clear only the amount rises
  fade_->FadeOut(nullptr, false, Color::Red(), 1.0f);
  Step(1, kDt);
  EXPECT_NEAR(fade_->Amount(), 7 / 9.0f, 1e-5f);
  EXPECT_NEAR(fade_->CurrentColour().g, 2 / 3.0f, 1e-5f);
  Step(2, kDt);
  EXPECT_TRUE(fade_->IsCovered());
  EXPECT_EQ(fade_->CurrentColour(), Color::Red());
}

// Already covered, the amount is full at the first update; the colour has moved only that
// step's share towards the new one.
TEST_F(FadeManagerTest, AFadeOutFromACoveredScreenEndsAtOnceWithTheColourPartlyBlended) {
  int calls = 0;
  fade_->SetCovered(Color::Black());
  fade_->FadeOut(Count(calls), false, Color::Red(), 1.0f);
  Step(1, kDt);
  EXPECT_TRUE(fade_->IsCovered());
  EXPECT_EQ(calls, 1);
  EXPECT_NEAR(fade_->CurrentColour().r, 1 / 3.0f, 1e-5f);
  EXPECT_EQ(fade_->CurrentColour().a, 1.0f);
}

TEST_F(FadeManagerTest, ATimeOfZeroCoversAtOnceAndRunsTheCallbackBeforeReturning) {
  int calls = 0;
  fade_->FadeOut(Count(calls), false, Color::Red(), 0.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(fade_->IsCovered());
  EXPECT_EQ(fade_->Amount(), 1.0f);
  EXPECT_EQ(fade_->CurrentColour(), Color::Red());
  EXPECT_FALSE(fade_->HasCallback());
}

TEST_F(FadeManagerTest, ACallbackLeftWaitingRunsAtTheNextFadesEnd) {
  int first = 0;
  fade_->FadeOut(Count(first), false, Color::Black(), 1.0f);
  fade_->FadeOut(nullptr, false, Color::Black(), 0.0f);
  EXPECT_EQ(first, 1);

  int second = 0;
  int third = 0;
  fade_->FadeIn(Count(second), false, nullptr, 1.0f);
  fade_->FadeIn(Count(third), false, nullptr, 1.0f);  // replaces it
  Step(5, kDt);
  EXPECT_EQ(second, 0);
  EXPECT_EQ(third, 1);
}

TEST_F(FadeManagerTest, StartingFromTheEndStateEndsAtTheFirstUpdate) {
  int calls = 0;
  fade_->FadeIn(Count(calls), false, nullptr, 10.0f);  // already clear
  Step(1, kDt);
  EXPECT_TRUE(fade_->IsClear());
  EXPECT_EQ(calls, 1);
  fade_->SetCovered(Color::Black());
  fade_->FadeOut(Count(calls), false, Color::Black(), 10.0f);  // already covered
  Step(1, kDt);
  EXPECT_TRUE(fade_->IsCovered());
  EXPECT_EQ(calls, 2);
}

TEST_F(FadeManagerTest, ThePauseDoesNotStopAFade) {
  int calls = 0;
  fade_->FadeOut(Count(calls), false, Color::Black(), 1.0f);
  engine::Time::SetTimeScale(0.0f);
  Step(2, kDt);
  EXPECT_EQ(engine::Time::DeltaTime(), 0.0f);
  EXPECT_NEAR(fade_->Amount(), 2 / 3.0f, 1e-5f);
  Step(1, kDt);
  EXPECT_TRUE(fade_->IsCovered());
  EXPECT_EQ(calls, 1);
}

TEST_F(FadeManagerTest, TheListenerFadesWithTheCoverAndComesBack) {
  engine::AudioListener::SetVolume(0.8f);
  fade_->FadeOut(nullptr, true, Color::Black(), 1.0f);
  Step(2, kDt);
  EXPECT_NEAR(engine::AudioListener::Volume(), 0.8f / 3, 1e-5f);
  Step(1, kDt);
  EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
  fade_->FadeIn(nullptr, true, nullptr, 1.0f);
  Step(1, kDt);
  EXPECT_NEAR(engine::AudioListener::Volume(), 0.2f, 1e-5f);
  Step(3, kDt);
  EXPECT_TRUE(fade_->IsClear());
  EXPECT_EQ(engine::AudioListener::Volume(), 0.8f);
  EXPECT_FALSE(fade_->IsListenerLowered());
}

// A second listener fade-out while the first still holds the volume down must not save the
// lowered volume, or the sound would stay low (or muted) for good.
TEST_F(FadeManagerTest, ARepeatedListenerFadeOutKeepsTheVolumeSavedFirst) {
  engine::AudioListener::SetVolume(0.8f);
  fade_->FadeOut(nullptr, true, Color::Black(), 1.0f);
  Step(2, kDt);
  fade_->FadeOut(nullptr, true, Color::Black(), 1.0f);  // half way down
  Step(4, kDt);
  fade_->FadeOut(nullptr, true, Color::Black(), 0.0f);  // muted and covered
  EXPECT_EQ(fade_->SavedListenerVolume(), 0.8f);
  fade_->FadeIn(nullptr, true, nullptr, 1.0f);
  Step(4, kDt);
  EXPECT_EQ(engine::AudioListener::Volume(), 0.8f);

  // Once back, the next listener fade saves the volume of that moment.
  engine::AudioListener::SetVolume(0.5f);
  fade_->FadeOut(nullptr, true, Color::Black(), 1.0f);
  EXPECT_EQ(fade_->SavedListenerVolume(), 0.5f);
}

TEST_F(FadeManagerTest, AFlashGoesOutAndBackInAndReplacesAWaitingCallback) {
  int calls = 0;
  fade_->FadeOut(Count(calls), false, Color::Black(), 1.0f);
  fade_->Flash(Color::White(), 1.0f);
  Step(2, kDt);
  EXPECT_TRUE(fade_->IsFadingIn());
  EXPECT_EQ(fade_->CurrentColour(), Color::White());
  Step(2, kDt);
  EXPECT_TRUE(fade_->IsClear());
  EXPECT_EQ(calls, 0);
}

TEST_F(FadeManagerTest, TheCoverAlphaEasesInPlainModeAndIsOnOrOffWithAMaterial) {
  fade_->FadeOut(nullptr, false, Color::Black(), 1.0f);
  Step(1, kDt);
  EXPECT_NEAR(fade_->CoverAlpha(), 3 / 9.0f - 2 / 27.0f, 1e-6f);
  EXPECT_EQ(fade_->ImageColour(), Color::Black());

  engine::GameObject* material = Material();
  fade_->FadeOut(nullptr, false, material, Color::Red(), 1.0f);
  EXPECT_TRUE(fade_->IsMaterialMode());
  EXPECT_EQ(fade_->CoverMaterial(), material);
  Step(1, kDt);
  EXPECT_EQ(fade_->CoverAlpha(), 1.0f);
  EXPECT_NEAR(fade_->MaterialColour().a, fade_->Amount(), 1e-6f);
  fade_->FadeIn(nullptr, false, material, 0.0f);
  Step(1, kDt);
  EXPECT_EQ(fade_->CoverAlpha(), 0.0f);

  fade_->SetCovered(Color::Black());  // drops the material
  EXPECT_FALSE(fade_->IsMaterialMode());
  EXPECT_EQ(fade_->CoverMaterial(), nullptr);
}

TEST_F(FadeManagerTest, SetCoverColourChangesOnlyTheLook) {
  fade_->SetCoverColour(nullptr, Color(1.0f, 0.5f, 0.0f, 0.1f), 0.4f);
  EXPECT_TRUE(fade_->IsClear());
  EXPECT_FALSE(fade_->Enabled());
  EXPECT_EQ(fade_->ImageColour(), Color(1.0f, 0.5f, 0.0f, 1.0f));
  EXPECT_EQ(fade_->CoverAlpha(), 0.4f);

  engine::GameObject* material = Material();
  fade_->SetCoverColour(material, Color::Red(), 0.3f);
  EXPECT_TRUE(fade_->IsMaterialMode());
  EXPECT_EQ(fade_->CoverAlpha(), 1.0f);
  EXPECT_EQ(fade_->MaterialColour(), Color(1.0f, 0.0f, 0.0f, 0.3f));
  fade_->SetCoverColour(material, Color::Red(), 0.0f);
  EXPECT_EQ(fade_->CoverAlpha(), 0.0f);
  EXPECT_TRUE(fade_->IsClear());
  EXPECT_FALSE(fade_->Enabled());
}

TEST_F(FadeManagerTest, ACallbackMayStartTheNextFade) {
  fade_->FadeOut([this] { fade_->FadeIn(1.0f); }, false, Color::Black(), 0.5f);
  Step(2, kDt);
  EXPECT_TRUE(fade_->IsFadingIn());
  Step(4, kDt);
  EXPECT_TRUE(fade_->IsClear());
}

}  // namespace
}  // namespace cindral
