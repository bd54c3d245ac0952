// The HUD's set-up and its showing and hiding.
#include "game/playeraids/HudRoot.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/EventSystem.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class HudRootTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }
};

TEST_F(HudRootTest, TheDragThresholdFollowsTheScreen) {
  struct Case {
    int width;
    int height;
    int threshold;
  };
  const Case cases[] = {{2048, 1536, 92}, {1334, 750, 45}, {1536, 2048, 69}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
    engine::Screen::SetResolution(c.width, c.height);
    auto* hud = engine::GameObject::Create("Hud")->AddComponent<HudRoot>();
    EXPECT_EQ(HudRoot::Instance(), hud);
    ASSERT_NE(hud->GetEventSystem(), nullptr);
    EXPECT_EQ(hud->GetEventSystem()->PixelDragThreshold(), c.threshold);
  }
  // Each HUD found the one event system the first made.
  EXPECT_EQ(engine::GameObject::Find("EventSystem")->GetComponents<engine::EventSystem>().size(),
            1u);
}

}  // namespace
}  // namespace cindral
