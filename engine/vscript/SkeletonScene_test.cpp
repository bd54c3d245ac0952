#include "engine/vscript/SkeletonScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Transform.h"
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
    Bind("O007", "Yonder").Kind("SkeletonTestDial").InAnotherScene();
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
  EXPECT_EQ(skeleton.Find("Yonder"), nullptr) << "another scene's object";
  EXPECT_EQ(skeleton.Find("Bell")->Parent(), skeleton.Find("Tower"));
  EXPECT_EQ(skeleton.Find("Bell")->GetComponent<ChimeEvent>(), nullptr) << "left to the graph";

  // The graph runs on it: it adds its event components as it binds.
  GameObject::CreateIn(scene, "Graph")->AddComponent<OuterComponent>();
  Step();
  EXPECT_NE(skeleton.Find("Bell")->GetComponent<ChimeEvent>(), nullptr);
  EXPECT_NE(ScriptMaster::Find()->GetComponent<ChimeEvent>(), nullptr);
  // The name left out, and the kind left off a bound object the graph hears, are told; another
  // scene's object, not loaded here, is not.
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "binding 'O005' finds no object 'Gone'"))
      << Logged().Dump();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

// An object one binding hears as a dial and another shows and hides carries both kinds, each
// made once however many bindings name it.
class Shade : public Behaviour {};
class TwoKinds : public ScriptGraph {
 public:
  TwoKinds() {
    Bind("O001", "Safe").Kind("SkeletonTestDial").AlsoKind("SkeletonTestShade");
    Bind("O002", "Safe").Kind("SkeletonTestDial").AlsoKind("SkeletonTestShade");
    Bind("O003", "Lamp").AlsoKind("SkeletonTestShade");
  }
};

TEST_F(SkeletonSceneTest, AFurtherKindGivesTheObjectItsComponentBesideItsOwn) {
  TypeRegistry::Global().Register<Shade>("SkeletonTestShade");
  Scene* scene = MakeScene("Skeleton");
  TwoKinds graph;
  SkeletonScene skeleton;
  int shades_made = 0;
  skeleton.Kind("SkeletonTestShade", [&](GameObject& object) {
    object.AddComponent<Shade>();
    ++shades_made;
  });
  skeleton.Build(scene, graph);
  EXPECT_EQ(skeleton.Find("Safe")->GetComponents<Dial>().size(), 1u);
  EXPECT_EQ(skeleton.Find("Safe")->GetComponents<Shade>().size(), 1u);
  EXPECT_EQ(skeleton.Find("Lamp")->GetComponent<Dial>(), nullptr);
  EXPECT_NE(skeleton.Find("Lamp")->GetComponent<Shade>(), nullptr);
  EXPECT_EQ(shades_made, 2);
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

// A scene's own object that has its binding's kind already keeps what it was made with: the
// kind's maker is not run over it.
TEST_F(SkeletonSceneTest, AnAdoptedObjectWithItsKindIsNotMadeAgain) {
  Scene* scene = MakeScene("Skeleton");
  GameObject* lamp = GameObject::CreateIn(scene, "Lamp");
  lamp->GetTransform()->SetPosition({1, 2, 3});
  lamp->AddComponent<Dial>();
  Outer outer;
  SkeletonScene skeleton;
  int made = 0;
  skeleton.Kind("SkeletonTestDial", [&made](GameObject& object) {
    ++made;
    object.GetTransform()->SetPosition({9, 9, 9});
    object.AddComponent<Dial>();
  });
  skeleton.Adopt(*scene);
  skeleton.Build(scene, outer);
  EXPECT_EQ(skeleton.Find("Lamp"), lamp);
  EXPECT_EQ(lamp->GetComponents<Dial>().size(), 1u);
  EXPECT_EQ(lamp->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_EQ(made, 2) << "the maker still makes the two bound objects the scene lacks";
}

// Two graphs of one scene joined on the scene's own hand-made objects: a name bound by both is
// one object, an object the scene holds is taken with its kind added, and what cannot be one
// object (a second object of a name, a binding under another parent) is reported.
TEST_F(SkeletonSceneTest, JoinsGraphsOnTheScenesOwnObjectsAndReportsClashes) {
  class Bells : public ScriptGraph {
   public:
    Bells() {
      Bind("O001", "Safe").Kind("SkeletonTestDial");
      Bind("O002", "Bell").Parent("Belfry");
      Bind("O003", "Keeper").Kind("SkeletonTestDial");
    }
  };
  Scene* scene = MakeScene("Skeleton");
  GameObject* keeper = GameObject::CreateIn(scene, "Keeper");
  GameObject::Create("Lantern", keeper->GetTransform());
  GameObject::CreateIn(scene, "Lantern");
  Outer outer;
  Bells bells;
  SkeletonScene skeleton;
  skeleton.Adopt(*scene);
  ASSERT_EQ(skeleton.Clashes().size(), 1u);
  EXPECT_NE(skeleton.Clashes()[0].find("two objects are named 'Lantern'"), std::string::npos);
  skeleton.Build(scene, outer);
  skeleton.Build(scene, bells);

  EXPECT_EQ(skeleton.Find("Keeper"), keeper) << "the scene's own object";
  EXPECT_NE(keeper->GetComponent<Dial>(), nullptr) << "with its kind";
  EXPECT_EQ(skeleton.Find("Safe")->GetComponents<Dial>().size(), 1u) << "one object, one kind";
  int safes = 0;
  for (GameObject* root : scene->GetRootGameObjects()) safes += root->Name() == "Safe";
  EXPECT_EQ(safes, 1);
  // Outer put the bell under the tower.
  EXPECT_EQ(skeleton.Find("Bell")->Parent(), skeleton.Find("Tower"));
  ASSERT_EQ(skeleton.Clashes().size(), 2u);
  EXPECT_EQ(skeleton.Clashes()[1], "'Bell' is bound under 'Belfry' but stands under 'Tower'");
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2) << Logged().Dump();
}

// The compact form keeps only what differs from new objects and components, one root a line,
// and loads back to the same scene as the full form.
TEST_F(SkeletonSceneTest, TheCompactFileLoadsBackAsTheFullOneDoes) {
  Scene* scene = MakeScene("Skeleton");
  Outer graph;
  SkeletonScene skeleton;
  skeleton.Build(scene, graph);
  skeleton.Find("Lamp")->GetTransform()->SetPosition({1, 2, 3});
  skeleton.Find("Lamp")->SetActive(false);
  skeleton.Find("Safe")->GetComponent<Dial>()->SetEnabled(false);
  std::string compact = SkeletonScene::ToCompactSceneFile(*scene);
  EXPECT_LT(compact.size() * 3, SkeletonScene::ToSceneFile(*scene).size());
  EXPECT_NE(compact.find("\n{\"name\":\"Safe\""), std::string::npos) << compact;
  EXPECT_EQ(compact.find("\"layer\""), std::string::npos) << compact;

  Scene* loaded = LoadSceneText("Loaded", compact);
  ASSERT_NE(loaded, nullptr);
  auto full = SceneFile::Write(*scene);
  auto again = SceneFile::Write(*loaded);
  full.erase("name");
  again.erase("name");
  EXPECT_EQ(again, full);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace engine
