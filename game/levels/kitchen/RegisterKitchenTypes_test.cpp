// The kitchen's graph components are known by name, carry their menu texts, and come to life
// from a scene file with their graphs.
#include "game/levels/kitchen/RegisterKitchenTypes.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/kitchen/KIT_Bottle.h"
#include "game/levels/kitchen/KIT_FinalItem.h"
#include "game/levels/kitchen/KIT_Stairs.h"
#include "game/levels/kitchen/KIT_Stove.h"
#include "game/levels/kitchen/KIT_WaterPit.h"
#include "game/levels/kitchen/Kitchen.h"

namespace cindral::levels {
namespace {

// Puts the game's and the kitchen's types into the global registry before each test.
class RegisterKitchenTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    // The lookups below go through the global registry, so the types have to be in that one. If
    // the set is already registered, this call returns at once, so making it for each test does no
    // harm.
    RegisterKitchenTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterKitchenTypesTest, EachComponentIsKnownWithItsMenuTextAndBringsItsGraph) {
  struct Case {
    const char* type;
    const char* menu;
  };
  // Each name serves twice: as the lookup key, and as the "type" text in the scene that is loaded
  // afterwards.
  const Case cases[] = {
      {"KIT_BottleComponent", "uScript/Graphs/KIT_Bottle"},
      {"KIT_FinalItemComponent", "uScript/Graphs/KIT_FinalItem"},
      {"KIT_StairsComponent", "uScript/Graphs/KIT_Stairs"},
      {"KIT_StoveComponent", "uScript/Graphs/KIT_Stove"},
      {"KIT_WaterPitComponent", "uScript/Graphs/KIT_WaterPit"},
      {"KitchenComponent", "uScript/Graphs/Kitchen"},
  };
  std::string components;
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    // Stops the test here for an unknown name, since the next line reads through the pointer.
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(type->Description(), c.menu);
    // Builds a JSON list with a comma before every entry but the first. After two passes it reads
    // {"type": "KIT_BottleComponent"}, {"type": "KIT_FinalItemComponent"}.
    components += std::string(components.empty() ? "" : ", ") + R"({"type": ")" + c.type + "\"}";
  }
  // All six components sit on one object, "Graphs", the scene's only root, which is why index 0
  // finds it below.
  engine::Scene* scene =
      LoadSceneText("Kitchen", R"({"objects": [{"name": "Graphs", "components": [)" +
                                   components + "]}]}");
  ASSERT_NE(scene, nullptr);
  // The step lets the graphs start, so what they report at start is logged before the error count
  // at the end.
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  // Each pair first asserts that the component was created from its name, which guards the
  // dereference, and then checks that it holds its logic object.
  ASSERT_NE(graphs->GetComponent<KIT_BottleComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<KIT_BottleComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<KIT_FinalItemComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<KIT_FinalItemComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<KIT_StairsComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<KIT_StairsComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<KIT_StoveComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<KIT_StoveComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<KIT_WaterPitComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<KIT_WaterPitComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<KitchenComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<KitchenComponent>()->Graph(), nullptr);
  // Nothing of the kitchen is in this scene: the graphs bind nothing (each says so
  // as it starts) and report no other fault.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
