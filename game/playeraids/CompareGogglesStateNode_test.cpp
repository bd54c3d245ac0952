// The level graphs' branch on the eyepiece state.
#include "game/playeraids/CompareGogglesStateNode.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

// The game's types are registered before the scene is made, and the scene starts without an
// eyepiece, which the first half of the test relies on.
class CompareGogglesStateNodeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }
};

TEST_F(CompareGogglesStateNodeTest, BranchesOnTheEyepieceAndTakesAMissingOneAsOff) {
  CompareGogglesStateNode node;
  node.In();
  EXPECT_TRUE(node.GogglesOff());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no eyepiece"));

  auto* goggles = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
  goggles->Activate(false);
  // The same node is run again, so this also shows that a new run replaces the stored "off".
  EXPECT_TRUE(node.In().GogglesOn());
  EXPECT_FALSE(node.GogglesOff());
  goggles->Deactivate(false);
  // Without this new In() the node would still give its earlier answer.
  EXPECT_TRUE(node.In().GogglesOff());
}

}  // namespace
}  // namespace cindral
