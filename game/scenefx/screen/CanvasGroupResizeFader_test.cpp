// A text panel that unfolds on each enable: transparent and flat, then shown and growing at
// 75 units a second of real time up to its authored height.
#include "game/scenefx/screen/CanvasGroupResizeFader.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace cindral {
namespace {

class CanvasGroupResizeFaderTest : public engine::testing::EngineTest {};

TEST_F(CanvasGroupResizeFaderTest, GrowsBackOnRealTimeAndToleratesMissingParts) {
  MakeScene();
  engine::GameObject* panel = engine::GameObject::Create("Note");
  auto* rect = panel->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({200, 30});
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  engine::GameObject::Create("Label", rect)->AddComponent<engine::Text>();
  auto* fader = panel->AddComponent<CanvasGroupResizeFader>();
  EXPECT_FLOAT_EQ(fader->FullHeight(), 30.0f);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 0.0f);
  engine::Time::SetTimeScale(0.0f);  // paused: it still grows
  Step(12);
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_NEAR(rect->SizeDelta().y, 15.0f, 1e-3f);
  Step(60);
  EXPECT_FLOAT_EQ(rect->SizeDelta().y, 30.0f);
  EXPECT_FLOAT_EQ(rect->SizeDelta().x, 200.0f);

  // A bare object: nothing to fade, no crash.
  engine::GameObject::Create("Bare")->AddComponent<CanvasGroupResizeFader>();
  Step();
}

}  // namespace
}  // namespace cindral
