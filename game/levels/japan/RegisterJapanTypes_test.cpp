// The Japanese area's graph components are known by name, carry their menu texts, and come to
// life from a scene file with their graphs.
#include "game/levels/japan/RegisterJapanTypes.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/japan/JPN_Dragon.h"
#include "game/levels/japan/JPN_Shelves.h"
#include "game/levels/japan/JPN_PagodaBox.h"
#include "game/levels/japan/JPN_ParchmentCodex.h"
#include "game/levels/japan/JPN_StainedGlassWindow.h"

namespace cindral::levels {
namespace {

// Each test starts with the game's and the area's types in the global registry, which the scene
// loader needs to turn a component's type text into an object.
class RegisterJapanTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    // An earlier test may have left the names in the global registry; the early return in
    // RegisterJapanTypes makes this call fit both cases.
    RegisterJapanTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterJapanTypesTest, EachComponentIsKnownWithItsMenuTextAndRegisteringTwiceIsHarmless) {
  // SetUp has already registered the types, so this call takes the early return, and the lookups
  // below show that the names still resolve afterwards.
  RegisterJapanTypes(engine::TypeRegistry::Global());
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("JPN_Dragon_Component");
  ASSERT_NE(type, nullptr);
  EXPECT_EQ(type->Description(), "uScript/Graphs/JPN_Dragon");
  const engine::TypeInfo* shelves = engine::TypeRegistry::Global().Find("JPN_Shelves_Component");
  ASSERT_NE(shelves, nullptr);
  EXPECT_EQ(shelves->Description(), "uScript/Graphs/JPN_Shelves");
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterJapanTypesTest, ASceneFileBringsTheGraphWithItsComponent) {
  // The type text must equal the name given to Register, letter for letter; it is the only tie
  // between the scene file and the C++ class.
  engine::Scene* scene = LoadSceneText("JPN", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "JPN_Dragon_Component"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  auto* component = graphs->GetComponent<JPN_Dragon_Component>();
  ASSERT_NE(component, nullptr);
  ASSERT_NE(component->Graph(), nullptr);
  // One flag is expected set and the other clear, so a graph that started all its flags at the
  // same value would fail one of the two checks.
  EXPECT_TRUE(component->GetFlag("FirstLevelLoadPending"));
  EXPECT_FALSE(component->GetFlag("ChainsBrokenSeen"));
  // Nothing of the area is in this scene: the graph binds nothing (it says so as
  // it starts) and reports no other fault.
  Step(3);
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterJapanTypesTest, ASceneFileBringsTheShelvesWithTheirExposedValues) {
  engine::Scene* scene = LoadSceneText("JPN", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "JPN_Shelves_Component"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  auto* component = scene->GetRootGameObjects().at(0)->GetComponent<JPN_Shelves_Component>();
  ASSERT_NE(component, nullptr);
  ASSERT_NE(component->Graph(), nullptr);
  // The starting values are read before anything is written: both flags false and the counter 0.
  EXPECT_FALSE(component->GetShelvesExposedFlagA());
  EXPECT_FALSE(component->GetShelvesExposedFlagB());
  EXPECT_EQ(component->GetShelvesCounter(), 0);
  // Both new values differ from the starting ones, 2 against 0 and true against false, so a setter
  // that did nothing would be noticed. The frames stepped afterwards run the graph with the
  // changed values.
  component->SetShelvesCounter(2);
  component->SetShelvesExposedFlagB(true);
  EXPECT_EQ(component->GetShelvesCounter(), 2);
  EXPECT_TRUE(component->GetShelvesExposedFlagB());
  Step(3);
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterJapanTypesTest, EachGraphIsKnownByItsMenuTextAndTheCodexWindowAndBoxComeFromAScene) {
  // These eight names and the dragon and shelves of the first test make up the ten that
  // RegisterJapanTypes registers. A component added there is covered only once it gets a row here.
  const std::pair<const char*, const char*> kTypes[] = {
      {"JPN_ParchmentCodex_Component", "uScript/Graphs/JPN_ParchmentCodex"},
      {"JPN_StainedGlassWindow_Component", "uScript/Graphs/JPN_StainedGlassWindow"},
      {"JPN_PagodaObject_Component", "uScript/Graphs/JPN_PagodaObject"},
      {"JPN_PagodaBox_Component", "uScript/Graphs/JPN_PagodaBox"},
      {"JPN_Main_Component", "uScript/Graphs/JPN_Main"},
      {"JPN_Cicada_Component", "uScript/Graphs/JPN_Cicada"},
      {"JPN_Inro_Component", "uScript/Graphs/JPN_Inro"},
      {"JPN_FinalItem_Component", "uScript/Graphs/JPN_FinalItem"},
  };
  for (const auto& [name, menu] : kTypes) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(name);
    // A missing name ends the whole test, because the next line reads through the pointer; the
    // streamed name tells which row it was. A wrong menu text only fails its row, and the loop
    // goes on.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->Description(), menu);
  }
  // Two graph components share one object here, so each must be found by its own type and must
  // have made its own graph.
  engine::Scene* scene = LoadSceneText("JPN", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "JPN_ParchmentCodex_Component"},
                                      {"type": "JPN_StainedGlassWindow_Component"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step(3);
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  ASSERT_NE(graphs->GetComponent<JPN_ParchmentCodex_Component>(), nullptr);
  EXPECT_NE(graphs->GetComponent<JPN_ParchmentCodex_Component>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<JPN_StainedGlassWindow_Component>(), nullptr);
  EXPECT_NE(graphs->GetComponent<JPN_StainedGlassWindow_Component>()->Graph(), nullptr);
  // Nothing of the area is here: neither graph finds anything, and neither reports a fault.
  engine::Scene* pagoda = LoadSceneText("JPN_Pagoda", R"({"objects": [
    {"name": "PagodaGraphs", "components": [{"type": "JPN_PagodaBox_Component"}]}]})");
  ASSERT_NE(pagoda, nullptr);
  Step(3);
  auto* box = pagoda->GetRootGameObjects().at(0)->GetComponent<JPN_PagodaBox_Component>();
  ASSERT_NE(box, nullptr);
  // This has to stop the test on null, since the check of PartOnePlaced below goes through the
  // graph to reach the pagoda object.
  ASSERT_NE(box->Graph(), nullptr);
  EXPECT_FALSE(box->FinalItemRevealed());
  EXPECT_FALSE(box->Graph()->PagodaObject().PartOnePlaced());
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
