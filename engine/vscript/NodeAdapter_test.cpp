// How a declaration finds a class's sockets: the registry keeps each described class's
// adapter, and a name is found as declared, by an alias, or by its letters alone when that
// picks out one name.
#include "engine/vscript/NodeAdapter.h"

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
#include "engine/vscript/SetBoolNode.h"

namespace engine {
namespace {

// The second event is declared with a misspelt name and aliased to the right spelling, so both
// have to lead to it. The Raises calls number the events 0, 1 and 2, the indices the tests expect.
class ReceiverEvents : public GraphEventNode {
 public:
  Event<EventArgs> ValidItemDropped;
  Event<EventArgs> MessageDismissed;
  Event<EventArgs> SegmentChange;
  static void DescribeSockets(NodeAdapter<ReceiverEvents>& a) {
    a.Raises("Valid Item Dropped", &ReceiverEvents::ValidItemDropped)
        .Raises("On Message Dimissed", &ReceiverEvents::MessageDismissed)
        .Raises("On Segment Change", &ReceiverEvents::SegmentChange)
        .Alias("On Message Dismissed", "On Message Dimissed");
  }
};

class PulseNode : public GraphLogic {
 public:
  Event<EventArgs> Pulsed;
  int pulses = 0;
  bool Out() const { return true; }
  static void DescribeSockets(NodeAdapter<PulseNode>& a) {
    // Socket gives the index under which the handler later reads the value. The handler runs after
    // DescribeSockets has returned, so it captures the index by copy; a reference to this local
    // would dangle.
    int count = a.Socket("Pulse Count", 1);
    a.Input("In",
            [=](PulseNode& n, const SocketValues& s) {
              // The count is added before Pulsed is raised, so listeners already see the new
              // total.
              n.pulses += s.Int(count);
              n.Pulsed.Invoke(&n);
            })
        .Output("Out", &PulseNode::Out)
        .Raises("Pulsed", &PulseNode::Pulsed);
  }
};

// Two outputs that only their spelling tells apart.
class TwinNode : public GraphLogic {
 public:
  bool Out() const { return true; }
  static void DescribeSockets(NodeAdapter<TwinNode>& a) {
    a.Output("Left Out", &TwinNode::Out).Output("LeftOut", &TwinNode::Out);
  }
};

// Has no DescribeSockets, which makes it the case where AdapterOf returns null.
class Undescribed : public Behaviour {};

// A game component and a subclass that adds an event of its own before the inherited ones.
class Lever : public Behaviour {
 public:
  Event<EventArgs> Pulled;
  static void DescribeSockets(NodeAdapter<Lever>& a) {
    a.Raises("Pulled", &Lever::Pulled).Alias("Yanked", "Pulled");
  }
};

class SpringLever : public Lever {
 public:
  Event<EventArgs> Sprang;
  static void DescribeSockets(NodeAdapter<SpringLever>& a) {
    // Raising Sprang before inheriting puts it at index 0 and Pulled at 1; the Yanked alias comes
    // along and has to point at the shifted index.
    a.Raises("Sprang", &SpringLever::Sprang).InheritsEvents<Lever>();
  }
};

TEST(NodeAdapterTest, FindsANameAsDeclaredByAliasOrByItsLettersAlone) {
  const NodeAdapterBase& events = AdapterFor<ReceiverEvents>();
  struct Case {
    const char* name;
    // Index in order of declaration, or -1 when nothing is found.
    int event;
  };
  // Case and spaces don't count, and a leading On may be left out: MessageDismissed reaches event
  // 1 through the alias On Message Dismissed. Dropping another word is not enough, so Item Dropped
  // gives -1, as does an empty name.
  const Case cases[] = {
      {"Valid Item Dropped", 0},  {"ValidItemDropped", 0},     {"valid item dropped", 0},
      {"On Message Dimissed", 1}, {"On Message Dismissed", 1}, {"OnMessageDismissed", 1},
      {"onmessagedimissed", 1},   {"MessageDismissed", 1},     {"SegmentChange", 2},
      {"segment change", 2},      {"Item Dropped", -1},        {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(events.FindEvent(c.name), c.event) << c.name;
  EXPECT_TRUE(events.AmbiguousNames().empty());

  // Sockets, inputs and outputs are numbered apart, so each of these three names sits at 0.
  const NodeAdapterBase& pulse = AdapterFor<PulseNode>();
  EXPECT_EQ(pulse.FindSocket("PulseCount"), 0);
  EXPECT_EQ(pulse.FindInput("in"), 0);
  EXPECT_EQ(pulse.FindOutput("OUT"), 0);

  // Loose spellings that meet two names find neither; the exact ones still work.
  const NodeAdapterBase& twins = AdapterFor<TwinNode>();
  EXPECT_EQ(twins.FindOutput("Left Out"), 0);
  EXPECT_EQ(twins.FindOutput("LeftOut"), 1);
  EXPECT_EQ(twins.FindOutput("left out"), -1);
  EXPECT_EQ(twins.AmbiguousNames(), (std::vector<std::string>{"Left Out / LeftOut"}));
}

class NodeAdapterGraphTest : public testing::GraphRuntimeTest {};

TEST_F(NodeAdapterGraphTest, ASubclassListsItsOwnEventsThenThoseItInherits) {
  const NodeAdapterBase& a = AdapterFor<SpringLever>();
  ASSERT_EQ(a.Events().size(), 2u);
  EXPECT_EQ(a.Events()[0].name, "Sprang");
  EXPECT_EQ(a.Events()[1].name, "Pulled");
  EXPECT_EQ(a.FindEvent("Yanked"), 1);
  SpringLever* lever = GameObject::Create("Lever")->AddComponent<SpringLever>();
  int pulled = 0;
  // Subscribes through the adapter's entry but raises the member directly, which shows that the
  // inherited entry reaches Pulled in the SpringLever it is given.
  Subscription heard =
      a.Events()[1].add(*lever, nullptr, [&](Object* sender, const std::vector<Variant>&) {
        EXPECT_EQ(sender, lever);
        ++pulled;
      });
  lever->Pulled.Invoke(lever);
  EXPECT_EQ(pulled, 1);
}

TEST(NodeAdapterTest, TheRegistryKeepsTheAdapterOfEveryDescribedClass) {
  TypeRegistry& registry = TypeRegistry::Global();
  registry.Register<ReceiverEvents>("NodeAdapterTestReceiverEvents");
  registry.Register<PulseNode>("NodeAdapterTestPulseNode");
  registry.Register<Undescribed>("NodeAdapterTestUndescribed");
  // Compares addresses: the registry must hand out the very adapter object that AdapterFor
  // returns, not an equal one.
  EXPECT_EQ(AdapterOf(*registry.Find<ReceiverEvents>()), &AdapterFor<ReceiverEvents>());
  EXPECT_EQ(AdapterOf(*registry.Find<PulseNode>()), &AdapterFor<PulseNode>());
  EXPECT_EQ(AdapterOf(*registry.Find<Undescribed>()), nullptr);
}

// A graph linked with loose spellings hears the declared event and runs the declared input.
class LooseGraph : public ScriptGraph {
 public:
  LooseGraph() {
    Var("V001", false);
    Bind("O001", "Receiver").Events<ReceiverEvents>();
    // Differs from the default of 1, so a total of 2 after one run shows that the loose name set
    // the declared socket.
    Node<PulseNode>("N001").Set("pulse count", 2);
    Node<SetBoolNode>("N002");
    // One dismissed message runs N001, whose Pulsed event then makes N002 set V001 to true, all
    // within the Invoke call.
    Link("O001.OnMessageDismissed", "N001.in");
    Link("N001.pulsed", "N002.Set True");
    Link("N002.Target", "V001");
  }
};

class LooseGraphComponent : public GraphComponent {
 public:
  LooseGraphComponent() : GraphComponent(std::make_unique<LooseGraph>()) {}
  LooseGraph& Graph() { return *LogicAs<LooseGraph>(); }
};

TEST_F(NodeAdapterGraphTest, LooseSpellingsLinkTheDeclaredEventsAndSockets) {
  TypeRegistry::Global().Register<ReceiverEvents>("NodeAdapterTestReceiverEvents");
  TypeRegistry::Global().Register<LooseGraphComponent>("NodeAdapterTestLooseGraph");
  // Carries the name that the Bind call looks for. The test adds no ReceiverEvents itself; finding
  // one after Step shows that binding the graph put it there.
  GameObject* receiver = GameObject::Create("Receiver");
  LooseGraph& graph = GameObject::Create("Graph")->AddComponent<LooseGraphComponent>()->Graph();
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  auto* events = receiver->GetComponent<ReceiverEvents>();
  ASSERT_NE(events, nullptr);
  events->MessageDismissed.Invoke(events);
  EXPECT_EQ(graph.NodeAs<PulseNode>("N001")->pulses, 2);
  EXPECT_EQ(*graph.VariableValue("V001"), Variant(true));
  // This event has no link in the graph, so the total has to stay at 2.
  events->ValidItemDropped.Invoke(events);
  EXPECT_EQ(graph.NodeAs<PulseNode>("N001")->pulses, 2);
}

}  // namespace
}  // namespace engine
