/*
 * Checks the debug menu node on a live object while the menu is disabled: a full enable and
 * disable must leave no page, no menu root and no event.
 */
#include "game/nodes/DebugMenuEventNode.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/platform/DebugMenu.h"

namespace cindral {
namespace {

class DebugMenuEventNodeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }
};

TEST_F(DebugMenuEventNodeTest, WithTheMenuSwitchedOffItRegistersNothingAndNeverFires) {
  ASSERT_FALSE(DebugMenu::IsEnabled());
  engine::GameObject* object = engine::GameObject::Create("Graph");
  // Inactive first, so that the names and the handler are in place before activation runs
  // OnEnable.
  object->SetActive(false);
  auto* node = object->AddComponent<DebugMenuEventNode>();
  node->ButtonNames() = {"Solve all", "Skip"};
  int pressed = 0;
  node->OnButtonPressed.Add(
      [&](engine::Object*, const DebugMenuEventNode::ButtonArgs&) { ++pressed; });
  object->SetActive(true);
  Step();
  // Passing false keeps the lookup itself from creating the page whose absence is checked.
  EXPECT_EQ(DebugMenu::FindOrCreatePage(DebugMenuEventNode::kPageName, false), nullptr);
  EXPECT_EQ(DebugMenuPage::CurrentRoot(), nullptr);
  object->SetActive(false);
  EXPECT_EQ(pressed, 0);
}

}  // namespace
}  // namespace cindral
