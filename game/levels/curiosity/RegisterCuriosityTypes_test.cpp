// The curiosity area's graph components are known by name, carry their menu texts, and come to
// life from a scene file with their graphs.
#include "game/levels/curiosity/RegisterCuriosityTypes.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/curiosity/CUR_AnatomicalModelComponent.h"
#include "game/levels/curiosity/CUR_FinalItem.h"
#include "game/levels/curiosity/CUR_GlobeComponent.h"
#include "game/levels/curiosity/CUR_Iron.h"
#include "game/levels/curiosity/CUR_SunMoonEmblem.h"
#include "game/levels/curiosity/Curiosity.h"

namespace cindral::levels {
namespace {

// Fills the global registry before each case: the game's own types first, then the area's
// components.
class RegisterCuriosityTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterCuriosityTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterCuriosityTypesTest,
       EachComponentIsKnownWithItsMenuTextAndRegisteringTwiceIsHarmless) {
  // SetUp has made the first call, so this second one must return at its guard; the checks below
  // then show that the entries are still whole and that no error was logged.
  RegisterCuriosityTypes(engine::TypeRegistry::Global());
  struct Case {
    const char* type;
    const char* menu;
  };
  // The type name is the one scene files use; the menu text is what each component's RegisterType
  // gives as its description.
  const Case cases[] = {
      {"CUR_AnatomicalModelComponent", "uScript/Graphs/CUR_AnatomicalModel"},
      {"CUR_FinalItemComponent", "uScript/Graphs/CUR_FinalItem"},
      {"CUR_GlobeComponent", "uScript/Graphs/CUR_Globe"},
      {"CUR_IronComponent", "uScript/Graphs/CUR_Iron"},
      {"CUR_SunMoonEmblemComponent", "uScript/Graphs/CUR_SunMoonEmblem"},
      {"CuriosityComponent", "uScript/Graphs/Curiosity"},
  };
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    // Stops here on an unknown name, because the next line reads through the pointer.
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(type->Description(), c.menu);
  }
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterCuriosityTypesTest, ASceneFileBringsTheGraphsWithItsComponents) {
  // The components are given by type name alone, with no fields, so this works only if every name
  // is registered and each component can make its graph without further data.
  engine::Scene* scene = LoadSceneText("Curiosity", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "CUR_AnatomicalModelComponent"},
                                      {"type": "CUR_FinalItemComponent"},
                                      {"type": "CUR_GlobeComponent"},
                                      {"type": "CUR_IronComponent"},
                                      {"type": "CUR_SunMoonEmblemComponent"},
                                      {"type": "CuriosityComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  // The text has a single root object, which carries all six components.
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  // Each pair below first makes sure that the component is there, as the line after it calls
  // through the pointer, and then that its Graph() is not null: a component can exist without a
  // usable graph.
  ASSERT_NE(graphs->GetComponent<CUR_AnatomicalModelComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<CUR_AnatomicalModelComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<CUR_FinalItemComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<CUR_FinalItemComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<CUR_GlobeComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<CUR_GlobeComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<CUR_IronComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<CUR_IronComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<CUR_SunMoonEmblemComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<CUR_SunMoonEmblemComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<CuriosityComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<CuriosityComponent>()->Graph(), nullptr);
  // Nothing of the area is in this scene: the graphs bind nothing (each says so
  // as it starts) and report no other fault.
  Step(3);
  // The count leaves out the complaints about objects not found at the start, which are expected
  // in a scene this empty; anything else logged as an error fails the case.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
