/*
 * Runs one parameterised test of the front-end controller over pairs of screen size and platform.
 * A case's size and platform go into the world settings, and the scene gets a wide and a standard
 * root with an anchor under each. After one step the test checks which root is still active, which
 * control manager sits on the active anchor, and what was logged.
 */
#include "game/core/FrontEndGameController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// The size and platform are inputs; wide and touch_backend are the expected results. The two vary
// apart: 1024 by 768 is run with both IPhonePlayer and OSXPlayer.
struct LayoutCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* what;
  int width, height;
  const char* platform;
  bool wide;
  bool touch_backend;
};

class FrontEndGameControllerTest : public engine::testing::EngineTest,
                                   public ::testing::WithParamInterface<LayoutCase> {
 protected:
  void ConfigureWorld(engine::WorldSettings& settings) override {
    settings.screen_width = GetParam().width;
    settings.screen_height = GetParam().height;
    settings.platform = GetParam().platform;
  }
};

TEST_P(FrontEndGameControllerTest, ChoosesTheLayoutByAspectAndTheBackEndByPlatform) {
  RegisterGameTypes(engine::TypeRegistry::Global());
  MakeScene();
  engine::GameObject* wide_root = engine::GameObject::Create("Wide");
  engine::GameObject* wide_anchor = engine::GameObject::Create("Anchor", wide_root->GetTransform());
  engine::GameObject* standard_root = engine::GameObject::Create("Standard");
  engine::GameObject* standard_anchor =
      engine::GameObject::Create("Anchor", standard_root->GetTransform());
  auto* controller = engine::GameObject::Create("FrontEnd")->AddComponent<FrontEndGameController>();
  controller->SetAnchors(wide_anchor->GetTransform(), standard_anchor->GetTransform());
  Step();
  const LayoutCase& c = GetParam();
  EXPECT_EQ(wide_root->ActiveSelf(), c.wide);
  EXPECT_EQ(standard_root->ActiveSelf(), !c.wide);
  // The roots are what gets switched on or off, but the controller reports the anchor below the
  // active root.
  engine::GameObject* active = c.wide ? wide_anchor : standard_anchor;
  EXPECT_EQ(controller->ActiveLayout(), active);
  ASSERT_NE(controller->GetControlManager(), nullptr);
  EXPECT_EQ(controller->GetControlManager()->GetGameObject(), active);
  // Both types are checked, so the manager of the other platform must also be absent.
  EXPECT_EQ(active->GetComponent<ControlManagerIOS>() != nullptr, c.touch_backend);
  EXPECT_EQ(active->GetComponent<ControlManagerPC>() != nullptr, !c.touch_backend);
  EXPECT_EQ(controller->GetControlManager()->LayerMask(), FrontEndGameController::kPickLayerMask);
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kInfo, c.wide ? "the wide layout" : "the 4:3 layout"));
}

// 1500 by 1000 is 1.5 and 1495 by 1000 is 1.495, both wide; 1024 by 768 is 1.333, the 4:3 layout.
INSTANTIATE_TEST_SUITE_P(
    Screens, FrontEndGameControllerTest,
    ::testing::Values(LayoutCase{"aspect_1_5", 1500, 1000, "IPhonePlayer", true, true},
                      LayoutCase{"aspect_1_495", 1495, 1000, "Android", true, true},
                      LayoutCase{"aspect_1_333", 1024, 768, "IPhonePlayer", false, true},
                      LayoutCase{"wide_desktop", 1920, 1080, "LinuxPlayer", true, false},
                      LayoutCase{"standard_desktop", 1024, 768, "OSXPlayer", false, false}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace cindral
