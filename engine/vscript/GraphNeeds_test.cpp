// What a graph says when the scene lacks what its steps act on: a node's declared component on
// the objects its sockets hold, and what the events a binding hears need of the object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/GraphRuntimeTest.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptRuntime.h"

namespace engine {
namespace {

// A component a node acts on, a second kind that does as well, and one that raises what a
// slot holds.
class NeedsLamp : public Behaviour {
 public:
  std::vector<std::string> bulbs;
  static void RegisterType(TypeBuilder<NeedsLamp>& t) {
    // The field's registered name is what NeedsSlotEvent::DescribeSockets asks for, so the two
    // strings must stay equal.
    t.Base<Behaviour>().Field("Bulbs", &NeedsLamp::bulbs);
  }
};
class NeedsCandle : public Behaviour {};
class NeedsSlotEvent : public GraphEventNode {
 public:
  Event<EventArgs> Filled;
  Event<EventArgs> Emptied;
  static void DescribeSockets(NodeAdapter<NeedsSlotEvent>& a) {
    // Both strings are registry names, not C++ ones: the component's comes from SetUp, the field's
    // from NeedsLamp::RegisterType. A binding that hears this type on an object without the lamp
    // is told at the start.
    a.Requires("TestNeedsLamp", "Bulbs", "Filled")
        .Raises("Filled", &NeedsSlotEvent::Filled)
        .Raises("Emptied", &NeedsSlotEvent::Emptied);
  }
};

// The graph makes its nodes itself, so they report through these two globals; SetUp clears both,
// or one test would see what another lit.
std::vector<std::string> g_lit;
std::vector<std::string> g_running;

// Lights every lamp or candle its targets hold; the others it must skip.
class NeedsLightNode : public GraphLogic {
 public:
  bool Out() const { return true; }
  static void DescribeSockets(NodeAdapter<NeedsLightNode>& a) {
    // An empty list as the initial value makes Target a list socket, so three links fill elements
    // 0, 1 and 2 instead of overwriting one value.
    int target = a.Socket("Target", VariantList{});
    // The bar means that either type will do; the error message spells it "TestNeedsLamp or
    // TestNeedsCandle".
    a.Needs(target, "TestNeedsLamp|TestNeedsCandle");
    a.Input("In", [=](NeedsLightNode& n, const SocketValues& s) {
       // Read inside the call, because the step's name is gone again once the input returns.
       g_running.push_back(ScriptRuntime::CurrentStep());
       for (GameObject* object : s.Objects(target)) {
         if (object == nullptr) continue;
         if (object->GetComponent<NeedsLamp>() != nullptr || object->GetComponent<NeedsCandle>())
           g_lit.push_back(object->Name());
       }
     }).Output("Out", &NeedsLightNode::Out);
  }
};
// Linked behind NeedsLightNode; its "after" in g_lit proves that the chain went on past the object
// that lacks a component.
class NeedsAfterNode : public GraphLogic {
 public:
  bool Out() const { return true; }
  static void DescribeSockets(NodeAdapter<NeedsAfterNode>& a) {
    a.Input("In", [](NeedsAfterNode&, const SocketValues&) {
       g_lit.push_back("after");
     }).Output("Out", &NeedsAfterNode::Out);
  }
};

// Go runs N001 on three objects, of which the rug has neither component, then N002. The order of
// the Target links is the order in which the objects are lit.
class NeedsGraph : public ScriptGraph {
 public:
  NeedsGraph() {
    Bind("O001", "Lamp");
    Bind("O002", "Candle");
    Bind("O003", "Rug");
    Node<NeedsLightNode>("N001");
    Node<NeedsAfterNode>("N002");
    ExternalInput("X001", "Go");
    Link("X001", "N001.In");
    Link("O001", "N001.Target");
    Link("O002", "N001.Target");
    Link("O003", "N001.Target");
    Link("N001.Out", "N002.In");
  }
};

// O002 and O004 bind the same object and differ only in what they hear: O004 leaves out Filled,
// the event named in the Bulbs requirement. No object is called Nowhere, so O005 stays unfound.
class HearingGraph : public ScriptGraph {
 public:
  HearingGraph() {
    Bind("O001", "FullLamp").Events<NeedsSlotEvent>();
    Bind("O002", "EmptyLamp").Events<NeedsSlotEvent>();
    Bind("O003", "Rug").Events<NeedsSlotEvent>();
    Bind("O004", "EmptyLamp").Events<NeedsSlotEvent>({"Emptied"});
    Bind("O005", "Nowhere");
  }
};

template <class G>
class NeedsHolder : public GraphComponent {
 public:
  NeedsHolder() : GraphComponent(std::make_unique<G>(), std::string(ScriptRuntime::kVersion)) {}
  G& Graph() { return *LogicAs<G>(); }
};

class GraphNeedsTest : public testing::GraphRuntimeTest {
 protected:
  void SetUp() override {
    GraphRuntimeTest::SetUp();
    g_lit.clear();
    g_running.clear();
    TypeRegistry::Global().Register<NeedsLamp>("TestNeedsLamp");
    TypeRegistry::Global().Register<NeedsCandle>("TestNeedsCandle");
    TypeRegistry::Global().Register<NeedsSlotEvent>("TestNeedsSlotEvent");
    TypeRegistry::Global().Register<NeedsHolder<NeedsGraph>>("TestNeedsGraphHolder");
    TypeRegistry::Global().Register<NeedsHolder<HearingGraph>>("TestHearingGraphHolder");
  }
};

TEST_F(GraphNeedsTest, AnObjectWithoutWhatTheNodeActsOnIsToldAndTheChainGoesOn) {
  GameObject::Create("Lamp")->AddComponent<NeedsLamp>();
  GameObject::Create("Candle")->AddComponent<NeedsCandle>();
  GameObject::Create("Rug");
  auto* holder = GameObject::Create("Graph")->AddComponent<NeedsHolder<NeedsGraph>>();
  Step();
  // Nothing is wrong at the start: all three objects exist and no binding hears events. The error
  // comes only when the node runs.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  holder->Graph().RunExternalInput("Go");
  EXPECT_EQ(g_lit, (std::vector<std::string>{"Lamp", "Candle", "after"}));
  // One error, for the rug alone; the count also rules out a message about the lamp or the candle.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "Graph 'NeedsGraph': node 'N001' (NeedsLightNode): 'Target' holds "
                                "'Rug', which has no TestNeedsLamp or TestNeedsCandle"))
      << Logged().Dump();
  EXPECT_EQ(g_running, std::vector<std::string>{"Graph 'NeedsGraph': node 'N001'"})
      << "the running step is known to what it calls";
  EXPECT_EQ(ScriptRuntime::CurrentStep(), "") << "and to nothing after";
}

TEST_F(GraphNeedsTest, TheStartTellsEachBindingWhoseObjectLacksWhatItsEventsNeed) {
  struct Case {
    const char* object;
    const char* binding;
    const char* told;  // empty: nothing
  };
  GameObject::Create("FullLamp")->AddComponent<NeedsLamp>()->bulbs = {"warm"};
  GameObject::Create("EmptyLamp")->AddComponent<NeedsLamp>();
  GameObject::Create("Rug");
  GameObject::Create("Graph")->AddComponent<NeedsHolder<HearingGraph>>();
  Step();
  const Case cases[] = {
      {"FullLamp", "O001", ""},
      {"EmptyLamp", "O002", ""},  // what its lamp holds is the level check's
      {"Rug", "O003", "binding 'O003' hears NeedsSlotEvent on 'Rug', which has no TestNeedsLamp"},
      {"EmptyLamp", "O004", ""},
      {"Nowhere", "O005", "binding 'O005' finds no object 'Nowhere' in its scene"},
  };
  int told = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    // A silent case looks for the quoted label, which a message about that binding would contain.
    if (*c.told == 0) {
      EXPECT_FALSE(Logged().Contains(LogLevel::kError, std::string("'") + c.binding + "'"));
      continue;
    }
    ++told;
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.told)) << Logged().Dump();
  }
  // Two of the five cases carry a message, so told is 2 here and any further error fails the test.
  EXPECT_EQ(Logged().Count(LogLevel::kError), told) << Logged().Dump();
}

}  // namespace
}  // namespace engine
