// The foyer's graph components are known by name, carry their menu texts, and come to life from
// a scene file with their graphs.
#include "game/levels/foyer/RegisterFoyerTypes.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/foyer/FOY_FinalItem.h"
#include "game/levels/foyer/FOY_Medallion.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/HUB_Medallion.h"

namespace cindral::levels {
namespace {

// Gives each test a global registry that holds both the game types and the foyer types.
class RegisterFoyerTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterFoyerTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterFoyerTypesTest, EachComponentIsKnownWithItsMenuTextAndRegisteringTwiceIsHarmless) {
  // SetUp has already registered the types, so this second call finds FOY_FinalItemComponent and
  // returns before any Register; the checks below then see the first call's entries.
  RegisterFoyerTypes(engine::TypeRegistry::Global());
  struct Case {
    const char* type;
    const char* menu;
  };
  const Case cases[] = {
      {"FoyerComponent", "uScript/Graphs/Foyer"},
      {"FOY_FinalItemComponent", "uScript/Graphs/FOY_FinalItem"},
      {"FOY_MedallionComponent", "uScript/Graphs/FOY_Medallion"},
      {"HUB_MedallionComponent", "uScript/Graphs/HUB_Medallion"},
  };
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    // A missing type ends the test here, naming the type, because the next line dereferences the
    // pointer.
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(type->Description(), c.menu);
  }
  // The log is checked as well, so a repeat registration that reported an error would fail here
  // even with every lookup succeeding.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterFoyerTypesTest, ASceneFileBringsTheGraphsWithItsComponents) {
  engine::Scene* scene = LoadSceneText("Foyer", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "FoyerComponent"},
                                      {"type": "FOY_FinalItemComponent"},
                                      {"type": "FOY_MedallionComponent"},
                                      {"type": "HUB_MedallionComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  // Gives the graphs a step to start in, ahead of the error count at the end.
  Step();
  // The file lists a single root object, so index 0 is "Graphs".
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  ASSERT_NE(graphs->GetComponent<FoyerComponent>(), nullptr);
  // Finding the component shows only that its type was created; a non-null Graph() shows that its
  // logic is there too.
  EXPECT_NE(graphs->GetComponent<FoyerComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<FOY_FinalItemComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<FOY_FinalItemComponent>()->Graph(), nullptr);
  EXPECT_NE(graphs->GetComponent<FOY_MedallionComponent>()->Graph(), nullptr);
  EXPECT_NE(graphs->GetComponent<HUB_MedallionComponent>()->Graph(), nullptr);
  // Nothing of the foyer is in this scene: the graphs bind nothing (each says so
  // as it starts) and report no other fault.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
