#include "engine/vscript/SkeletonScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {
namespace {

class ChimeEvent : public GraphEventNode {
 public:
  Event<EventArgs> Rang;
  static void DescribeSockets(NodeAdapter<ChimeEvent>& a) { a.Raises("Rang", &ChimeEvent::Rang); }
};

class Dial : public Behaviour {
 public:
  Event<EventArgs> Turned;
  static void DescribeSockets(NodeAdapter<Dial>& a) { a.Raises("Turned", &Dial::Turned); }
};

class Inner : public ScriptGraph {
 public:
  Inner() { Bind("O001", "Bell").Events<ChimeEvent>().Parent("Tower"); }
};

class Outer : public ScriptGraph {
 public:
  Outer() {
    BindShared("O001", kScriptMasterObject).Events<ChimeEvent>();
    Bind("O002", "Safe").Events<Dial>().Kind("SkeletonTestDial");
    Bind("O003", "Safe");
    Bind("O004", "Lamp").Kind("SkeletonTestDial");
    Bind("O005", "Gone").Kind("SkeletonTestDial");
    BindUnnamed("O006");
    Nest("G001", inner);
  }
  Inner inner;
};

class OuterComponent : public GraphComponent {
 public:
  OuterComponent() : GraphComponent(std::make_unique<Outer>()) {}
};

class SkeletonSceneTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Dial>("SkeletonTestDial");
    TypeRegistry::Global().Register<ChimeEvent>("SkeletonTestChime");
    TypeRegistry::Global().Register<OuterComponent>("SkeletonTestOuter");
    ScriptMaster::ClearCache();
  }
  void TearDown() override {
    ScriptMaster::ClearCache();
    EngineTest::TearDown();
  }
};

TEST_F(SkeletonSceneTest, BuildsOneObjectPerNameWithItsKindAndLeavesEventsToTheGraph) {
  Scene* scene = MakeScene("Skeleton");
  Outer graph;
  SkeletonScene skeleton;
  skeleton.LeaveOut("Gone").WithoutComponent("Lamp");
  skeleton.Build(scene, graph);

  EXPECT_EQ(skeleton.Made(), (std::vector<std::string>{std::string(ScriptMaster::kObjectName),
                                                       "Safe", "Lamp", "Tower", "Bell"}));
  EXPECT_NE(skeleton.Find("Safe")->GetComponent<Dial>(), nullptr);
  EXPECT_EQ(skeleton.Find("Safe")->GetComponents<Dial>().size(), 1u) << "one per kind";
  EXPECT_EQ(skeleton.Find("Lamp")->GetComponent<Dial>(), nullptr);
  EXPECT_EQ(skeleton.Find("Gone"), nullptr);
  EXPECT_EQ(skeleton.Find("Bell")->Parent(), skeleton.Find("Tower"));
  EXPECT_EQ(skeleton.Find("Bell")->GetComponent<ChimeEvent>(), nullptr) << "left to the graph";

  // The graph runs on it: it adds its event components as it binds.
  GameObject::CreateIn(scene, "Graph")->AddComponent<OuterComponent>();
  Step();
  EXPECT_NE(skeleton.Find("Bell")->GetComponent<ChimeEvent>(), nullptr);
  EXPECT_NE(ScriptMaster::Find()->GetComponent<ChimeEvent>(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SkeletonSceneTest, IsWritableAsASceneFileThatLoadsBack) {
  Scene* scene = MakeScene("Skeleton");
  Outer graph;
  SkeletonScene skeleton;
  int made_by_maker = 0;
  skeleton.Kind("SkeletonTestDial", [&](GameObject& object) {
    object.AddComponent<Dial>();
    ++made_by_maker;
  });
  skeleton.Build(scene, graph);
  EXPECT_EQ(made_by_maker, 3);
  std::string text = SkeletonScene::ToSceneFile(*scene);

  Scene* loaded = LoadSceneText("Loaded", text);
  ASSERT_NE(loaded, nullptr);
  std::vector<std::string> names;
  for (GameObject* root : loaded->GetRootGameObjects()) names.push_back(root->Name());
  EXPECT_EQ(names, (std::vector<std::string>{std::string(ScriptMaster::kObjectName), "Safe", "Lamp",
                                             "Gone", "Tower"}));
  EXPECT_NE(loaded->GetRootGameObjects()[1]->GetComponent<Dial>(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// A maker of one kind may give the object the component another of its labels asks for: the
// object keeps that one.
TEST_F(SkeletonSceneTest, AKindAnotherKindsMakerAlreadyGaveIsNotAddedAgain) {
  class Clock : public ScriptGraph {
   public:
    Clock() {
      Bind("O001", "Clock").Kind("ChimingClock");
      Bind("O002", "Clock").Kind("SkeletonTestDial");
    }
  };
  Scene* scene = MakeScene("Skeleton");
  Clock graph;
  SkeletonScene skeleton;
  skeleton.Kind("ChimingClock", [](GameObject& object) { object.AddComponent<Dial>(); });
  skeleton.Build(scene, graph);
  EXPECT_EQ(skeleton.Find("Clock")->GetComponents<Dial>().size(), 1u);
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

}  // namespace
}  // namespace engine
