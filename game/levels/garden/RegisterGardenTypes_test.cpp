// The garden's graph components are known by name, carry their menu texts, and come to life
// from a scene file with their graphs.
#include "game/levels/garden/RegisterGardenTypes.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/garden/GAR_ColumnsComponent.h"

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
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("GAR_ColumnsComponent");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->Description(), "uScript/Graphs/GAR_Columns");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(RegisterGardenTypesTest, ASceneFileBringsTheGraphWithItsComponent) {
  engine::Scene* scene = LoadSceneText("Garden", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "GAR_ColumnsComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  auto* columns = graphs->GetComponent<GAR_ColumnsComponent>();
  ASSERT_NE(columns, nullptr);
  EXPECT_NE(columns->Graph(), nullptr);
  // Nothing of the garden is in this scene: the graph binds nothing and reports no fault.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
