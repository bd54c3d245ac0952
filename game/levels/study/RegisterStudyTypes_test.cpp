// The study's graph components are known by name, carry their menu texts, and come to life
// from a scene file with their graphs.
#include "game/levels/study/RegisterStudyTypes.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/study/STU_Cowcatcher.h"
#include "game/levels/study/STU_Desk.h"
#include "game/levels/study/STU_FinalItem.h"
#include "game/levels/study/STU_PressureGauge.h"
#include "game/levels/study/Study.h"

namespace cindral::levels {
namespace {

class RegisterStudyTypesTest : public engine::testing::EngineTest {
 protected:
  // The registry is global to the process, so a further test in this fixture would register again;
  // RegisterStudyTypes then returns early.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterStudyTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterStudyTypesTest, EachComponentIsKnownWithItsMenuTextAndBringsItsGraph) {
  struct Case {
    const char* type;
    const char* menu;
  };
  const Case cases[] = {
      {"STU_CowcatcherComponent", "uScript/Graphs/STU_Cowcatcher"},
      {"STU_FinalItemComponent", "uScript/Graphs/STU_FinalItem"},
      {"STU_PressureGaugeComponent", "uScript/Graphs/STU_PressureGauge"},
      {"STU_DeskComponent", "uScript/Graphs/STU_Desk"},
      {"StudyComponent", "uScript/Graphs/Study"},
  };
  // Grows by one entry per row, with the comma in front of every row but the first. After two rows
  // it reads {"type": "STU_CowcatcherComponent"}, {"type": "STU_FinalItemComponent"}, and in the
  // end one object carries all five.
  std::string components;
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(type->Description(), c.menu);
    components += std::string(components.empty() ? "" : ", ") + R"({"type": ")" + c.type + "\"}";
  }
  engine::Scene* scene = LoadSceneText(
      "Study", R"({"objects": [{"name": "Graphs", "components": [)" + components + "]}]}");
  ASSERT_NE(scene, nullptr);
  // The error count at the end covers what the graphs report as they start, so the scene has to
  // run a step before it is checked.
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  // The next line dereferences the component, so a missing one has to stop the test here. The
  // graph pointer is merely compared, and a null there lets the remaining checks run.
  ASSERT_NE(graphs->GetComponent<STU_CowcatcherComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<STU_CowcatcherComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<STU_FinalItemComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<STU_FinalItemComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<STU_PressureGaugeComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<STU_PressureGaugeComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<STU_DeskComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<STU_DeskComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<StudyComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<StudyComponent>()->Graph(), nullptr);
  // Nothing of the study is in this scene: the graphs bind nothing (each says so
  // as it starts) and report no other fault.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
