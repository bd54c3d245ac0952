// The level-graph contract on declared graphs: lifecycle, bindings, relays, driven and polled
// nodes, nested graphs, method and property steps, and the faults a chain must survive.
#include "engine/vscript/GraphTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/vscript/CompareIntNode.h"
#include "engine/vscript/GetGameObjectByNameNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/GraphEventsNode.h"
#include "engine/vscript/GraphRuntimeTest.h"
#include "engine/vscript/ReplaceValueAtIndexNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetFloatNode.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;
// Shared by the probe and poll classes below, which are made by graphs and hold no pointer to the
// fixture. Entries are appended as code runs, so their order is the order of execution. Tests
// drain it with Take, so a comparison covers just what ran since the last drain; forgetting a
// drain leaves lifecycle entries such as "child enabled" in front of the expected ones.
Journal g_journal;
// Off by default because ContractGraph nests a ChildGraph that holds a PollNode: with this on,
// each Step would put "poll" into journals that are compared whole. The update-order test is the
// one that turns it on, and SetUp turns it off again.
bool g_journal_polls = false;
// What each probe's input saw as the running step.
Journal g_steps;

// An event component: added to a bound object that lacks one.
class LatchEvent : public GraphEventNode {
 public:
  // An unfiltered binding to this component takes one handler on each of the two events, which is
  // why tests expect a SubscriptionCount of 2 for it.
  Event<EventArgs> OnSolved;
  Event<EventArgs> OnUnsolved;
  // The chains run inside the call: when Solve returns, everything a listening graph does at once
  // is already in the journal, so tests compare without a Step in between.
  void Solve() { Raise(OnSolved); }
  void Unsolve() { Raise(OnUnsolved); }
  static void DescribeSockets(NodeAdapter<LatchEvent>& a) {
    // The strings are the names that links use, as in "O002.OnSolved"; they have to agree with the
    // Link calls in the graphs below.
    a.Raises("OnSolved", &LatchEvent::OnSolved).Raises("OnUnsolved", &LatchEvent::OnUnsolved);
  }
};

struct TextArgs {
  std::string text;
};

// A shared event component on the script master.
class CommandEvent : public GraphEventNode {
 public:
  Event<TextArgs> Fired;
  // The text travels in the event's arguments and is not kept on the component, so a graph that
  // wants it later has to link "Text" to a variable.
  void Fire(std::string text) { Raise(Fired, TextArgs{std::move(text)}); }
  static void DescribeSockets(NodeAdapter<CommandEvent>& a) {
    // Besides the event itself this offers "Text", a value taken from the arguments of the raise
    // in progress. With "Text" linked to V002 and V002 to a probe's Tag, Fire("x") journals "x"
    // and not the tag the probe was declared with.
    a.Raises<TextArgs>("Fired", &CommandEvent::Fired,
                       {{"Text", [](const TextArgs& args) { return Variant(args.text); }}});
  }
};

// A game component with an event: looked up, never added.
class Crank : public Behaviour {
 public:
  Event<EventArgs> Turned;
  int turns = 0;
  float speed = 0.0f;
  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  // The count changes before the event is raised, so a handler sees the new total, and the return
  // value is read after the handlers have run. Turn(0) is the tests' way to raise Turned without
  // changing the count.
  int Turn(int by) {
    turns += by;
    Turned.Invoke(this);
    return turns;
  }
  // Crank derives from Behaviour and not from GraphEventNode, yet declares its event in the same
  // way. That difference is what the binding tests rely on: a missing LatchEvent is added to the
  // object, a missing Crank is not.
  static void DescribeSockets(NodeAdapter<Crank>& a) { a.Raises("Turned", &Crank::Turned); }
};

// Journals its calls. "Raise" makes In raise Raised before it returns; Close clears Open.
class ProbeNode : public GraphLogic {
 public:
  Event<EventArgs> Raised;
  bool open = false;
  int targets = 0;
  std::string tag;
  bool Out() const { return true; }
  bool Open() const { return open; }
  static void DescribeSockets(NodeAdapter<ProbeNode>& a) {
    // Socket returns the handle by which the input later reads the value. The handles are plain
    // ints and the lambda below copies them with [=], so they stay valid after this static
    // function has returned.
    int tag = a.Socket("Tag", std::string());
    int target = a.Socket("Target", VariantList{});
    int raise = a.Socket("Raise", false);
    int fail = a.Socket("Fail", false);
    a.Socket("Subject");  // an object some graphs say the probe needs
    a.Input("In",
            [=](ProbeNode& n, const SocketValues& s) {
              // The tag and the target count are copied to the node so that a test can read them
              // after the run, and so that the "Tag" value output can hand the tag on.
              n.tag = s.Text(tag);
              n.targets = static_cast<int>(s.Objects(target).size());
              std::string names;
              // An empty or destroyed target prints as "-" and so keeps its place in the entry.
              // Tag "targets" with Lever and a destroyed Door gives "targets Lever-"; with no
              // targets the entry is the bare tag, without a trailing space.
              for (GameObject* o : s.Objects(target)) names += o != nullptr ? o->Name() : "-";
              g_journal.push_back(n.tag + (names.empty() ? "" : " " + names));
              // Placement is taken inside the input, so g_steps records the graph and label the
              // node reports at the moment it runs. Take does not drain this list; tests clear it
              // by hand.
              g_steps.push_back(n.Placement());
              // Set before the throw and the raise below. A handler of Raised that is linked to
              // Close can therefore set it back to false, and the "Open" output then reads what
              // the handler left. Setting it after the raise would undo the close.
              n.open = true;
              // The entry is already journaled at this point, so a failing probe still shows that
              // it was reached; what must be absent is whatever is linked after it.
              if (s.Bool(fail)) throw std::runtime_error("probe failure");
              if (s.Bool(raise)) n.Raised.Invoke(&n);
            })
        // Closing ends its chain: a chain may close the node it comes from without looping.
        .Input("Close",
               [](ProbeNode& n, const SocketValues&) {
                 n.open = false;
                 return false;
               })
        .Output("Out", &ProbeNode::Out)
        .Output("Open", &ProbeNode::Open)
        .Value("Tag", [](const ProbeNode& n) { return n.tag; })
        .Raises("Raised", &ProbeNode::Raised);
  }
};

// A delay counted in frames: After Delay on the update that ends it (the first one for 0);
// "Stopped" on the update after Stop.
class FramesNode : public GraphLogic {
 public:
  int remaining = 0;
  bool running = false, after = false, stopped = false, stop = false;
  // Starting again replaces a run in progress and also drops a Stop that has not been reported
  // yet. A chain that wants to start and stop the node in one go must therefore run In first and
  // Stop second.
  void In(int frames) {
    remaining = frames;
    running = true;
    after = stopped = stop = false;
  }
  // Called once per update while the node is driven; the result says whether it stays driven.
  // In(2) goes 2 to 1 on the first update and sets after on the second, while In(1) and In(0) both
  // end on the first. The ending update still returns true, and the next one clears the flag and
  // returns false.
  bool Update() {
    // Both flags last for a single update. Without this reset an ended delay would show its output
    // again on the following update.
    after = stopped = false;
    // Checked before the countdown, so a stop wins over a delay that would end on the same update,
    // and After Delay is not set for that run. It also reports Stopped when nothing was running.
    if (stop) {
      stop = false;
      stopped = true;
      running = false;
      return true;
    }
    if (!running) return false;
    // At 1 the count falls through to the end, so the update that would bring it to 0 is already
    // the one that finishes. Values of 0 or less take the same path.
    if (remaining > 1) {
      --remaining;
      return true;
    }
    remaining = 0;
    running = false;
    after = true;
    return true;
  }
  bool AfterDelay() const { return after; }
  bool Stopped() const { return stopped; }
  static void DescribeSockets(NodeAdapter<FramesNode>& a) {
    int frames = a.Socket("Frames", 1);
    // Both inputs just record what is wanted and set no output flag; the flags are raised by
    // Update. That is why a delay cannot continue inside its own In.
    a.Input("In", [=](FramesNode& n, const SocketValues& s) { n.In(s.Int(frames)); })
        .Input("Stop", [](FramesNode& n, const SocketValues&) { n.stop = true; })
        .Output("After Delay", &FramesNode::AfterDelay)
        .Output("Stopped", &FramesNode::Stopped)
        .Driven([](FramesNode& n) { return n.Update(); });
  }
};

// A node that cannot be made (no default constructor): declaring it is an error, reading it
// gives none.
class NeedsArgument : public GraphLogic {
 public:
  // Declaring this constructor removes the implicit default one, which is what makes the class
  // impossible to create from Node<NeedsArgument>(label) alone.
  explicit NeedsArgument(int value) : value_(value) {}
  bool Out() const { return true; }
  static void DescribeSockets(NodeAdapter<NeedsArgument>& a) {
    a.Input("In", [](NeedsArgument&, const SocketValues&) {})
        .Output("Out", &NeedsArgument::Out)
        .Value("Value", [](const NeedsArgument& n) { return n.value_; });
  }

 private:
  int value_;
};

// Journals its tag and whether the graph on its owner is registered when its In runs.
class RegisteredProbe : public GraphLogic {
 public:
  static void DescribeSockets(NodeAdapter<RegisteredProbe>& a) {
    int tag = a.Socket("Tag", std::string());
    a.Input("In", [=](RegisteredProbe& n, const SocketValues& s) {
      // Each lookup may give null: a node without an owner, an object without a GraphComponent, or
      // logic that is not a ScriptGraph. All of them end as "unregistered". The state is read as
      // the input runs, so the entry shows on which side of the host's subscribing or
      // unsubscribing the step took place.
      auto* component = n.Owner() != nullptr ? n.Owner()->GetComponent<GraphComponent>() : nullptr;
      auto* graph = component != nullptr ? dynamic_cast<ScriptGraph*>(component->Logic()) : nullptr;
      bool registered = graph != nullptr && graph->IsRegistered();
      g_journal.push_back(s.Text(tag) + (registered ? " registered" : " unregistered"));
    });
  }
};

// Polled every frame.
class PollNode : public GraphLogic {
 public:
  static void DescribeSockets(NodeAdapter<PollNode>& a) {
    a.Polled([](PollNode& n) {
      if (g_journal_polls) g_journal.push_back("poll");
    });
  }
};

// A graph that only journals its lifecycle and raises its external output on demand.
class ChildGraph : public ScriptGraph {
 public:
  // "Ring" journals "child ring" and then leaves through External_1, which a host hears as an
  // event of the nested graph. The enable and disable probes show when the host passes its own
  // lifecycle on, and N005 puts one poll into each update.
  ChildGraph() {
    Node<ProbeNode>("N001").Set("Tag", "child ring");
    Node<GraphEventsNode>("N002");
    Node<ProbeNode>("N003").Set("Tag", "child enabled");
    Node<ProbeNode>("N004").Set("Tag", "child disabled");
    Node<PollNode>("N005");
    ExternalInput("X001", "Ring");
    ExternalOutput("X002", "External_1");
    Link("X001", "N001.In");
    Link("N001.Out", "X002");
    Link("N002.On Graph Enable", "N003.In");
    Link("N002.On Graph Disable", "N004.In");
  }
};

// The graph of most cases below.
class ContractGraph : public ScriptGraph {
 public:
  ContractGraph() {
    // An exposed variable can be reached under a second name through the component and the graph,
    // here "opened" for V001 and "turns" for V003. The others are read by their labels.
    Var("V001", false).Expose("opened");
    Var("V002", std::string());
    Var("V003", 0).Expose("turns");
    Var("V004", 0.0f);
    // A shared binding is resolved when the graph is enabled, before Start, and is looked for
    // again in later frames if its source disappears. The name lookups at Start do not include it.
    BindShared("O001", kScriptMasterObject).Events<CommandEvent>();
    // O002 and O003 bind the same object on purpose: one Solve must reach both, in this order, and
    // each holds its own handlers on the one LatchEvent.
    Bind("O002", "Lever").Events<LatchEvent>();
    Bind("O003", "Lever").Events<LatchEvent>();
    Bind("O004", "Crank").Events<Crank>();
    // No test object has this name when the graph starts. Start expects the resulting error
    // exactly once, so another unresolvable binding added here would break its count in each test
    // that uses it.
    Bind("O005", "Missing").Events<LatchEvent>();
    Bind("O006", "Door");
    // Has no name to look up at Start; its object is set while the graph runs, and the handlers
    // have to follow it.
    BindUnnamed("O007").Events<LatchEvent>();
    // A second binding of the crank, without events. The method steps and the property use this
    // one, while hearing Turned is left to O004.
    Bind("O008", "Crank");
    Node<ProbeNode>("N001").Set("Tag", "lever");
    Node<ProbeNode>("N002").Set("Tag", "lever again");
    Node<ProbeNode>("N003").Set("Tag", "crank");
    Node<ProbeNode>("N004").Set("Tag", "targets");
    Node<SetBoolNode>("N005");
    Node<ProbeNode>("N006").Set("Tag", "command");
    Node<ProbeNode>("N007").Set("Tag", "fan a");
    Node<ProbeNode>("N008").Set("Tag", "fan a child");
    Node<ProbeNode>("N009").Set("Tag", "fan b");
    Node<ProbeNode>("N010").Set("Tag", "raiser").Set("Raise", true);
    Node<ProbeNode>("N011").Set("Tag", "read open");
    Node<ProbeNode>("N012").Set("Tag", "relayed").Set("Target", VariantList{});
    // Sockets of a method step are numbered in the order they are set, so s.Int(0) reads "By". One
    // run calls Turn(2), and the returned total leaves through M001.Result.
    Method<Crank>("M001", "O008", [](Crank& c, const SocketValues& s) {
      return c.Turn(s.Int(0));
    }).Set("By", 2);
    // M002 and M003 are the two ways a target can be missing: Door exists but has no Crank, while
    // O005 has no object at all. All three steps continue to N013, so "after step" in the journal
    // tells whether the chain went on.
    Method<Crank>("M002", "O006", [](Crank& c, const SocketValues&) { return c.Turn(1); });
    Method<Crank>("M003", "O005", [](Crank& c, const SocketValues&) { return c.Turn(1); });
    Node<ProbeNode>("N013").Set("Tag", "after step");
    Property<Crank>("P001", "O008", &Crank::Speed, &Crank::SetSpeed);
    Property<Crank>("P002", "O006", &Crank::Speed, &Crank::SetSpeed);
    Node<SetFloatNode>("N015");
    Node<SetFloatNode>("N016");
    Node<ProbeNode>("N014").Set("Tag", "failing").Set("Fail", true);
    Nest("G001", child);

    Link("O002.OnSolved", "N001.In");
    Link("O003.OnSolved", "N002.In");
    Link("O004.Turned", "N003.In");
    // The text is stored in V002 and read back from there when N006 runs, so the stored value must
    // be in place before the Fired chain starts.
    Link("O001.Text", "V002");
    Link("O001.Fired", "N006.In");
    Link("V002", "N006.Tag");
    // A binding named without a socket stands for its object. Two links into one list socket fill
    // it in link order: element 0 is Lever and element 1 is Door.
    Link("O002", "N004.Target");
    Link("O006", "N004.Target");
    Link("N006.Out", "N005.Set True");
    Link("N005.Target", "V001");
    Link("N007.Out", "N008.In");
    // N010 closes itself through its own event while its In is still running. N011 hangs on Open
    // and therefore must not run; "read open" in a journal would mean the output was read too
    // early.
    Link("N010.Raised", "N010.Close");
    Link("N010.Open", "N011.In");
    Link("O007", "N012.Target");
    // With the link to N009 below, this makes the fan-out that shows depth-first order: N007 runs
    // and takes its child N008 with it before N009 gets its turn.
    Link("N001.Out", "N007.In");
    Link("N001.Out", "N009.In");
    Link("M001.Result", "V003");
    Link("M001.Out", "N013.In");
    Link("M002.Out", "N013.In");
    Link("M003.Out", "N013.In");
    Link("P001", "N015.Value");
    Link("N015.Target", "V004");
    // Reads the property of an object without a Crank and writes the result into the real crank's
    // property, so the default of a missing component becomes visible as a speed of 0.
    Link("P002", "N016.Value");
    Link("N016.Target", "P001");
    Link("G001.External_1", "N009.In");
  }
  ChildGraph child;
};

template <class G>
class DeclaredComponent : public GraphComponent {
 public:
  // The version is a parameter so that a test can pass one that differs from the runtime's.
  explicit DeclaredComponent(std::string version = std::string(ScriptRuntime::kVersion))
      : GraphComponent(std::make_unique<G>(), std::move(version)) {}
  // Dereferences without a check, so it may be called only while the component holds its logic.
  // After a version mismatch Logic() is null and this must not be used.
  G& Graph() { return *LogicAs<G>(); }
};
using ContractComponent = DeclaredComponent<ContractGraph>;

class GraphTableTest : public testing::GraphRuntimeTest {
 protected:
  void SetUp() override {
    // The base fixture goes first. The journals and the poll switch are globals that outlive a
    // test, so they are reset here and not left to the test before.
    GraphRuntimeTest::SetUp();
    g_journal.clear();
    g_steps.clear();
    g_journal_polls = false;
    TypeRegistry::Global().Register<LatchEvent>("TestGraphTableLatch");
    TypeRegistry::Global().Register<CommandEvent>("TestGraphTableCommand");
    TypeRegistry::Global().Register<Crank>("TestGraphTableCrank");
    TypeRegistry::Global().Register<ContractComponent>("TestContractComponent");
    // These objects exist before a graph is added, because names are looked up once at Start. The
    // graph's own object starts without components; each test decides which graph it gets.
    lever_ = GameObject::Create("Lever");
    crank_ = GameObject::Create("Crank")->AddComponent<Crank>();
    door_ = GameObject::Create("Door");
    master_ = MakeMaster();
    graph_object_ = GameObject::Create("Graph");
  }
  // Adds the graph but does not step, so on return Awake and OnEnable have run and Start has not.
  // Tests use that gap to replace the name lookup or to look at the order of the first calls.
  template <class G>
  DeclaredComponent<G>* Add(const std::string& version = std::string(ScriptRuntime::kVersion)) {
    TypeRegistry::Global().Register<DeclaredComponent<G>>("Test" + ShortClassName(typeid(G)));
    auto made = MakeObject<DeclaredComponent<G>>(version);
    // The raw pointer is taken before the move, since ownership goes to the object on the next
    // line and made is empty afterwards.
    DeclaredComponent<G>* component = made.get();
    graph_object_->AddComponent(std::move(made));
    return component;
  }
  // Adds a ContractGraph and runs the frame in which it starts. The log is cleared at the end, so
  // error counts in a test begin at zero. The journal is not cleared: it may still hold "child
  // enabled", and tests that compare it whole call Take first.
  ContractGraph& Start() {
    component_ = graph_object_->AddComponent<ContractComponent>();
    Step();
    // The one binding the scene lacks on purpose is reported as the graph starts, and nothing
    // else is.
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(
        LogLevel::kError, "Graph 'ContractGraph': binding 'O005' finds no object 'Missing'"));
    Logged().Clear();
    return component_->Graph();
  }
  // Hands over the journal and leaves an empty one in a single step.
  Journal Take() { return std::exchange(g_journal, {}); }
  // Does nothing on an object without a LatchEvent. Tests rely on that to show that an object the
  // graph never took up stays silent, without having to check for the component first.
  void Solve(GameObject* object) {
    if (auto* latch = object->GetComponent<LatchEvent>()) latch->Solve();
  }

  GameObject* lever_ = nullptr;
  Crank* crank_ = nullptr;
  GameObject* door_ = nullptr;
  GameObject* master_ = nullptr;
  GameObject* graph_object_ = nullptr;
  ContractComponent* component_ = nullptr;
};

TEST_F(GraphTableTest, BindingsAddEventComponentsOnlyAndHearInBindingOrderDepthFirst) {
  Start();
  EXPECT_NE(lever_->GetComponent<LatchEvent>(), nullptr);
  EXPECT_NE(master_->GetComponent<CommandEvent>(), nullptr);
  EXPECT_EQ(door_->GetComponent<Crank>(), nullptr) << "a game component is never added";
  Take();

  // Two bindings of one object, in binding order; the first one's fan-out depth first.
  Solve(lever_);
  // O002 runs N001, whose Out leads to N007 with its child N008 and then to N009; only when that
  // whole chain is done does O003 run N002. A breadth-first walk would put "fan b" before "fan a
  // child".
  EXPECT_EQ(Take(), (Journal{"lever", "fan a", "fan a child", "fan b", "lever again"}));
  crank_->Turn(0);
  EXPECT_EQ(Take(), Journal{"crank"});
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, RepeatedDisableAndEnableLeavesOneHandlerPerEvent) {
  struct Case {
    const char* name;
    std::function<void(ContractComponent*, bool)> set;
  };
  const Case cases[] = {
      {"component", [](ContractComponent* c, bool on) { c->SetEnabled(on); }},
      {"object", [](ContractComponent* c, bool on) { c->GetGameObject()->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second case needs a fresh graph with the first one gone, or both would hear the lever
    // and each entry would come twice. The event components added by the first graph remain on
    // their objects.
    if (component_ != nullptr) DestroyImmediate(component_);
    Start();
    // Several rounds, because a handler left behind by a disable or added twice by an enable shows
    // up as repeated entries, and the repeats would grow with each round.
    for (int round = 0; round < 3; ++round) {
      c.set(component_, false);
      Take();
      Solve(lever_);
      crank_->Turn(0);
      master_->GetComponent<CommandEvent>()->Fire("x");
      EXPECT_EQ(Take(), Journal{}) << "a disabled graph hears nothing";
      c.set(component_, true);
      Step();
      Take();
      Solve(lever_);
      crank_->Turn(0);
      master_->GetComponent<CommandEvent>()->Fire("x");
      // The last entry is "x" and not "command", since the fired text replaces N006's tag through
      // V002.
      EXPECT_EQ(Take(),
                (Journal{"lever", "fan a", "fan a child", "fan b", "lever again", "crank", "x"}));
    }
  }
}

TEST_F(GraphTableTest, OnEnableRunsBeforeStartAndNamesAreLookedUpOnceAtStart) {
  std::vector<std::string> asked;
  component_ = graph_object_->AddComponent<ContractComponent>();
  // Put in place after the component was added and before the first Step, so it records exactly
  // the names that Start asks for.
  component_->Graph().SetNameLookup([&](const std::string& name) -> GameObject* {
    asked.push_back(name);
    return GameObject::Find(name);
  });
  // Awake and OnEnable ran: the shared source is subscribed, no name asked yet.
  EXPECT_TRUE(asked.empty());
  EXPECT_TRUE(component_->Graph().IsRegistered());
  EXPECT_EQ(master_->GetComponent<CommandEvent>()->Fired.Count(), 1);
  Step();
  // One request for each named binding, in declaration order, with repeats: Lever and Crank are
  // asked for twice because two bindings name each of them. O001 is shared and O007 has no name,
  // so neither appears.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"Lever", "Lever", "Crank", "Missing", "Door", "Crank"}));

  // A name missing at Start is never found later.
  GameObject* late = GameObject::Create("Missing");
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step(3);
  // late carries the name O005 wanted but never received a LatchEvent, so Solve has nothing to
  // raise. The count of six below shows that disabling, enabling and three more frames asked for
  // no name again.
  Solve(late);
  EXPECT_EQ(late->GetComponent<LatchEvent>(), nullptr);
  EXPECT_EQ(asked.size(), 6u);
}

TEST_F(GraphTableTest, DestroyedBindingsReadAsNoneAndASharedSourceIsFoundNextFrame) {
  ContractGraph& graph = Start();
  Take();
  Destroy(door_);
  Step();
  // The destroyed door leaves its element in place as none, so the entry ends in "-" and the list
  // does not close up around it.
  graph.Table()->RunInput("N004", "In");
  EXPECT_EQ(Take().back(), "targets Lever-");

  Destroy(master_);
  Step(2);
  master_ = MakeMaster();
  Step();
  master_->GetComponent<CommandEvent>()->Fire("again");
  // A single entry shows both that the new master was found and that it was subscribed once. The
  // new master is a different object, so the old subscription could not have carried over.
  EXPECT_EQ(Take(), Journal{"again"});
  EXPECT_EQ(master_->GetComponent<CommandEvent>()->Fired.Count(), 1);

  // The shared event component destroyed on a living object is missing as well.
  Destroy(master_->GetComponent<CommandEvent>());
  Step(2);
  // The master itself is still alive here; the graph has put a new CommandEvent on it during the
  // two frames, as it did when it was first enabled.
  ASSERT_NE(master_->GetComponent<CommandEvent>(), nullptr);
  master_->GetComponent<CommandEvent>()->Fire("once more");
  EXPECT_EQ(Take(), Journal{"once more"});
  EXPECT_EQ(master_->GetComponent<CommandEvent>()->Fired.Count(), 1);
  Step(2);
  EXPECT_EQ(master_->GetComponent<CommandEvent>()->Fired.Count(), 1)
      << "held: not subscribed again";
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, TargetListsGrowToTheirLinksAndNeverShrink) {
  ContractGraph& graph = Start();
  graph.Table()->RunInput("N004", "In");
  auto* targets = graph.NodeAs<ProbeNode>("N004");
  EXPECT_EQ(targets->targets, 2);
  // A list socket that was longer keeps its other elements.
  graph.Table()->SetConstant(3, "Target", VariantList{Variant(), Variant(), Variant(door_)});
  graph.Table()->RunInput("N004", "In");
  EXPECT_EQ(targets->targets, 3);
  EXPECT_EQ(Take().back(), "targets LeverDoorDoor");
}

TEST_F(GraphTableTest, AnEventRaisedInsideAnInputRunsBeforeTheOutputsAreRead) {
  ContractGraph& graph = Start();
  Take();
  graph.Table()->RunInput("N010", "In");  // N010 raises, its handler closes it: Open reads false
  // N011 is missing from the journal because Open was read after the handler of Raised had closed
  // the node.
  EXPECT_EQ(Take(), Journal{"raiser"});
  EXPECT_FALSE(graph.NodeAs<ProbeNode>("N010")->open);
}

// Each node names its graph and label in its own log lines, also deep in a fan-out and inside
// a nested graph.
TEST_F(GraphTableTest, ANodeNamesItsOwnGraphAndLabelDeepInAChainAndInANestedGraph) {
  ContractGraph& graph = Start();
  Take();
  g_steps.clear();
  Solve(lever_);
  EXPECT_EQ(g_steps,
            (Journal{"Graph 'ContractGraph': node 'N001'", "Graph 'ContractGraph': node 'N007'",
                     "Graph 'ContractGraph': node 'N008'", "Graph 'ContractGraph': node 'N009'",
                     "Graph 'ContractGraph': node 'N002'"}));
  g_steps.clear();
  ASSERT_TRUE(graph.child.RunExternalInput("Ring"));
  // The chain begins at the child's N001 and crosses into the host's N009 within one call, so the
  // reported graph has to change in the middle of it.
  EXPECT_EQ(g_steps,
            (Journal{"Graph 'ChildGraph': node 'N001'", "Graph 'ContractGraph': node 'N009'"}));
}

// A step taken up again after a reload feeds its sockets and runs as a relay does, but the
// chain past it is not run a second time; its events still run theirs.
TEST_F(GraphTableTest, AnInputRunAgainFollowsNoneOfItsOutputs) {
  ContractGraph& graph = Start();
  Take();
  // Compare with the first test, where N001 run through its event also brings both fans. The
  // return value tells whether the node and the input exist, as the two false cases below show.
  ASSERT_TRUE(graph.Table()->RunInputAgain("N001", "In"));
  EXPECT_EQ(Take(), Journal{"lever"}) << "neither fan";
  ASSERT_TRUE(graph.Table()->RunInputAgain("N004", "In"));
  EXPECT_EQ(Take(), Journal{"targets LeverDoor"}) << "its links fed";
  ASSERT_TRUE(graph.Table()->RunInputAgain("N010", "In"));
  EXPECT_EQ(Take(), Journal{"raiser"});
  EXPECT_FALSE(graph.NodeAs<ProbeNode>("N010")->open) << "its event's chain closed it";
  EXPECT_FALSE(graph.Table()->RunInputAgain("N099", "In"));
  EXPECT_FALSE(graph.Table()->RunInputAgain("N001", "Nothing"));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, EventValuesFeedVariablesAndValueOutputsWriteThemBack) {
  ContractGraph& graph = Start();
  master_->GetComponent<CommandEvent>()->Fire("open sesame");
  // Two effects of one Fire: the text reaches V002, and the chain through N006 to N005's Set True
  // writes V001, which is read below under its exposed name.
  EXPECT_EQ(graph.VariableValue("V002")->AsString(), "open sesame");
  EXPECT_TRUE(component_->GetVariable("opened").AsBool());
  component_->SetVariable("opened", 0);
  // The variable was given the int 0 and reads back as a bool, so setting it from outside cannot
  // change its type.
  EXPECT_EQ(component_->GetVariable("opened"), Variant(false)) << "kept as its declared type";
  component_->SetVariable("no such", 1);
  EXPECT_TRUE(component_->GetVariable("no such").IsNull());
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 2) << Logged().Dump();
}

TEST_F(GraphTableTest, RelayCopyMovesHandlersOnlyWhileRegistered) {
  ContractGraph& graph = Start();
  GameObject* second = GameObject::Create("Second");
  GraphTable::Binding* relayed = graph.Table()->FindBinding("O007");
  Take();

  // Disabled: the relay takes the previous copy only; nothing is heard.
  component_->SetEnabled(false);
  relayed->object->Set(second);
  // RunInput works on a disabled graph as well, and this run journals "relayed Second". What must
  // not happen is that the relay puts a component on the object or subscribes to it.
  graph.Table()->RunInput("N012", "In");
  EXPECT_EQ(second->GetComponent<LatchEvent>(), nullptr);
  EXPECT_EQ(relayed->object->SubscriptionCount(), 0);

  // Enabled again: the resync subscribes it once; a later change moves at the relay.
  component_->SetEnabled(true);
  // OnSolved and OnUnsolved of the LatchEvent that enabling has put on Second.
  EXPECT_EQ(relayed->object->SubscriptionCount(), 2);
  GameObject* third = GameObject::Create("Third");
  relayed->object->Set(third);
  graph.Table()->RunInput("N012", "In");
  ASSERT_NE(third->GetComponent<LatchEvent>(), nullptr);
  // The move has two halves: the handlers on the old object are removed and one per event is added
  // on the new one. If the first half were missing, a Solve on Second would still be heard.
  EXPECT_EQ(second->GetComponent<LatchEvent>()->OnSolved.Count(), 0);
  EXPECT_EQ(third->GetComponent<LatchEvent>()->OnSolved.Count(), 1);
  EXPECT_EQ(Take(),
            (Journal{"child disabled", "relayed Second", "child enabled", "relayed Third"}));
}

TEST_F(GraphTableTest,
       MethodStepsReportAndSkipAMissingComponentAndEndOnlyTheirChainOnAMissingObject) {
  ContractGraph& graph = Start();
  Take();
  struct Case {
    const char* node;
    const char* name;
    int errors;
    Journal journal;
  };
  // For M001 the entry "crank" comes first, because Turn raises Turned inside the call and O004's
  // handler runs before the step follows its Out. A missing component skips the call and goes on;
  // a missing object ends the chain.
  const Case cases[] = {
      {"M001", "object and component", 0, {"crank", "after step"}},
      {"M002", "component missing", 1, {"after step"}},
      {"M003", "object missing", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Logged().Clear();
    graph.Table()->RunInput(c.node, "In");
    EXPECT_EQ(Take(), c.journal);
    EXPECT_EQ(Logged().Count(LogLevel::kError), c.errors) << Logged().Dump();
  }
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "ContractGraph"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "M003"));
  // M001 alone reached the crank, with By = 2. The two other steps were skipped, so their Turn(1)
  // adds nothing.
  EXPECT_EQ(crank_->turns, 2);
  graph.Table()->RunInput("M002", "In");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "step 'M002' finds no Crank on 'Door'"))
      << Logged().Dump();
  EXPECT_EQ(graph.VariableValue("turns")->AsInt(), 2);
}

// A node step that names an object it cannot do without.
class NeedyGraph : public ScriptGraph {
 public:
  NeedyGraph() {
    Bind("O001", "Lever");
    Bind("O002", "Missing");
    // Needs marks the socket as one the step cannot run without. N001 gets Lever and N002 gets the
    // binding that finds nothing; both lead to N003, so "after" shows which chain went on.
    Node<ProbeNode>("N001").Set("Tag", "with").Needs("Subject");
    Node<ProbeNode>("N002").Set("Tag", "without").Needs("Subject");
    Node<ProbeNode>("N003").Set("Tag", "after");
    Link("O001", "N001.Subject");
    Link("O002", "N002.Subject");
    Link("N001.Out", "N003.In");
    Link("N002.Out", "N003.In");
  }
};

TEST_F(GraphTableTest, ANodeStepWithoutAnObjectItNeedsEndsOnlyItsChainNamingGraphAndStep) {
  auto* component = Add<NeedyGraph>();
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "binding 'O002' finds no object 'Missing'"));
  Logged().Clear();
  NeedyGraph& graph = component->Graph();
  graph.Table()->RunInput("N001", "In");
  EXPECT_EQ(Take(), (Journal{"with", "after"}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  graph.Table()->RunInput("N002", "In");
  EXPECT_EQ(Take(), Journal{}) << "the node is not called, nor anything after it";
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'NeedyGraph': step 'N002'"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Subject'"));
  // A socket the node lacks is a declaration error.
  Logged().Clear();
  // A local graph that is never added to an object: the error comes from the constructor itself,
  // so no component and no Step are needed to see it.
  struct Wrong : ScriptGraph {
    Wrong() { Node<ProbeNode>("N001").Needs("Nothing"); }
  } wrong;
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no socket 'Nothing'"));
}

// A node's own log lines can say where it sits; one no graph declared says only that it is a
// node.
TEST_F(GraphTableTest, ADeclaredNodeKnowsItsGraphAndLabelForItsLogLines) {
  NeedyGraph graph;
  EXPECT_EQ(graph.NodeAs<ProbeNode>("N002")->Placement(), "Graph 'NeedyGraph': node 'N002'");
  ProbeNode loose;
  EXPECT_EQ(loose.Placement(), "Node");
}

TEST_F(GraphTableTest, PropertyLinksReadTheTypeDefaultWhenTheComponentIsMissing) {
  ContractGraph& graph = Start();
  crank_->speed = 4.5f;
  // The speed goes through P001 to N015's Value and from its Target into V004. The step itself
  // holds no reference to the crank.
  graph.Table()->RunInput("N015", "In");
  EXPECT_EQ(graph.VariableValue("V004")->AsFloat(), 4.5f);
  // The door has no crank: its property reads 0, which is written into the crank's.
  graph.Table()->RunInput("N016", "In");
  EXPECT_EQ(crank_->speed, 0.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, TheSharedPassStandsWhereTheGraphPutsIt) {
  // O001 is declared before the shared O002, so the order of declaration alone does not decide who
  // is asked first. Without the call to SharedEventsHere the shared source comes before all
  // instances; with it, the shared source is taken at the marked place, between Crank and Lever.
  class Shared : public ScriptGraph {
   public:
    explicit Shared(bool after_instances) {
      Bind("O001", "Crank");
      if (after_instances) SharedEventsHere();
      BindShared("O002", "Controller").Events<CommandEvent>();
      Bind("O003", "Lever").Events<LatchEvent>();
    }
  };
  class First : public Shared {
   public:
    First() : Shared(false) {}
  };
  class Later : public Shared {
   public:
    Later() : Shared(true) {}
  };
  struct Case {
    const char* name;
    std::function<ScriptGraph&()> make;
    std::vector<std::string> asked;
  };
  const Case cases[] = {
      {"first",
       [&]() -> ScriptGraph& { return Add<First>()->Graph(); },
       {"Controller", "Crank", "Lever"}},
      {"after the instances",
       [&]() -> ScriptGraph& { return Add<Later>()->Graph(); },
       {"Crank", "Controller", "Lever"}},
  };
  GameObject::Create("Controller");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    ScriptGraph& graph = c.make();
    // Adding the graph has already enabled it and looked for the shared source. The lookup is
    // therefore replaced first, and names asked up to the explicit HookUpScene are thrown away.
    graph.SetNameLookup([&](const std::string& name) -> GameObject* {
      asked.push_back(name);
      return GameObject::Find(name);
    });
    component_ = nullptr;
    graph.OnDisable();  // start over unregistered, as a fresh start is
    asked.clear();
    graph.HookUpScene();
    EXPECT_EQ(asked, c.asked);
    // Each case needs an object of its own, so the graph of the previous case cannot take part.
    DestroyImmediate(graph_object_);
    graph_object_ = GameObject::Create("Graph");
  }
}

TEST_F(GraphTableTest, SetOutputsAreFollowedInSocketOrderWhateverTheLinkOrder) {
  class Order : public ScriptGraph {
   public:
    Order() {
      Node<SetBoolNode>("N001");
      Node<ProbeNode>("N002").Set("Tag", "set true");
      Node<ProbeNode>("N003").Set("Tag", "out");
      Node<ProbeNode>("N004").Set("Tag", "out again");
      ExternalInput("X001", "Go");
      // Set True is linked ahead of Out, but the journal below begins with the two Out chains. The
      // order of the node's outputs decides between sockets, and link order decides between links
      // of the same socket, as "out" and "out again" show.
      Link("X001", "N001.Set True");
      Link("N001.Set True", "N002.In");
      Link("N001.Out", "N003.In");
      Link("N001.Out", "N004.In");
      Link("N001.Set False", "N002.In");
    }
  };
  auto* component = Add<Order>();
  Step();
  component->Graph().RunExternalInput("Go");
  EXPECT_EQ(Take(), (Journal{"out", "out again", "set true"}));
}

// What a structure test reads: each chain's continuations in link order, by declared names.
TEST_F(GraphTableTest, LinksFromListsEachChainsContinuationsInLinkOrder) {
  ContractGraph& graph = Start();
  const GraphTable& table = *graph.Table();
  EXPECT_EQ(table.LinksFrom("N001.Out"), (std::vector<std::string>{"N007.In", "N009.In"}));
  EXPECT_EQ(table.LinksFrom("O002.OnSolved"), std::vector<std::string>{"N001.In"});
  EXPECT_EQ(table.LinksFrom("N006.Out"), std::vector<std::string>{"N005.Set True"});
  EXPECT_EQ(table.LinksFrom("N010.Raised"), std::vector<std::string>{"N010.Close"});
  EXPECT_EQ(table.LinksFrom("G001.External_1"), std::vector<std::string>{"N009.In"});
  EXPECT_EQ(table.LinksFrom("M002.Out"), std::vector<std::string>{"N013.In"});
  // Linked nowhere, or no such end: nothing.
  EXPECT_TRUE(table.LinksFrom("O002.OnUnsolved").empty());
  EXPECT_TRUE(table.LinksFrom("N013.Out").empty());
  EXPECT_TRUE(table.LinksFrom("N099.Out").empty());
  // O006 binds the door without Events, so it has no such event to link from; the answer is an
  // empty list and not an error.
  EXPECT_TRUE(table.LinksFrom("O006.OnSolved").empty());
}

TEST_F(GraphTableTest, AnExceptionInAChainIsLoggedAndTheRaiserGoesOn) {
  class Failing : public ScriptGraph {
   public:
    Failing() {
      Bind("O001", "Lever").Events<LatchEvent>();
      Node<ProbeNode>("N001").Set("Tag", "failing").Set("Fail", true);
      Node<ProbeNode>("N002").Set("Tag", "never");
      Node<FramesNode>("N003").Set("Frames", 1);
      Node<ProbeNode>("N004").Set("Tag", "driven failing").Set("Fail", true);
      ExternalInput("X001", "Go");
      ExternalInput("X002", "Fail");
      Link("O001.OnSolved", "N001.In");
      Link("N001.Out", "N002.In");
      Link("X001", "N003.In");
      Link("X002", "N001.In");
      Link("N003.After Delay", "N004.In");
    }
  };
  auto* component = Add<Failing>();
  Step();
  int after = 0;
  // Added after the graph's own handler on the same event, so it is reached only if the exception
  // does not leave the graph's handler.
  lever_->GetComponent<LatchEvent>()->OnSolved.Add([&](Object*, const EventArgs&) { ++after; });
  Solve(lever_);
  EXPECT_EQ(after, 1) << "the raiser's other handlers still run";
  EXPECT_EQ(Take(), Journal{"failing"});
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();

  // N003 has Frames 1, so its chain runs from the next update and not from this call. This covers
  // an exception in a driven chain, where there is no raiser to return to.
  EXPECT_TRUE(component->Graph().RunExternalInput("Go"));
  Step();
  EXPECT_EQ(Take(), Journal{"driven failing"});
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
  Step();
  // True means that the input exists, not that its chain ran to the end: N001 throws here and the
  // result is still true. An unknown name gives false.
  EXPECT_TRUE(component->Graph().RunExternalInput("Fail")) << "the caller of an input goes on";
  EXPECT_EQ(Take(), Journal{"failing"});
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3) << Logged().Dump();
  EXPECT_FALSE(component->Graph().RunExternalInput("Nothing"));
}

TEST_F(GraphTableTest, DelaysContinueOnlyFromUpdateAndEachFlagIsReadAtItsTurn) {
  class Delays : public ScriptGraph {
   public:
    Delays() {
      Node<FramesNode>("N001").Set("Frames", 0);  // started last, by N003
      Node<ProbeNode>("N002").Set("Tag", "first done");
      Node<FramesNode>("N003").Set("Frames", 2);
      Node<FramesNode>("N004").Set("Frames", 5);  // started by N003, later in node order
      Node<ProbeNode>("N005").Set("Tag", "early done");
      Node<ProbeNode>("N006").Set("Tag", "late done");
      Node<ProbeNode>("N007").Set("Tag", "stopped");
      ExternalInput("X001", "Go");
      Link("X001", "N003.In");
      Link("N003.After Delay", "N001.In");
      Link("N003.After Delay", "N004.In");
      // Has to stay after the link to N004.In. In clears a pending stop, so with the two links
      // swapped the node would simply run its five frames and "late done" would follow.
      Link("N003.After Delay", "N004.Stop");
      Link("N001.After Delay", "N005.In");
      Link("N004.Stopped", "N007.In");
      Link("N004.After Delay", "N006.In");
    }
  };
  auto* component = Add<Delays>();
  Step();
  Delays& graph = component->Graph();
  graph.RunExternalInput("Go");
  EXPECT_TRUE(graph.Table()->IsDriven("N003"));
  EXPECT_EQ(Take(), Journal{}) << "a delay never continues inside its In";
  Step();  // N003: 2 -> 1
  EXPECT_EQ(Take(), Journal{});
  Step();  // N003 ends: N001 (earlier) waits for the next frame, N004 (later) is advanced now
  // Nodes are advanced in declaration order. N003 ends and starts both others within the same
  // pass; N004 is still to come in it and reports the stop at once, while N001's turn has passed
  // already.
  EXPECT_EQ(Take(), Journal{"stopped"});
  EXPECT_TRUE(graph.Table()->IsDriven("N004")) << "the frame that reports the stop";
  Step();
  EXPECT_EQ(Take(), Journal{"early done"}) << "duration 0 continues on the next update";
  EXPECT_FALSE(graph.Table()->IsDriven("N004"));
  Step(3);
  EXPECT_FALSE(graph.Table()->IsDriven("N001"));
  EXPECT_FALSE(graph.Table()->IsDriven("N003"));
}

TEST_F(GraphTableTest, UpdateOrderIsDeclarationOrderThenDrivenUnlessTheGraphGivesItsOwn) {
  class Polls : public ScriptGraph {
   public:
    // Three polls are expected per update: N002, N003 and the one inside the nested child. The
    // driven delay N001 is declared first, so a driven node that took its place by declaration
    // would show up ahead of the polls.
    explicit Polls(bool own) {
      Node<FramesNode>("N001").Set("Frames", 1);
      Node<PollNode>("N002");
      Nest("G001", child);
      Node<PollNode>("N003");
      Node<ProbeNode>("N004").Set("Tag", "driven");
      Link("N001.After Delay", "N004.In");
      // Names all four entries, with the delay in front, which moves "driven" from the end of the
      // journal to its start.
      if (own) UpdateOrder({"N001", "N003", "N002", "G001"});
    }
    ChildGraph child;
  };
  class Default : public Polls {
   public:
    Default() : Polls(false) {}
  };
  class Own : public Polls {
   public:
    Own() : Polls(true) {}
  };
  struct Case {
    const char* name;
    std::function<Polls&()> make;
    Journal expected;
  };
  const Case cases[] = {
      {"default",
       [&]() -> Polls& { return Add<Default>()->Graph(); },
       {"poll", "poll", "poll", "driven"}},
      {"own list",
       [&]() -> Polls& { return Add<Own>()->Graph(); },
       {"driven", "poll", "poll", "poll"}},
  };
  g_journal_polls = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Polls& graph = c.make();
    Step();
    // Frames is 1, so the delay ends in the very next Step, the one whose journal is compared.
    // Take drops what adding and starting the graph has journaled, such as "child enabled".
    graph.Table()->RunInput("N001", "In");
    Take();
    Step();
    EXPECT_EQ(Take(), c.expected);
    DestroyImmediate(graph_object_);
    graph_object_ = GameObject::Create("Graph");
  }
}

TEST_F(GraphTableTest, NestedGraphsAndGraphEventsFollowTheHostsOrder) {
  ContractGraph& graph = Start();
  // A nested graph has no object of its own; its owner is the object that carries the host.
  EXPECT_EQ(graph.child.Owner(), graph_object_);
  Take();
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  EXPECT_EQ(Take(), (Journal{"child disabled", "child enabled"}));
  // The child's external output reaches the host's chain; its external input runs in the
  // caller's chain.
  graph.child.RunExternalInput("Ring");
  EXPECT_EQ(Take(), (Journal{"child ring", "fan b"}));
  Event<EventArgs>* output = graph.child.ExternalOutputEvent("External_1");
  ASSERT_NE(output, nullptr);
  // One handler, the host's, even after the disable and enable above.
  EXPECT_EQ(output->Count(), 1);
  DestroyImmediate(graph_object_);
}

TEST_F(GraphTableTest, VersionMismatchLeavesADeclaredGraphInert) {
  auto* component = Add<ContractGraph>("0.0.1");
  Step(2);
  // With no logic there is nothing to enable: no binding is resolved, so Lever never receives a
  // LatchEvent, and reading or setting a variable is still accepted but has no effect.
  EXPECT_EQ(component->Logic(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(component->GetVariable("opened").IsNull());
  component->SetVariable("opened", true);
  Solve(lever_);
  EXPECT_EQ(lever_->GetComponent<LatchEvent>(), nullptr);
  EXPECT_EQ(Take(), Journal{});
}

// Unloads the scene it lives in from inside its chain.
class UnloadingGraph : public ScriptGraph {
 public:
  // The step unloads the scene that holds the crank, and the graph lives in the same one, so the
  // chain goes on to N001 after its own scene has been asked to go. Links that name M001 without a
  // socket enter at its In.
  UnloadingGraph() {
    Bind("O001", "Lever").Events<LatchEvent>();
    Bind("O002", "Crank");
    Method<Crank>("M001", "O002", [](Crank& c, const SocketValues&) {
      SceneManager::UnloadSceneAsync(c.GetGameObject()->GetScene());
    });
    Node<ProbeNode>("N001").Set("Tag", "after unload");
    Link("O001.OnSolved", "M001");
    Link("M001.Out", "N001.In");
  }
};

TEST_F(GraphTableTest, AChainThatUnloadsItsOwnSceneFinishesAndTheGraphGoesAtFrameEnd) {
  Scene* other = SceneManager::CreateScene("Other");
  (void)other;
  Add<UnloadingGraph>();
  Step();
  // A Ref reads as null once the object is destroyed, while the raw graph_object_ would be left
  // pointing at freed memory. The check after the two frames depends on that.
  Ref<GameObject> graph_object = graph_object_;
  Solve(lever_);
  EXPECT_EQ(Take(), Journal{"after unload"});
  EXPECT_NE(graph_object.Get(), nullptr) << "still there until the frame ends";
  Step(2);
  EXPECT_EQ(graph_object.Get(), nullptr);
}

// A form that several graphs share, declared by its own constructor; its method steps name the
// graph each one ends up in.
class SharedForm : public ScriptGraph {
 protected:
  // While this constructor runs, the dynamic type of the object is still SharedForm, so a name
  // taken now would be the form's. The message has to name the finished class, so the name must be
  // found later, after construction.
  SharedForm() {
    Bind("O001", "Lever").Events<LatchEvent>();
    Bind("O002", "Nowhere");
    Method<Crank>("M001", "O002", [](Crank& c, const SocketValues&) { c.Turn(1); });
    Link("O001.OnSolved", "M001");
  }
};
class GraphOnSharedForm : public SharedForm {};

TEST_F(GraphTableTest, AStepDeclaredByASharedFormNamesTheGraphItIsIn) {
  Add<GraphOnSharedForm>();
  Step();
  Solve(lever_);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "Graph 'GraphOnSharedForm': step 'M001' needs the object of 'O002'"))
      << Logged().Dump();
}

TEST_F(GraphTableTest, TheStructureDumpListsNodesByClassBindingsAndSubscriptions) {
  // There is no Step, so Start has not run and the missing object of O005 is not reported yet;
  // hence the zero errors at the end. The dump needs only the declarations.
  component_ = graph_object_->AddComponent<ContractComponent>();
  std::string dump = component_->Graph().DescribeStructure();
  EXPECT_NE(dump.find("graph ContractGraph\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("nodes 19\n"), std::string::npos) << dump;
  // Method steps are counted among the nodes. The total of 19 is made of 13 probes, one
  // SetBoolNode, two SetFloatNodes and these three; properties and the nested graph's nodes are
  // not in it.
  EXPECT_NE(dump.find("  MethodStepNode x3: M001 M002 M003\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("  ProbeNode x13:"), std::string::npos) << dump;
  EXPECT_NE(
      dump.find("  O001 <script master> shared kind CommandEvent events CommandEvent (Fired)"),
      std::string::npos)
      << dump;
  EXPECT_NE(dump.find("  O002 \"Lever\" kind LatchEvent events LatchEvent (OnSolved, OnUnsolved)"),
            std::string::npos)
      << dump;
  EXPECT_NE(dump.find("  V001 bool false exposed opened\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("nested 1\n  G001 ChildGraph\n"), std::string::npos) << dump;
  // The nine scene events are two each for O002, O003, O005 and O007, which hear LatchEvent, and
  // one for O004. Declared handlers are counted, so the binding without an object is included.
  EXPECT_NE(dump.find("subscriptions: node events 14, scene events 9, shared events 1"),
            std::string::npos)
      << dump;
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, ADeclarationErrorIsLoggedAndItsLinkLeftOut) {
  class Broken : public ScriptGraph {
   public:
    Broken() {
      Node<ProbeNode>("N001");
      // One error although both ends are wrong, since N002 does not exist either. With the unknown
      // input on the next link and the unknown socket after it, that makes the three expected
      // below.
      Link("N001.Nowhere", "N002.In");
      Link("N001.Out", "N001.Sideways");
      Node<ProbeNode>("N003").Set("No Such Socket", 1);
    }
  };
  auto* component = Add<Broken>();
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "N001.Nowhere"));
  component->Graph().Table()->RunInput("N001", "In");
}

// A binding that names its events hears only those: the others get no handler and no link.
TEST_F(GraphTableTest, ABindingThatNamesItsEventsHearsOnlyThose) {
  class Filtered : public ScriptGraph {
   public:
    Filtered() {
      // "Unsolved" is accepted for OnUnsolved, as the dump below shows. "OnBroken" matches nothing
      // and gives the first error; the link from OnSolved, an event that exists but is not listed,
      // gives the second.
      Bind("O001", "Lever").Events<LatchEvent>({"Unsolved", "OnBroken"});
      Node<ProbeNode>("N001").Set("Tag", "unsolved");
      Node<ProbeNode>("N002").Set("Tag", "solved");
      Link("O001.OnUnsolved", "N001.In");
      Link("O001.OnSolved", "N002.In");
    }
  };
  auto* component = Add<Filtered>();
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "hears no event 'OnBroken'"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "does not hear that event"));
  std::string dump = component->Graph().DescribeStructure();
  EXPECT_NE(dump.find("events LatchEvent (OnUnsolved)\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("scene events 1,"), std::string::npos) << dump;
  auto* latch = lever_->GetComponent<LatchEvent>();
  ASSERT_NE(latch, nullptr);
  EXPECT_EQ(latch->OnSolved.Count(), 0);
  EXPECT_EQ(latch->OnUnsolved.Count(), 1);
  Take();
  latch->Solve();
  latch->Unsolve();
  // Solve finds no handler of this graph, so "solved" is absent even though a probe with that tag
  // is declared.
  EXPECT_EQ(Take(), Journal{"unsolved"});
}

TEST_F(GraphTableTest, EveryLinkedOutputIsReadBeforeAnyChainRuns) {
  class ReadFirst : public ScriptGraph {
   public:
    ReadFirst() {
      Node<ProbeNode>("N001").Set("Tag", "gate");
      Node<ProbeNode>("N002").Set("Tag", "read while open");
      ExternalInput("X001", "Go");
      Link("X001", "N001.In");
      Link("N001.Out", "N001.Close");  // the first output's chain closes the node...
      Link("N001.Open", "N002.In");    // ...whose second output was read set before it
    }
  };
  auto* component = Add<ReadFirst>();
  Step();
  component->Graph().RunExternalInput("Go");
  // Open was true when the outputs were read, so N002 runs although the chain of Out had closed
  // N001 by then. This differs from a handler of Raised, which runs inside the input and so before
  // that reading.
  EXPECT_EQ(Take(), (Journal{"gate", "read while open"}));
  EXPECT_FALSE(component->Graph().NodeAs<ProbeNode>("N001")->open);
}

TEST_F(GraphTableTest, AMethodStepWithoutItsComponentKeepsItsLastResult) {
  ContractGraph& graph = Start();
  graph.Table()->RunInput("M001", "In");
  EXPECT_EQ(graph.VariableValue("turns")->AsInt(), 2);
  Destroy(crank_);
  Step();
  // The 9 sets apart two outcomes that would otherwise look alike: a variable left untouched would
  // stay 9, whereas the step writing its kept result brings it back to 2.
  graph.SetVariableValue("turns", 9);
  Take();
  graph.Table()->RunInput("M001", "In");
  EXPECT_EQ(Take(), Journal{"after step"}) << "the chain goes on";
  EXPECT_EQ(graph.VariableValue("turns")->AsInt(), 2) << "the result is the last call's";
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "step 'M001' finds no Crank on 'Crank'"));
}

TEST_F(GraphTableTest, AMethodStepReadsItsBindingAsARelayDoes) {
  // The relay writes an object the graph hears; the step on it finds the event component the
  // handlers brought, and the object's events reach the graph at once.
  class Found : public ScriptGraph {
   public:
    Found() {
      // The object is empty until N001 finds Second. Its GameObject output must reach O001 before
      // the Found chain runs M001, or the step would have no object to work on.
      BindUnnamed("O001").Events<LatchEvent>();
      Node<GetGameObjectByNameNode>("N001").Set("Name", "Second");
      Method<LatchEvent>("M001", "O001",
                         [](LatchEvent&, const SocketValues&) { g_journal.push_back("step"); });
      Node<ProbeNode>("N002").Set("Tag", "heard");
      ExternalInput("X001", "Go");
      Link("X001", "N001.In");
      Link("N001.GameObject", "O001");
      Link("N001.Found", "M001.In");
      Link("O001.OnSolved", "N002.In");
    }
  };
  GameObject* second = GameObject::Create("Second");
  auto* component = Add<Found>();
  Step();
  component->Graph().RunExternalInput("Go");
  // Second had no LatchEvent when it was created. The step could run because writing the object
  // into O001 had already brought the component along.
  EXPECT_EQ(Take(), Journal{"step"});
  Solve(second);
  EXPECT_EQ(Take(), Journal{"heard"});
  EXPECT_EQ(second->GetComponent<LatchEvent>()->OnSolved.Count(), 1);
  // A second run with the same object moves nothing.
  component->Graph().RunExternalInput("Go");
  EXPECT_EQ(second->GetComponent<LatchEvent>()->OnSolved.Count(), 1);
}

// Journals the host's own passes around its nested graph's lifecycle.
class JournalChild : public ChildGraph {
 public:
  // Each override journals before it calls the base, so its entry precedes whatever the base pass
  // causes: "child enable" comes first and then "child enabled" from the probe in the graph.
  void OnAwake() override {
    g_journal.push_back("child awake");
    ChildGraph::OnAwake();
  }
  void OnStart() override {
    g_journal.push_back("child start");
    ChildGraph::OnStart();
  }
  void OnEnable() override {
    g_journal.push_back("child enable");
    ChildGraph::OnEnable();
  }
  void OnDisable() override {
    g_journal.push_back("child disable");
    ChildGraph::OnDisable();
  }
  void OnDestroy() override {
    g_journal.push_back("child destroy");
    ChildGraph::OnDestroy();
  }
};

class HostGraph : public ScriptGraph {
 public:
  HostGraph() {
    Node<GraphEventsNode>("N001");
    Node<RegisteredProbe>("N002").Set("Tag", "host enabled");
    Node<RegisteredProbe>("N003").Set("Tag", "host disabled");
    Node<ProbeNode>("N004").Set("Tag", "host destroyed");
    Nest("G001", child);
    Link("N001.On Graph Enable", "N002.In");
    Link("N001.On Graph Disable", "N003.In");
    Link("N001.On Graph Destroy", "N004.In");
  }
  // These three overrides mark the host's passes over its scene bindings: the hook-up belongs to
  // Start, the resync to being enabled and the unsubscribe to being disabled. Each calls the base,
  // without which the graph would not do the work.
  void HookUpScene() override {
    g_journal.push_back("host hook-up");
    ScriptGraph::HookUpScene();
  }
  void ResyncScene() override {
    g_journal.push_back("host resync");
    ScriptGraph::ResyncScene();
  }
  void UnsubscribeScene() override {
    g_journal.push_back("host unsubscribe");
    ScriptGraph::UnsubscribeScene();
  }
  JournalChild child;
};

TEST_F(GraphTableTest, NestedGraphsAndGraphEventsTakeTheirPlacesInTheHostsLifecycle) {
  // Nested Awake first; Start and OnEnable after the host's own pass; OnDisable before it.
  // "Graph Events" raises Enable once registered, before the nested graphs; Disable and
  // Destroy before anything else.
  auto* component = Add<HostGraph>();
  // No Step has run, so the hook-up and "child start" are still missing. "registered" in the third
  // entry shows that the host was already subscribed when its enable chain ran.
  EXPECT_EQ(Take(), (Journal{"child awake", "host resync", "host enabled registered",
                             "child enable", "child enabled"}));
  EXPECT_EQ(component->Graph().child.ExternalOutputEvent("External_1")->Count(), 1)
      << "the host hears its nested graph after the nested Awake";
  Step();
  EXPECT_EQ(Take(), (Journal{"host hook-up", "child start"}));
  component->SetEnabled(false);
  EXPECT_EQ(Take(), (Journal{"host disabled registered", "child disable", "child disabled",
                             "host unsubscribe"}));
  component->SetEnabled(true);
  EXPECT_EQ(Take(),
            (Journal{"host resync", "host enabled registered", "child enable", "child enabled"}));
  DestroyImmediate(graph_object_);
  graph_object_ = nullptr;
  // Destroying an enabled graph disables it first, so the four entries of a disable come before
  // the two of the destroy. In both halves the host's own event chain runs ahead of the nested
  // graph.
  EXPECT_EQ(Take(), (Journal{"host disabled registered", "child disable", "child disabled",
                             "host unsubscribe", "host destroyed", "child destroy"}));
}

TEST_F(GraphTableTest, ANodeThatCouldNotBeMadeReadsAsNoneAndEndsItsChains) {
  class Unmade : public ScriptGraph {
   public:
    Unmade() {
      Node<NeedsArgument>("N001");
      Node<ProbeNode>("N002").Set("Tag", "fed");
      ExternalInput("X001", "Go");
      Link("X001", "N001.In");
      Link("N001.Out", "N002.In");
      Link("N001.Value", "N002.Tag");
    }
  };
  auto* component = Add<Unmade>();
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  // True, because the input exists; the chain ends at N001, which has no node behind it, so N002
  // is not reached from here.
  EXPECT_TRUE(component->Graph().RunExternalInput("Go"));
  EXPECT_EQ(Take(), Journal{});
  EXPECT_TRUE(component->Graph().Table()->RunInput("N002", "In"));
  EXPECT_EQ(Take(), Journal{""}) << "the unmade node's value reads as none";
  // One error from the declaration, and two more from the two runs above, which each meet the
  // missing node: once as a step and once as the source of a value.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3) << Logged().Dump();
  Step();
}

TEST_F(GraphTableTest, ABindingAddsAMissingEventComponentButNeverAGameComponent) {
  class Kinds : public ScriptGraph {
   public:
    Kinds() {
      // Two bindings on the same object that differ just in the kind of component they hear, so
      // the different subscription counts below cannot come from the door.
      Bind("O001", "Door").Events<Crank>();
      Bind("O002", "Door").Events<LatchEvent>();
    }
  };
  auto* component = Add<Kinds>();
  Step();
  GraphTable& table = *component->Graph().Table();
  struct Case {
    const char* binding;
    int subscriptions;
  };
  const Case cases[] = {{"O001", 0}, {"O002", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.binding);
    EXPECT_EQ(table.FindBinding(c.binding)->object->SubscriptionCount(), c.subscriptions);
  }
  EXPECT_EQ(door_->GetComponent<Crank>(), nullptr);
  EXPECT_NE(door_->GetComponent<LatchEvent>(), nullptr);
  // Events of a game component the object lacks never come: the start says so.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(
      LogLevel::kError, "Graph 'Kinds': binding 'O001' hears Crank on 'Door', which has no Crank"));
}

TEST_F(GraphTableTest, AListValueFillsAListSocketWithItsElements) {
  // A list variable goes through Replace Value At Index and back; a probe takes the list and a
  // single object after it.
  class Lists : public ScriptGraph {
   public:
    Lists() {
      Var("V001", VariantList{});
      Bind("O001", "Lever");
      Node<ReplaceValueAtIndexNode>("N001").Set("Index", 1);
      Node<ProbeNode>("N002").Set("Tag", "list");
      ExternalInput("X001", "Go");
      Link("X001", "N001.In");
      Link("V001", "N001.Target List");
      Link("O001", "N001.New Value");
      Link("N001.Modified List", "V001");
      Link("N001.Out", "N002.In");
      // The list's elements come first and the single object follows them. N001 writes V001 before
      // its Out chain runs, so N002 sees the list after the replacement.
      Link("V001", "N002.Target");
      Link("O001", "N002.Target");
    }
  };
  auto* component = Add<Lists>();
  Step();
  Lists& graph = component->Graph();
  struct Case {
    const char* name;
    VariantList list;
    std::string journal;
    size_t length;
  };
  // Index is 1. [Door, Door] becomes [Door, Lever], and the extra Lever makes "DoorLeverLever".
  // [Door] has no element 1 and stays as it is, which gives "DoorLever". An empty list leaves the
  // extra Lever alone. The cases share one graph, so leftovers of a longer list would show.
  const Case cases[] = {
      {"two", {Variant(door_), Variant(door_)}, "list DoorLeverLever", 2},
      {"shorter: nothing stale is kept", {Variant(door_)}, "list DoorLever", 1},
      {"empty", {}, "list Lever", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    graph.SetVariableValue("V001", c.list);
    graph.RunExternalInput("Go");
    EXPECT_EQ(Take(), Journal{c.journal});
    const VariantList* written = graph.VariableValue("V001")->AsList();
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->size(), c.length);
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, AGatedTriggerRunsOnceEachTimeItsFlagIsSetAndStoresNothingWhileShut) {
  class Gated : public ScriptGraph {
   public:
    Gated() {
      Var("V001", false);
      Var("V002", std::string());
      BindShared("O001", kScriptMasterObject).Events<CommandEvent>();
      Node<ProbeNode>("N001").Set("Tag", "gated");
      Node<SetBoolNode>("N002");
      ExternalInput("X001", "Arm");
      Link("X001", "N002.Set True");
      Link("N002.Target", "V001");
      Link("O001.Text", "V002");
      Link("O001.Fired", "N001.In");
      // The gate covers the whole raise, so the text of a refused event does not reach V002
      // either. The two calls below are wrong on purpose, one with an unknown event and one with a
      // string variable, and must leave this gate as it is.
      GateOnce("O001.Fired", "V001");
      GateOnce("O001.Broken", "V001");
      GateOnce("O001.Fired", "V002");
    }
  };
  auto* component = Add<Gated>();
  Step();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no such event"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no bool variable"));
  Gated& graph = component->Graph();
  EXPECT_NE(graph.DescribeStructure().find("gate O001.Fired armed by V001\n"), std::string::npos);
  auto* commands = master_->GetComponent<CommandEvent>();
  ASSERT_NE(commands, nullptr);
  Take();
  commands->Fire("early");
  EXPECT_EQ(Take(), Journal{});
  EXPECT_EQ(graph.VariableValue("V002")->AsString(), "") << "nothing is stored while shut";
  graph.RunExternalInput("Arm");
  commands->Fire("armed");
  EXPECT_EQ(Take(), Journal{"gated"});
  EXPECT_EQ(graph.VariableValue("V002")->AsString(), "armed");
  // Passing the gate uses up the flag, so one Arm lets one raise through and "again" is refused.
  EXPECT_FALSE(graph.VariableValue("V001")->AsBool()) << "cleared as it passed";
  commands->Fire("again");
  EXPECT_EQ(Take(), Journal{});
  EXPECT_EQ(graph.VariableValue("V002")->AsString(), "armed");
}

// A handler that raises its own event again: marked, the inner raise is dropped with one
// warning naming the graph and the trigger; unmarked, it runs again as before.
TEST_F(GraphTableTest, AGuardedHandlerDropsARaiseOfItsOwnEventWhileItRuns) {
  class Echo : public ScriptGraph {
   public:
    explicit Echo(bool guarded) {
      Var("V001", std::string());
      BindShared("O001", kScriptMasterObject).Events<CommandEvent>();
      Node<ProbeNode>("N001").Set("Tag", "heard");
      // Raises the event again once, from inside its handler.
      Method<CommandEvent>("M001", "O001", [](CommandEvent& c, const SocketValues& s) {
        // The comparison keeps the unguarded form from recursing without end: the inner raise
        // stores "inner" in V001, M001 then reads that text and does not fire again. So "outer" is
        // heard twice at most.
        if (s.Text(0) == "outer") c.Fire("inner");
      }).Set("Text", std::string());
      Link("O001.Text", "V001");
      Link("O001.Fired", "N001.In");
      Link("N001.Out", "M001.In");
      Link("V001", "M001.Text");
      if (guarded) NoReentry("O001.Fired");
    }
  };
  class Guarded : public Echo {
   public:
    Guarded() : Echo(true) {}
  };
  class Unguarded : public Echo {
   public:
    Unguarded() : Echo(false) {}
  };
  auto* guarded = Add<Guarded>();
  Step();
  EXPECT_NE(guarded->Graph().DescribeStructure().find("no re-entry O001.Fired\n"),
            std::string::npos);
  auto* commands = master_->GetComponent<CommandEvent>();
  ASSERT_NE(commands, nullptr);
  Take();
  commands->Fire("outer");
  // The inner raise comes while the handler for "outer" is still running, so it is dropped whole
  // and the probe is not entered a second time.
  EXPECT_EQ(Take(), Journal{"heard"});
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "O001.Fired"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, guarded->Graph().GraphName()));
  // Once the handler has ended, the event is heard again.
  commands->Fire("later");
  EXPECT_EQ(Take(), Journal{"heard"});
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  // Both graphs listen to the same script master. If this one stayed enabled, its entries and its
  // warning would mix with those of the unguarded graph.
  guarded->SetEnabled(false);  // its handlers go
  Logged().Clear();
  Add<Unguarded>();
  Step();
  Take();
  commands->Fire("outer");
  EXPECT_EQ(Take(), (Journal{"heard", "heard"})) << "unmarked: today's behaviour";
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0) << Logged().Dump();
}

TEST_F(GraphTableTest, AStepThatReportsSkipsLogsAndGoesOnThroughSkipped) {
  class Needed : public ScriptGraph {
   public:
    Needed() {
      Bind("O001", "Crank");
      Bind("O002", "Door");
      Bind("O003", "Missing");
      // Pairs step M00k with binding O00k: 1 has its Crank, 2 is an object without one, 3 has no
      // object. N00k sits on Out and N01k on Skipped, so the journal shows both paths.
      for (int k = 1; k <= 3; ++k) {
        std::string step = "M00" + std::to_string(k);
        Method<Crank>(step, "O00" + std::to_string(k),
                      [](Crank& c, const SocketValues&) { return c.Turn(1); });
        // Changes what a missing object does: in ContractGraph such a step ends its chain, here
        // the chain goes on through Out and then through Skipped. The error is logged in either
        // case.
        MethodReportsSkips(step);
        Node<ProbeNode>("N00" + std::to_string(k)).Set("Tag", "out");
        Node<ProbeNode>("N01" + std::to_string(k)).Set("Tag", "skipped");
        Link(step + ".Out", "N00" + std::to_string(k) + ".In");
        Link(step + ".Skipped", "N01" + std::to_string(k) + ".In");
      }
      MethodReportsSkips("M009");
    }
  };
  auto* component = Add<Needed>();
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no method step 'M009'"));
  struct Case {
    const char* step;
    Journal journal;
    const char* error;
  };
  const Case cases[] = {
      {"M001", {"out"}, nullptr},
      {"M002", {"out", "skipped"}, "finds no Crank on 'Door'; the chain goes on"},
      {"M003", {"out", "skipped"}, "which is missing; the chain goes on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Logged().Clear();
    Take();
    component->Graph().Table()->RunInput(c.step, "In");
    EXPECT_EQ(Take(), c.journal);
    EXPECT_EQ(Logged().Count(LogLevel::kError), c.error != nullptr ? 1 : 0) << Logged().Dump();
    if (c.error != nullptr) {
      EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.error)) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.step));
    }
  }
  EXPECT_EQ(crank_->turns, 1);
}

// A property kept in a type of the component's own goes through the graph's functions: a list
// read and written back whole, and the fallback where the object or the component is missing.
TEST_F(GraphTableTest, AFunctionPropertyReadsAndWritesThroughItsFunctions) {
  class Tracks : public ScriptGraph {
   public:
    Tracks() {
      Bind("O001", "Crank");
      Bind("O002", "Door");
      Bind("O003", "Lever");
      // Turns the count into a list so that a property can be tested whose value is not a plain
      // field: 3 turns read as [0, 1, 2], and writing a list stores its length. The -1 in the
      // setter marks a write that was not a list.
      auto get = [](const Crank& c) {
        VariantList turns;
        for (int k = 0; k < c.turns; ++k) turns.push_back(Variant(k));
        return Variant(turns);
      };
      auto set = [](Crank& c, const Variant& value) {
        const VariantList* list = value.AsList();
        c.turns = list != nullptr ? static_cast<int>(list->size()) : -1;
      };
      PropertyFn<Crank>("P001", "O001", Variant(VariantList{}), get, set);
      // The fallback holds one element so that it cannot be mistaken for an empty list; the size
      // of 1 checked below can only come from here, as the door has no Crank to read.
      PropertyFn<Crank>("P002", "O002", Variant(VariantList{Variant(7)}), get, set);
      Node<ReplaceValueAtIndexNode>("N001").Set("Index", 0);
      Node<ReplaceValueAtIndexNode>("N002").Set("Index", 0);
      ExternalInput("X001", "Crank");
      ExternalInput("X002", "Door");
      Link("X001", "N001.In");
      Link("P001", "N001.Target List");
      Link("O003", "N001.New Value");
      Link("N001.Modified List", "P001");
      Link("X002", "N002.In");
      Link("P002", "N002.Target List");
      Link("N002.Modified List", "P002");
    }
  };
  auto* component = Add<Tracks>();
  Step();
  Tracks& graph = component->Graph();
  crank_->turns = 3;
  graph.RunExternalInput("Crank");
  EXPECT_EQ(crank_->turns, 3) << "read as three, written back as three";
  const auto* replaced =
      dynamic_cast<const ReplaceValueAtIndexNode*>(graph.Table()->FindNode("N001"));
  ASSERT_NE(replaced, nullptr);
  ASSERT_EQ(replaced->ModifiedList().size(), 3u);
  // The list was read as [0, 1, 2] and element 0 replaced by the lever. Its length is still 3, so
  // the write back leaves the turn count unchanged.
  EXPECT_EQ(replaced->ModifiedList()[0].AsObject(), lever_);
  // The door has no crank: the list reads as the fallback and the write is skipped.
  graph.RunExternalInput("Door");
  auto* door_node = dynamic_cast<const ReplaceValueAtIndexNode*>(graph.Table()->FindNode("N002"));
  ASSERT_NE(door_node, nullptr);
  EXPECT_EQ(door_node->ModifiedList().size(), 1u) << "the fallback's one element";
  EXPECT_EQ(door_->GetComponent<Crank>(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// Turns as it goes: an object whose destruction raises what a graph hears, as the inventory
// puts the camera back on a face when it goes.
class WinchTurnedAsItGoes : public Crank {
 public:
  // Raises Turned while the object is being destroyed, which is the moment the test below needs:
  // whether a graph hears it depends on the state of the graph's scene, not on the winch.
  void OnDestroy() override { Turn(1); }
};

class WinchGraph : public ScriptGraph {
 public:
  WinchGraph() {
    Bind("O001", "Winch").Events<Crank>();
    Node<ProbeNode>("N001").Set("Tag", "winch");
    Link("O001.Turned", "N001.In");
  }
};

// A graph starts no chain while its own scene is torn down, whichever scene the object that
// raises is in: at the World's end and at a single load every scene goes, so a step would ask
// managers gone with an earlier one. A graph in a scene that stays hears an unloaded scene's
// objects as before.
TEST_F(GraphTableTest, AGraphStartsNoChainWhileItsSceneIsTornDown) {
  TypeRegistry::Global().Register<WinchTurnedAsItGoes>("TestGraphTableWinch");
  TypeRegistry::Global().Register<DeclaredComponent<WinchGraph>>("TestWinchGraph");
  enum End { kWorldEnds, kSingleLoad, kUnloadArea };
  struct Case {
    // The two flags place the winch and the graph, each in the first scene or in the area. The
    // last row is the counterpart to the others: the graph's scene stays, so the same late raise
    // has to be heard.
    const char* what;
    bool winch_in_area;
    bool graph_in_area;
    End end;
    bool heard;
  };
  const Case kCases[] = {
      {"the World ends, the winch's scene first", false, true, kWorldEnds, false},
      {"a single load replaces both scenes", false, true, kSingleLoad, false},
      {"the area goes with the graph and the winch", true, true, kUnloadArea, false},
      {"the area goes with the winch; the graph stays", true, false, kUnloadArea, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new world, since one of them destroys it and another replaces its scenes.
    // The fixture's own steps are run by hand, and the test framework's final TearDown belongs to
    // the last case.
    TearDown();
    SetUp();
    g_journal.clear();
    Scene* first = SceneManager::GetActiveScene();
    Scene* area = MakeScene("Area");
    auto make = [&](const char* name, bool in_area) {
      // A new object goes into the active scene, so the scene is switched before each creation.
      SceneManager::SetActiveScene(in_area ? area : first);
      return GameObject::Create(name);
    };
    // A scene's roots go last made first: the winch goes before a graph beside it.
    make("WinchGraph", c.graph_in_area)->AddComponent<DeclaredComponent<WinchGraph>>();
    make("Winch", c.winch_in_area)->AddComponent<WinchTurnedAsItGoes>();
    Step();
    // Proves that the binding works before anything is torn down; otherwise the empty journal
    // expected by three of the cases could also come from a graph that never heard the winch.
    GameObject::Find("Winch")->GetComponent<Crank>()->Turn(1);
    ASSERT_EQ(g_journal, Journal{"winch"}) << "heard in play";
    g_journal.clear();
    switch (c.end) {
      case kWorldEnds:
        world_.reset();
        break;
      case kSingleLoad:
        GetWorld().Scenes().RegisterBuilder("Next", [](Scene&) { return true; });
        GetWorld().Scenes().LoadSceneNow("Next", LoadSceneMode::kSingle);
        break;
      case kUnloadArea:
        SceneManager::UnloadSceneAsync(area);
        Step(2);
        ASSERT_EQ(SceneManager::GetSceneByName("Area"), nullptr);
        break;
    }
    // The journal was cleared after the check in play, so an entry here can only come from the
    // Turn in the winch's OnDestroy.
    EXPECT_EQ(g_journal, c.heard ? Journal{"winch"} : Journal{}) << Logged().Dump();
    EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  }
}

}  // namespace
}  // namespace engine
