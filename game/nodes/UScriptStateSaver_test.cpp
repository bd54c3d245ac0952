/*
 * Runs the saver on small script graphs, some with fields registered by their type and some with
 * variables declared through Var and Expose. Saved values reach a saver in two ways: the scene is
 * captured to XML, changed or rebuilt and then restored, or a record is filled by hand and passed
 * to LoadState. The fixture puts a saver beside a room graph and steps one frame, so collection is
 * done before a test body begins. Tests that need another graph or an unstarted saver add their
 * own objects. The last test applies a single saved variable with no saver involved.
 */
#include "game/nodes/UScriptStateSaver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>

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
    // The name given here becomes a part of the path: declared as "middle" in the room graph, this
    // member's graph is found at "middle/inner".
    NestedGraphRegistry::Declare("inner", &MiddleGraph::inner_);
  }
  InnerGraph& Inner() { return inner_; }

 private:
  InnerGraph inner_;
};

// Supplies a bool of a kept kind that is registered by a base class rather than by the room graph
// itself; the tests expect it to be neither collected nor restored.
class BaseGraph : public engine::ScriptGraph {
 public:
  bool from_base = false;
  static void RegisterType(engine::TypeBuilder<BaseGraph>& t) {
    t.Base<engine::ScriptGraph>().Field("fromBase", &BaseGraph::from_base);
  }
};

// The host graph of the fixture. The collection test expects its fields in the order they are
// registered here, then "inner", then "middle", so reordering the registrations means changing
// that list too.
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
  // Dereferences without a check, which holds because the constructor puts a RoomGraph into the
  // component.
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
    // Counts the raises, so a test can tell one event per load from none or several.
    saver_->OnUScriptLoad.Add([this](engine::Object*, const engine::EventArgs&) { ++loads_; });
    Step();  // starts the saver, which collects the graph's variables
  }

  // Captures the scene through its XML document, runs `change`, and restores it.
  template <class F>
  void RoundTrip(F&& change) {
    manager_->FlushPending();
    // What is applied later is parsed from text and not taken from the captured objects, so a
    // value has to survive being written and read as XML.
    std::unique_ptr<SceneSaveState> saved = RegistrationOf(scene_)->CaptureScene();
    std::string error;
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved->ToXml(), &error);
    // A failed ASSERT returns from this helper alone: the change and the restore are then skipped,
    // and the calling test goes on to its own expectations.
    ASSERT_NE(read, nullptr) << error;
    // The change comes after the capture and before the restore, so an old value seen afterwards
    // can only have come from the saved state.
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
  // The order is depth first: a graph's own variables precede those of its nested graphs, so
  // "middle.label" stands before "middle/inner.opened". The float "speed" and the inherited
  // "fromBase" are absent.
  EXPECT_EQ(collected, (std::vector<std::string>{"<root>.doorOpen", "<root>.code", "<root>.note",
                                                 "inner.opened", "inner.turns", "middle.label",
                                                 "middle/inner.opened", "middle/inner.turns"}));
}

TEST_F(UScriptStateSaverTest, VariablesSurviveTheSaveFile) {
  graph_->door_open = true;
  graph_->code = 4711;
  // The angle brackets and the ampersand are XML markup, so this text comes back intact only if it
  // is escaped on writing and unescaped on reading.
  graph_->note = "under the <rug> & behind";
  graph_->speed = 3.0f;
  graph_->from_base = true;
  graph_->Middle().label = "dumbwaiter";
  // The new values differ from the saved ones, so a variable the load leaves alone is visible:
  // speed is saved at 3, changed to 9 and must still be 9.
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

// Nested graphs in members of one name are told apart by their paths from the host.
TEST_F(UScriptStateSaverTest, NestedGraphsOfOneMemberNameKeepTheirOwnValues) {
  // The two inner graphs get different pairs, false and 1 against true and 3. With a shared key
  // "inner", one graph's values would turn up in the other.
  graph_->Inner().opened = false;
  graph_->Inner().turns = 1;
  graph_->Middle().Inner().opened = true;
  graph_->Middle().Inner().turns = 3;
  RoundTrip([this] {
    graph_->Inner().turns = 0;
    graph_->Middle().Inner().opened = false;
    graph_->Middle().Inner().turns = 0;
  });
  EXPECT_FALSE(graph_->Inner().opened);
  EXPECT_EQ(graph_->Inner().turns, 1);
  EXPECT_TRUE(graph_->Middle().Inner().opened);
  EXPECT_EQ(graph_->Middle().Inner().turns, 3);
}

// Records written when nested graphs were keyed by their label alone load as they did then.
TEST_F(UScriptStateSaverTest, ARecordKeyedByBareLabelsStillLoads) {
  // No key in this record holds a separator, which marks it as the older form. The key "inner"
  // then matches both the graph at "inner" and the one at "middle/inner".
  UScriptStateSaverState record;
  record.bools.push_back({"inner", "opened", true});
  record.ints.push_back({"inner", "turns", 4});
  record.texts.push_back({"middle", "label", "lift"});
  saver_->LoadState(record, 1);
  EXPECT_TRUE(graph_->Inner().opened);
  EXPECT_EQ(graph_->Inner().turns, 4);
  EXPECT_EQ(graph_->Middle().label, "lift");
  EXPECT_TRUE(graph_->Middle().Inner().opened) << "a deeper graph took its label's values then";

  // Once a record keys by path, a bare label reaches only the first depth.
  graph_->Inner().opened = false;
  graph_->Middle().Inner().opened = false;
  // One key with a separator changes how the whole record is read, including the bool entry
  // already in it. "inner" now means the first depth alone, so the deeper flag stays false while
  // its turns become 9.
  record.ints.push_back({"middle/inner", "turns", 9});
  saver_->LoadState(record, 1);
  EXPECT_TRUE(graph_->Inner().opened);
  EXPECT_FALSE(graph_->Middle().Inner().opened);
  EXPECT_EQ(graph_->Middle().Inner().turns, 9);
}

TEST_F(UScriptStateSaverTest, StaleVariablesAreSkippedAndTheLoadEventStillFires) {
  // Of the five entries, one fits in path, name and type: the int 12 for "code". The others name a
  // missing variable, a wrong type or a path the graph does not have.
  UScriptStateSaverState record;
  record.bools.push_back({std::string(UScriptStateSaver::kRootPath), "removed", true});
  record.bools.push_back({std::string(UScriptStateSaver::kRootPath), "code", true});  // now int
  record.ints.push_back({"elsewhere", "code", 5});  // another graph's
  record.ints.push_back({std::string(UScriptStateSaver::kRootPath), "code", 12});
  // The name exists but belongs to a float, so the text must be passed over and speed keeps its
  // initial 1.
  record.texts.push_back({std::string(UScriptStateSaver::kRootPath), "speed", "fast"});
  saver_->LoadState(record, 1);
  EXPECT_EQ(graph_->code, 12);
  EXPECT_EQ(graph_->speed, 1.0f);
  // Skipped entries do not hold back the event, which is raised once for the load and not per
  // variable.
  EXPECT_EQ(loads_, 1);
}

// Cutscene steps saved as waiting are taken up on the frame after the load; one the graph no
// longer has (or not as a Trigger Cutscene step) is skipped with a warning.
TEST_F(UScriptStateSaverTest, AWaitingCutsceneStepThatIsGoneIsSkippedWithAWarning) {
  // None of the three can be resolved: the room graph has no nodes, and no graph is nested at the
  // other two paths.
  UScriptStateSaverState record;
  record.waiting_cutscenes.push_back({std::string(UScriptStateSaver::kRootPath), "N404", 0});
  record.waiting_cutscenes.push_back({"elsewhere", "N001", 1});
  // The names come from the save file: a line break in one stays on the warning's line.
  record.waiting_cutscenes.push_back({"graph\n[error] forged", "N\n[error] forged", 2});
  saver_->LoadState(record, 1);
  EXPECT_EQ(loads_, 1);
  // LoadState only notes the steps; the lookup, and with it the warning, waits for the next frame.
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "Trigger Cutscene step"));
  Step();
  int skipped = 0;
  for (const std::string& m : Logged().Messages(engine::LogLevel::kWarning)) {
    // The comparison adds 0 or 1, so this counts the matching warnings.
    skipped += m.find("is not a Trigger Cutscene step any more") != std::string::npos;
    EXPECT_EQ(m.find('\n'), std::string::npos) << m;
  }
  EXPECT_EQ(skipped, 3) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning,
                                "the saved cutscene step 'N\\n[error] forged' of graph "
                                "'graph\\n[error] forged' is not a Trigger Cutscene step"))
      << Logged().Dump();
  // One more frame shows that the skipped steps leave nothing behind that fails later.
  Step();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(UScriptStateSaverTest, AnObjectWithoutAGraphSavesNothing) {
  auto* lonely = GameObject::CreateIn(scene_, "Lonely")->AddComponent<UScriptStateSaver>();
  // The saver looks for its graph when it starts, so the warning appears after this frame.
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
  // There is no Step since the saver was added, so Start has not run and LoadState has to collect
  // the variables itself before it can apply the 8.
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
    // Without an exposed name this variable is reached by its id "V002", and the saver must leave
    // it out although it is an int.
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
    // Members are constructed before this body runs, so the nested graph already has its variables
    // here. Its path is the label "G001", not the member name.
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
  // Declared variables appear under their exposed names, "lidOpen" rather than "V001". The float
  // and the nested "V002" are missing.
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
  // Never saved, so it keeps the 6 set after the capture instead of returning to 5.
  EXPECT_EQ(*component->Graph().inner.VariableValue("V002"), engine::Variant(6));
}

// One label at two depths: the host nests a latch as G001 and a cabinet as G002, which nests
// its own latch as G001 too.
class DeclaredLatch : public engine::ScriptGraph {
 public:
  DeclaredLatch() { Var("V001", false).Expose("opened"); }
};

class DeclaredCabinet : public engine::ScriptGraph {
 public:
  // Seen from the hall, this latch is at "G002/G001", while the hall's own latch is at "G001".
  DeclaredCabinet() { Nest("G001", latch); }
  DeclaredLatch latch;
};

class DeclaredHall : public engine::ScriptGraph {
 public:
  DeclaredHall() {
    Nest("G001", latch);
    Nest("G002", cabinet);
  }
  DeclaredLatch latch;
  DeclaredCabinet cabinet;
};

class DeclaredHallComponent : public engine::GraphComponent {
 public:
  DeclaredHallComponent() : engine::GraphComponent(std::make_unique<DeclaredHall>()) {}
  DeclaredHall& Graph() { return *LogicAs<DeclaredHall>(); }
  static void RegisterType(engine::TypeBuilder<DeclaredHallComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

TEST_F(UScriptStateSaverTest, OneLabelAtTwoDepthsKeepsItsOwnFlagsInAFreshWorld) {
  // Called once before and once after the restart, so both worlds hold the same scene, object and
  // graph under the same names.
  auto build = [this] {
    engine::TypeRegistry::Global().Register<DeclaredHallComponent>("SaverTestDeclaredHall");
    engine::Scene* scene = MakeSaveScene("Hall", true);
    GameObject* hall = GameObject::CreateIn(scene, "Hall");
    auto* component = hall->AddComponent<DeclaredHallComponent>();
    hall->AddComponent<UScriptStateSaver>();
    return std::make_pair(scene, &component->Graph());
  };
  auto [scene, graph] = build();
  Step();
  // Only the deeper latch is opened; the hall's own stays false, so a mix-up between the two would
  // show.
  graph->cabinet.latch.SetVariableValue("opened", true);
  std::string saved = CaptureSceneXml(scene);
  EXPECT_NE(saved.find("G002/G001"), std::string::npos) << saved;

  RestartWorld();
  // The old scene and graph pointers belong to the world before the restart, so both are replaced
  // before anything uses them again.
  std::tie(scene, graph) = build();
  ApplySceneXml(scene, saved);
  Step();
  // Matching by the bare label "G001" would have opened this latch as well.
  EXPECT_EQ(*graph->latch.VariableValue("opened"), engine::Variant(false));
  EXPECT_EQ(*graph->cabinet.latch.VariableValue("opened"), engine::Variant(true));
}

TEST(SavedGraphVariableTest, AppliesOnlyUnderItsKey) {
  // This test uses no fixture, so the graph type is registered here and the graph stands alone,
  // without a component.
  InnerGraph graph;
  engine::TypeRegistry::Global().Register<InnerGraph>("SaverTestInnerGraph");
  SavedGraphVariable<int> turns{"k", "turns", 7};
  // A key that does not match returns false and leaves the field at 0.
  EXPECT_FALSE(turns.Apply(graph, "other"));
  EXPECT_EQ(graph.turns, 0);
  EXPECT_TRUE(turns.Apply(graph, "k"));
  EXPECT_EQ(graph.turns, 7);
  const engine::FieldInfo* field = FindOwnVariable(graph, "turns");
  ASSERT_NE(field, nullptr);
  // Create reads the value from the graph at this moment, the 7 applied above, and stores it under
  // the new key.
  SavedGraphVariable<int> created = SavedGraphVariable<int>::Create(*field, graph, "k2");
  EXPECT_EQ(created.Key, "k2");
  EXPECT_EQ(created.FieldName, "turns");
  EXPECT_EQ(created.Value, 7);
}

}  // namespace
}  // namespace cindral
