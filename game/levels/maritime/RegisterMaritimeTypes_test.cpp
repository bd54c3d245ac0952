// The maritime area's graph components are known by name, carry their menu texts, and come to
// life from a scene file with their graphs.
#include "game/levels/maritime/RegisterMaritimeTypes.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/maritime/MAR_Submarine.h"

namespace cindral::levels {
namespace {

class RegisterMaritimeTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterMaritimeTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterMaritimeTypesTest,
       EachComponentIsKnownWithItsMenuTextAndRegisteringTwiceIsHarmless) {
  RegisterMaritimeTypes(engine::TypeRegistry::Global());
  const std::pair<const char*, const char*> kTypes[] = {
      {"MAR_SubmarineComponent", "uScript/Graphs/MAR_Submarine"},
      {"MAR_MedallionComponent", "uScript/Graphs/MAR_Medallion"},
      {"MAR_FinalItemComponent", "uScript/Graphs/MAR_FinalItem"},
      {"MAR_RadioComponent", "uScript/Graphs/MAR_Radio"},
      {"MAR_DumbwaiterComponent", "uScript/Graphs/MAR_Dumbwaiter"},
      {"MAR_StrongboxComponent", "uScript/Graphs/MAR_Strongbox"},
      {"MaritimeComponent", "uScript/Graphs/Maritime"}};
  for (const auto& [name, menu] : kTypes) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->Description(), menu) << name;
  }
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterMaritimeTypesTest, ASceneFileBringsTheGraphWithItsComponent) {
  engine::Scene* scene = LoadSceneText("Maritime", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "MAR_SubmarineComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  auto* component = graphs->GetComponent<MAR_SubmarineComponent>();
  ASSERT_NE(component, nullptr);
  ASSERT_NE(component->Graph(), nullptr);
  EXPECT_EQ(component->GetCounter(), 0);
  EXPECT_FALSE(component->GetFaceJFlag());
  EXPECT_FALSE(component->GetRotatableLatch());
  // Nothing of the area is in this scene: the graph binds nothing (each binding says so at the
  // start), and the enable rule's step on the missing rotatable ends only its own chain.
  Step(3);
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 1) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
