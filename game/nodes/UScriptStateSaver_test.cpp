#include "game/nodes/UScriptStateSaver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/nodes/NestedGraphRegistry.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// Graphs as generated graphs are written: public variables registered with the type, nested
// graphs declared by member name.
class InnerGraph : public engine::ScriptGraph {
 public:
  bool opened = false;
  int turns = 0;
  static void RegisterType(engine::TypeBuilder<InnerGraph>& t) {
    t.Base<engine::ScriptGraph>()
        .Field("opened", &InnerGraph::opened)
        .Field("turns", &InnerGraph::turns);
  }
};

// Holds an inner graph in a member of the same name as the outer graph's one, one level down.
class MiddleGraph : public engine::ScriptGraph {
 public:
  std::string label;
  static void RegisterType(engine::TypeBuilder<MiddleGraph>& t) {
    t.Base<engine::ScriptGraph>().Field("label", &MiddleGraph::label);
    NestedGraphRegistry::Declare("inner", &MiddleGraph::inner_);
  }
  InnerGraph& Inner() { return inner_; }

 private:
  InnerGraph inner_;
};

class BaseGraph : public engine::ScriptGraph {
 public:
  bool from_base = false;
  static void RegisterType(engine::TypeBuilder<BaseGraph>& t) {
    t.Base<engine::ScriptGraph>().Field("fromBase", &BaseGraph::from_base);
  }
};

class RoomGraph : public BaseGraph {
 public:
  bool door_open = false;
  int code = 0;
  std::string note;
  float speed = 1.0f;  // floats are not kept
  static void RegisterType(engine::TypeBuilder<RoomGraph>& t) {
    t.Base<BaseGraph>()
        .Field("doorOpen", &RoomGraph::door_open)
        .Field("code", &RoomGraph::code)
        .Field("note", &RoomGraph::note)
        .Field("speed", &RoomGraph::speed);
    NestedGraphRegistry::Declare("inner", &RoomGraph::inner_);
    NestedGraphRegistry::Declare("middle", &RoomGraph::middle_);
  }
  InnerGraph& Inner() { return inner_; }
  MiddleGraph& Middle() { return middle_; }

 private:
  InnerGraph inner_;
  MiddleGraph middle_;
};

class RoomGraphComponent : public engine::GraphComponent {
 public:
  RoomGraphComponent() : engine::GraphComponent(std::make_unique<RoomGraph>()) {}
  RoomGraph& Graph() { return *LogicAs<RoomGraph>(); }
  static void RegisterType(engine::TypeBuilder<RoomGraphComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class UScriptStateSaverTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    auto& types = engine::TypeRegistry::Global();
    types.Register<InnerGraph>("SaverTestInnerGraph");
    types.Register<MiddleGraph>("SaverTestMiddleGraph");
    types.Register<BaseGraph>("SaverTestBaseGraph");
    types.Register<RoomGraph>("SaverTestRoomGraph");
    types.Register<RoomGraphComponent>("SaverTestRoomGraphComponent");
    scene_ = MakeSaveScene("Game", true);
    GameObject* room = GameObject::CreateIn(scene_, "Room");
    graph_ = &room->AddComponent<RoomGraphComponent>()->Graph();
    saver_ = room->AddComponent<UScriptStateSaver>();
    saver_->OnUScriptLoad.Add([this](engine::Object*, const engine::EventArgs&) { ++loads_; });
    Step();  // starts the saver, which collects the graph's variables
  }

  // Captures the scene through its XML document, runs `change`, and restores it.
  template <class F>
  void RoundTrip(F&& change) {
    manager_->FlushPending();
    std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
    ASSERT_NE(read, nullptr) << error;
    change();
    RegistrationOf(scene_)->ApplySceneState(*read);
  }

  engine::Scene* scene_ = nullptr;
  RoomGraph* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  int loads_ = 0;
};

TEST_F(UScriptStateSaverTest, CollectsOwnBoolIntAndTextVariablesThenNestedGraphs) {
  std::vector<std::string> collected;
  for (const GraphVariableRef& v : saver_->Variables())
    collected.push_back(v.path + "." + v.Name());
  EXPECT_EQ(collected, (std::vector<std::string>{"<root>.doorOpen", "<root>.code", "<root>.note",
                                                 "inner.opened", "inner.turns", "middle.label",
                                                 "inner.opened", "inner.turns"}));
}

TEST_F(UScriptStateSaverTest, VariablesSurviveTheSaveFile) {
  graph_->door_open = true;
  graph_->code = 4711;
  graph_->note = "under the <rug> & behind";
  graph_->speed = 3.0f;
  graph_->from_base = true;
  graph_->Middle().label = "dumbwaiter";
  RoundTrip([this] {
    graph_->door_open = false;
    graph_->code = 0;
    graph_->note.clear();
    graph_->speed = 9.0f;
    graph_->from_base = false;
    graph_->Middle().label.clear();
  });
  EXPECT_TRUE(graph_->door_open);
  EXPECT_EQ(graph_->code, 4711);
  EXPECT_EQ(graph_->note, "under the <rug> & behind");
  EXPECT_EQ(graph_->Middle().label, "dumbwaiter");
  EXPECT_EQ(graph_->speed, 9.0f);   // not a kept kind
  EXPECT_FALSE(graph_->from_base);  // declared by the base class
  EXPECT_EQ(loads_, 1);
}

// Nested graphs in members of one name share a path: their saved values land in both.
TEST_F(UScriptStateSaverTest, NestedGraphsOfOneMemberNameShareAPath) {
  graph_->Inner().opened = false;
  graph_->Middle().Inner().opened = true;  // saved after the outer one
  graph_->Middle().Inner().turns = 3;
  RoundTrip([] {});
  EXPECT_TRUE(graph_->Inner().opened);
  EXPECT_EQ(graph_->Inner().turns, 3);
  EXPECT_TRUE(graph_->Middle().Inner().opened);
}

TEST_F(UScriptStateSaverTest, StaleVariablesAreSkippedAndTheLoadEventStillFires) {
  UScriptStateSaverState record;
  record.bools.push_back({std::string(UScriptStateSaver::kRootPath), "removed", true});
  record.bools.push_back({std::string(UScriptStateSaver::kRootPath), "code", true});  // now int
  record.ints.push_back({"elsewhere", "code", 5});  // another graph's
  record.ints.push_back({std::string(UScriptStateSaver::kRootPath), "code", 12});
  record.texts.push_back({std::string(UScriptStateSaver::kRootPath), "speed", "fast"});
  saver_->LoadState(record, 1);
  EXPECT_EQ(graph_->code, 12);
  EXPECT_EQ(graph_->speed, 1.0f);
  EXPECT_EQ(loads_, 1);
}

TEST_F(UScriptStateSaverTest, AnObjectWithoutAGraphSavesNothing) {
  auto* lonely = GameObject::CreateIn(scene_, "Lonely")->AddComponent<UScriptStateSaver>();
  Step();
  EXPECT_TRUE(lonely->Variables().empty());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "no graph"));
  UScriptStateSaverState record;
  lonely->SaveState(record);
  EXPECT_TRUE(record.bools.empty());
  lonely->LoadState(record, 1);  // nothing to apply, nothing fails
}

TEST_F(UScriptStateSaverTest, ALoadBeforeStartStillFindsTheGraph) {
  GameObject* late = GameObject::CreateIn(scene_, "Late");
  RoomGraph& graph = late->AddComponent<RoomGraphComponent>()->Graph();
  auto* saver = late->AddComponent<UScriptStateSaver>();
  UScriptStateSaverState record;
  record.ints.push_back({std::string(UScriptStateSaver::kRootPath), "code", 8});
  saver->LoadState(record, 1);  // restored with its scene, before its first frame
  EXPECT_EQ(graph.code, 8);
}

// Declared graphs: the saver keeps their exposed bool, int and text variables, nested ones
// under their labels.
class DeclaredInner : public engine::ScriptGraph {
 public:
  DeclaredInner() {
    Var("V001", false).Expose("bellRung");
    Var("V002", 0);  // not exposed
  }
};

class DeclaredRoom : public engine::ScriptGraph {
 public:
  DeclaredRoom() {
    Var("V001", false).Expose("lidOpen");
    Var("V002", 0).Expose("code");
    Var("V003", std::string()).Expose("note");
    Var("V004", 1.0f).Expose("speed");  // floats are not kept
    Nest("G001", inner);
  }
  DeclaredInner inner;
};

class DeclaredRoomComponent : public engine::GraphComponent {
 public:
  DeclaredRoomComponent() : engine::GraphComponent(std::make_unique<DeclaredRoom>()) {}
  DeclaredRoom& Graph() { return *LogicAs<DeclaredRoom>(); }
  static void RegisterType(engine::TypeBuilder<DeclaredRoomComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

TEST_F(UScriptStateSaverTest, DeclaredGraphsKeepTheirExposedVariables) {
  engine::TypeRegistry::Global().Register<DeclaredRoomComponent>("SaverTestDeclaredRoom");
  GameObject* study = GameObject::CreateIn(scene_, "Study");
  auto* component = study->AddComponent<DeclaredRoomComponent>();
  auto* saver = study->AddComponent<UScriptStateSaver>();
  Step();
  std::vector<std::string> collected;
  for (const GraphVariableRef& v : saver->Variables()) collected.push_back(v.path + "." + v.Name());
  EXPECT_EQ(collected, (std::vector<std::string>{"<root>.lidOpen", "<root>.code", "<root>.note",
                                                 "G001.bellRung"}));

  component->SetVariable("lidOpen", true);
  component->SetVariable("code", 31);
  component->SetVariable("note", "drawer");
  component->SetVariable("speed", 2.0f);
  component->Graph().inner.SetVariableValue("bellRung", true);
  component->Graph().inner.SetVariableValue("V002", 5);
  RoundTrip([&] {
    component->SetVariable("lidOpen", false);
    component->SetVariable("code", 0);
    component->SetVariable("note", "");
    component->SetVariable("speed", 3.0f);
    component->Graph().inner.SetVariableValue("bellRung", false);
    component->Graph().inner.SetVariableValue("V002", 6);
  });
  EXPECT_EQ(component->GetVariable("lidOpen"), engine::Variant(true));
  EXPECT_EQ(component->GetVariable("code"), engine::Variant(31));
  EXPECT_EQ(component->GetVariable("note"), engine::Variant("drawer"));
  EXPECT_EQ(component->GetVariable("speed"), engine::Variant(3.0f));
  EXPECT_EQ(*component->Graph().inner.VariableValue("bellRung"), engine::Variant(true));
  EXPECT_EQ(*component->Graph().inner.VariableValue("V002"), engine::Variant(6));
}

TEST(SavedGraphVariableTest, AppliesOnlyUnderItsKey) {
  InnerGraph graph;
  engine::TypeRegistry::Global().Register<InnerGraph>("SaverTestInnerGraph");
  SavedGraphVariable<int> turns{"k", "turns", 7};
  EXPECT_FALSE(turns.Apply(graph, "other"));
  EXPECT_EQ(graph.turns, 0);
  EXPECT_TRUE(turns.Apply(graph, "k"));
  EXPECT_EQ(graph.turns, 7);
  const engine::FieldInfo* field = FindOwnVariable(graph, "turns");
  ASSERT_NE(field, nullptr);
  SavedGraphVariable<int> created = SavedGraphVariable<int>::Create(*field, graph, "k2");
  EXPECT_EQ(created.Key, "k2");
  EXPECT_EQ(created.FieldName, "turns");
  EXPECT_EQ(created.Value, 7);
}

}  // namespace
}  // namespace cindral
