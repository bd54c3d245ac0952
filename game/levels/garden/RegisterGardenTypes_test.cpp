// The garden's graph components are known by name, carry their menu texts, and come to life
// from a scene file with their graphs.
#include "game/levels/garden/RegisterGardenTypes.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/garden/GAR_ColumnsComponent.h"
#include "game/levels/garden/Garden.h"

namespace cindral::levels {
namespace {

class RegisterGardenTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterGardenTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterGardenTypesTest, EachComponentIsKnownWithItsMenuTextAndRegisteringTwiceIsHarmless) {
  RegisterGardenTypes(engine::TypeRegistry::Global());
  const std::pair<const char*, const char*> kComponents[] = {
      {"GAR_BackWallComponent", "uScript/Graphs/GAR_BackWall"},
      {"GAR_ColumnsComponent", "uScript/Graphs/GAR_Columns"},
      {"GAR_FinalItemComponent", "uScript/Graphs/GAR_FinalItem"},
      {"GAR_FountainComponent", "uScript/Graphs/GAR_Fountain"},
      {"GAR_ScryingBowlComponent", "uScript/Graphs/GAR_ScryingBowl"},
      {"GardenComponent", "uScript/Graphs/Garden"},
  };
  for (const auto& [name, menu] : kComponents) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->Description(), menu);
  }
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterGardenTypesTest, ASceneFileBringsTheGraphWithItsComponent) {
  engine::Scene* scene = LoadSceneText("Garden", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "GAR_ColumnsComponent"}]},
    {"name": "Area", "components": [{"type": "GardenComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  auto* columns = graphs->GetComponent<GAR_ColumnsComponent>();
  ASSERT_NE(columns, nullptr);
  EXPECT_NE(columns->Graph(), nullptr);
  auto* garden = scene->GetRootGameObjects().at(1)->GetComponent<GardenComponent>();
  ASSERT_NE(garden, nullptr);
  EXPECT_NE(garden->Graph(), nullptr);
  // Nothing of the garden is in this scene: the graph binds nothing (it says so as
  // it starts) and reports no other fault.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
