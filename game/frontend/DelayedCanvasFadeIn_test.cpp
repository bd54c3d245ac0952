/*
 * Drives the fade with frames of chosen length and reads the alpha back from a canvas group on a
 * child object. No group is handed over, so each test also relies on Start's search of the
 * children.
 */
#include "game/frontend/DelayedCanvasFadeIn.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class DelayedCanvasFadeInTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    panel_ = engine::GameObject::Create("Panel");
    group_ = engine::GameObject::Create("Content", panel_->GetTransform())
                 ->AddComponent<engine::CanvasGroup>();
  }

  DelayedCanvasFadeIn* AddFade(float delay) {
    auto* fade = panel_->AddComponent<DelayedCanvasFadeIn>();
    // Set after Awake has copied the default delay, so SetDelay has to change the running delay as
    // well.
    fade->SetDelay(delay);
    return fade;
  }

  engine::GameObject* panel_ = nullptr;
  engine::CanvasGroup* group_ = nullptr;
};

TEST_F(DelayedCanvasFadeInTest, WaitsItsDelayThenFadesOnRealTimeWhilePaused) {
  AddFade(0.5f);
  engine::Time::SetTimeScale(0.0f);
  struct Case {
    float dt, alpha;
  };
  // The group is found in the children at start; a 3 s frame counts as 1 s.
  const Case cases[] = {{0.1f, 0.0f}, {0.3f, 0.0f}, {0.2f, 0.4f}, {0.2f, 0.8f}, {3.0f, 1.0f}};
  // The first two frames leave 0.1 s of the 0.5 s delay; the third ends it and adds 0.2 / 0.5 =
  // 0.4.
  for (const Case& c : cases) {
    Step(1, c.dt);
    EXPECT_NEAR(group_->Alpha(), c.alpha, 1e-4f) << c.dt;
  }
}

TEST_F(DelayedCanvasFadeInTest, NoDelayStartsOnTheFirstFrameAndEnablingAgainRestarts) {
  auto* fade = AddFade(0.0f);
  Step(1, 0.1f);  // hidden at start, then already fading in the same frame
  EXPECT_NEAR(group_->Alpha(), 0.2f, 1e-4f);
  Step(1, 1.0f);
  EXPECT_EQ(fade->Progress(), 1.0f);
  fade->SetEnabled(false);
  fade->SetEnabled(true);
  // Checked before any step: enabling alone must hide the group, without waiting for an Update.
  EXPECT_EQ(group_->Alpha(), 0.0f);
  EXPECT_EQ(fade->Progress(), 0.0f);
  Step(1, 0.25f);
  EXPECT_NEAR(group_->Alpha(), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace cindral
