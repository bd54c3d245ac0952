// The doll's house's graph components are known by name, carry their menu texts, and come to
// life from a scene file with their graphs.
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/dollshouse/DOL_BellComponent.h"
#include "game/levels/dollshouse/DOL_GazeboComponent.h"
#include "game/levels/dollshouse/DOL_LensBoxComponent.h"

namespace cindral::levels {
namespace {

class RegisterDollsHouseTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterDollsHouseTypesTest, EachComponentIsKnownWithItsMenuText) {
  struct Case {
    const char* type;
    const char* menu;
  };
  const Case cases[] = {
      {"DOL_BellComponent", "uScript/Graphs/DOL_Bell"},
      {"DOL_GazeboComponent", "uScript/Graphs/DOL_Gazebo"},
      {"DOL_LensBoxComponent", "uScript/Graphs/DOL_LensBox"},
  };
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(type->Description(), c.menu);
  }
}

TEST_F(RegisterDollsHouseTypesTest, ASceneFileBringsTheGraphsWithItsComponents) {
  engine::Scene* scene = LoadSceneText("DollsHouse", R"({"objects": [
    {"name": "Props", "components": [{"type": "DOL_BellComponent"},
                                     {"type": "DOL_GazeboComponent"},
                                     {"type": "DOL_LensBoxComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  engine::GameObject* props = scene->GetRootGameObjects().at(0);
  ASSERT_NE(props->GetComponent<DOL_BellComponent>(), nullptr);
  EXPECT_NE(props->GetComponent<DOL_BellComponent>()->Graph(), nullptr);
  EXPECT_NE(props->GetComponent<DOL_GazeboComponent>()->Graph(), nullptr);
  EXPECT_NE(props->GetComponent<DOL_LensBoxComponent>()->Graph(), nullptr);
  // Nothing of the props is in this scene: the graphs bind nothing and report no fault.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
