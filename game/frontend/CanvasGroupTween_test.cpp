/*
 * Drives the tween with hand-set panel alphas and reads the two backdrops after each frame. One
 * panel is in each list and a third is in neither, which covers both families and the fallback
 * path. The followed panel need not be the one passed to SetTarget: for the unlisted panel it is
 * the fallback.
 */
#include "game/frontend/CanvasGroupTween.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class CanvasGroupTweenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    panel_a_ = Group("PanelA");
    panel_b_ = Group("PanelB");
    unlisted_ = Group("Unlisted");
    backdrop_a_ = Group("BackdropA");
    backdrop_b_ = Group("BackdropB");
    auto* object = engine::GameObject::Create("Fader");
    // Kept inactive until the lists and backdrops are set, because OnEnable logs an error for a
    // missing backdrop.
    object->SetActive(false);
    tween_ = object->AddComponent<CanvasGroupTween>();
    tween_->SetLists({panel_a_}, {panel_b_});
    tween_->SetBackdrops(backdrop_a_, backdrop_b_);
    object->SetActive(true);
  }

  static engine::CanvasGroup* Group(const char* name) {
    return engine::GameObject::Create(name)->AddComponent<engine::CanvasGroup>();
  }

  // Steps one frame with the followed panel at the given alpha; returns {backdrop A, B}.
  std::pair<float, float> Frame(engine::CanvasGroup* panel, float alpha) {
    // Set before the step, so that this frame's Update already reads it.
    panel->SetAlpha(alpha);
    Step();
    return {backdrop_a_->Alpha(), backdrop_b_->Alpha()};
  }

  engine::CanvasGroup* panel_a_ = nullptr;
  engine::CanvasGroup* panel_b_ = nullptr;
  engine::CanvasGroup* unlisted_ = nullptr;
  engine::CanvasGroup* backdrop_a_ = nullptr;
  engine::CanvasGroup* backdrop_b_ = nullptr;
  CanvasGroupTween* tween_ = nullptr;
};

TEST_F(CanvasGroupTweenTest, ChangingFamilyCrossFadesWhenTheNewBackdropIsFull) {
  // The jump changes only the weights; the backdrops show them after the next frame.
  tween_->SetTarget(panel_a_, nullptr, false);
  EXPECT_TRUE(tween_->IsTracking());
  Frame(panel_a_, 1.0f);
  EXPECT_EQ(backdrop_a_->Alpha(), 1.0f);
  EXPECT_EQ(backdrop_b_->Alpha(), 0.0f);
  tween_->SetTarget(panel_b_, panel_a_, true);
  struct Case {
    float panel_alpha, a, b;
  };
  // The master is already 1, so only the weights matter. The dip to 0.25 leaves B at 0.5, A goes
  // from 1 to 0 in the frame where B is full, and the later 0.2 changes nothing.
  const Case cases[] = {{0.0f, 1.0f, 0.0f}, {0.5f, 1.0f, 0.5f}, {0.25f, 1.0f, 0.5f},
                        {1.0f, 0.0f, 1.0f}, {0.2f, 0.0f, 1.0f}};
  for (const Case& c : cases) {
    auto [a, b] = Frame(panel_b_, c.panel_alpha);
    EXPECT_FLOAT_EQ(a, c.a) << c.panel_alpha;
    EXPECT_FLOAT_EQ(b, c.b) << c.panel_alpha;
  }
}

TEST_F(CanvasGroupTweenTest, AnUnlistedPanelPullsTheBackdropsDownWithThePanelBeingLeft) {
  tween_->SetTarget(panel_a_, nullptr, false);
  Frame(panel_a_, 1.0f);
  tween_->SetTarget(unlisted_, panel_a_, true);
  EXPECT_FALSE(tween_->IsTracking());
  // The rises to 0.8 and 0.6 must not lift the backdrop, so the expected values are 0.75, 0.75,
  // 0.3, 0.3 and 0.
  const float leaving[] = {0.75f, 0.8f, 0.3f, 0.6f, 0.0f};
  float lowest = 1.0f;
  for (float alpha : leaving) {
    lowest = std::min(lowest, alpha);
    auto [a, b] = Frame(panel_a_, alpha);
    EXPECT_FLOAT_EQ(a, lowest) << alpha;
    EXPECT_EQ(b, 0.0f);
  }
  // The unlisted panel's own alpha has no effect, since the fallback is what is followed.
  unlisted_->SetAlpha(1.0f);
  Frame(panel_a_, 0.0f);
  EXPECT_EQ(backdrop_a_->Alpha(), 0.0f);
}

TEST_F(CanvasGroupTweenTest, TheSoloFadeOutRunsItsTimeWhateverTheTargetDoes) {
  tween_->SetTarget(panel_a_, nullptr, false);
  Frame(panel_a_, 1.0f);
  tween_->SetAlphaImmediate(2.0f);
  // Remaining time over total: 1.5 / 2, then 0.5 / 2, then a step longer than what is left,
  // clamped to 0. Panel A stays opaque throughout, so a hidden backdrop A shows that the target is
  // being ignored.
  Step(1, 0.5f);
  EXPECT_FLOAT_EQ(backdrop_b_->Alpha(), 0.75f);
  EXPECT_EQ(backdrop_a_->Alpha(), 0.0f);
  Step(1, 1.0f);
  EXPECT_FLOAT_EQ(backdrop_b_->Alpha(), 0.25f);
  Step(1, 1.0f);
  EXPECT_EQ(backdrop_b_->Alpha(), 0.0f);
  EXPECT_EQ(backdrop_a_->Alpha(), 0.0f);
  Frame(panel_a_, 1.0f);  // following the target again
  EXPECT_EQ(backdrop_a_->Alpha(), 1.0f);
}

TEST_F(CanvasGroupTweenTest, NoGroupIsIgnoredAndAnUnlistedJumpHidesBothBackdrops) {
  tween_->SetTarget(panel_b_, nullptr, false);
  // Were this call not ignored, the tween would stop tracking panel B.
  tween_->SetTarget(nullptr, panel_a_, false);
  EXPECT_TRUE(tween_->IsTracking());
  tween_->SetTarget(unlisted_, nullptr, false);
  EXPECT_FALSE(tween_->IsTracking());
  // Enabling again runs OnEnable, which zeroes the weights of an unlisted target and shows them
  // without waiting for a frame.
  tween_->SetEnabled(false);
  tween_->SetEnabled(true);
  EXPECT_EQ(backdrop_a_->Alpha(), 0.0f);
  EXPECT_EQ(backdrop_b_->Alpha(), 0.0f);
  Step();  // nothing followed: nothing to do
  EXPECT_EQ(backdrop_b_->Alpha(), 0.0f);
}

}  // namespace
}  // namespace cindral
