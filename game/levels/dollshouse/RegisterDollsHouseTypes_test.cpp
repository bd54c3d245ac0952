// The doll's house's graph components are known by name, carry their menu texts, and come to
// life from a scene file with their graphs.
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/CrossAreaData.h"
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
  engine::Scene* scene = LoadSceneText(kHubScene, R"({"objects": [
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
  // Nothing of the props is in this scene: the graphs bind nothing (each says so
  // as it starts) and report no other fault.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

// Node classes in declaration order, what each frame advances (driven nodes starred) and
// the subscriptions, as the three graphs declare them.
TEST_F(RegisterDollsHouseTypesTest, EachGraphHasTheShapeItDeclares) {
  DOL_Bell bell;
  DOL_Gazebo gazebo;
  DOL_LensBox lens_box;
  struct Case {
    engine::ScriptGraph* graph;
    std::vector<const char*> lines;
  };
  const Case cases[] = {
      {&bell,
       {"nodes 13\n", "  WaitNode x2: N002 N010\n", "  MethodStepNode x2: M001 M002\n",
        "bindings 8\n",
        "  O003 \"DOL_Bell\" kind PuzzleItemRotatable events TouchInterface (Touch Start, Touch "
        "Move, Touch End)\n",
        "per frame: N001 N002* N010*\n",
        "subscriptions: node events 1, scene events 7, shared events 0\n"}},
      {&gazebo,
       {"nodes 12\n", "  PlaySavedAnimationNode x2: N003 N007\n",
        "  SaveProgressAndCheckpointNode x2: N011 N012\n", "bindings 14\n",
        "per frame: N003 N007 N002*\n",
        "subscriptions: node events 5, scene events 4, shared events 0\n"}},
      {&lens_box,
       {"nodes 14\n", "  CompareSwitchStateNode x3: N001 N005 N006\n",
        "  ToggleComponentNode x3: N002 N004 N008\n", "  MethodStepNode x3: M001 M002 M003\n",
        "bindings 11\n", "per frame: N009*\n",
        "subscriptions: node events 10, scene events 12, shared events 0\n"}},
  };
  for (const Case& c : cases) {
    c.graph->OnAwake();  // resolves the declaration
    std::string dump = c.graph->DescribeStructure();
    for (const char* line : c.lines) EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
    c.graph->OnDestroy();
  }
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
