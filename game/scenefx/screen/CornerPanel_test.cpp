/*
 * Checks the panel as it wakes, switched off, and after it is enabled and then destroyed.
 */
#include "game/scenefx/screen/CornerPanel.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class CornerPanelTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Main");
    panel_ = engine::GameObject::Create("Panel")->AddComponent<CornerPanel>();
  }
  CornerPanel* panel_ = nullptr;
};

TEST_F(CornerPanelTest, ItSwitchesItselfOffAndPutsItsWindowTenPixelsFromTheCorner) {
  EXPECT_FALSE(panel_->Enabled());
  struct Case {
    int width;
    int height;
    float x;
    float y;
  };
  // Uses the default 75 by 50 window: 2048 - 75 - 10 = 1963 and 1536 - 50 - 10 = 1476.
  const Case cases[] = {{1024, 768, 939, 708}, {2048, 1536, 1963, 1476}};
  for (const Case& c : cases) {
    engine::Screen::SetResolution(c.width, c.height);
    EXPECT_FLOAT_EQ(panel_->GetCornerPosition().x, c.x);
    EXPECT_FLOAT_EQ(panel_->GetCornerPosition().y, c.y);
  }
  Step(60);
  EXPECT_EQ(panel_->Ticks(), 0);
}

TEST_F(CornerPanelTest, SwitchedOnItsRoutineOnlyTicksAndEndsWithIt) {
  panel_->SetEnabled(true);
  Step(61);  // a second at 60 frames a second
  // The interval is half a second, so the second tick falls close to the last frame and may or may
  // not be in.
  EXPECT_GE(panel_->Ticks(), 1);
  EXPECT_LE(panel_->Ticks(), 2);
  engine::DestroyImmediate(panel_->GetGameObject());
  // Runs on past the destruction, so a routine that outlived its panel would be resumed here.
  Step(60);
}

}  // namespace
}  // namespace cindral
