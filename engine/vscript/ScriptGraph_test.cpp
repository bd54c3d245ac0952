// A graph written by hand the way a generated one is: bindings and handlers, driven by its
// component in a scene.
#include "engine/vscript/ScriptGraph.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/GraphRuntimeTest.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine {
namespace {

// An event component: added to a bound object that lacks one.
class SolvedEvent : public GraphEventNode {
 public:
  Event<EventArgs> OnSolved;
  Event<EventArgs> OnUnsolved;
  void Solve() { Raise(OnSolved); }
  void Unsolve() { Raise(OnUnsolved); }
};

struct CommandArgs {
  std::string text;
};

// A shared event component, on the script master.
class CommandEvent : public GraphEventNode {
 public:
  Event<CommandArgs> Fired;
  void Fire(std::string text) { Raise(Fired, CommandArgs{std::move(text)}); }
};

// A game component with events of its own: looked up, never added.
class Dial : public Behaviour {
 public:
  Event<EventArgs> Turned;
  // Invokes the event directly with the component as sender, so From() can report the name of the
  // object the dial sits on.
  void Turn() { Turned.Invoke(this); }
};

// Records the node lifecycle a graph passes on.
class ProbeNode : public GraphLogic {
 public:
  std::vector<std::string> calls;
  Event<EventArgs> Finished;
  void OnAwake() override { calls.push_back("Awake"); }
  void OnStart() override { calls.push_back("Start"); }
  void OnEnable() override { calls.push_back("Enable"); }
  void OnDisable() override { calls.push_back("Disable"); }
  void OnUpdate() override { calls.push_back("Update"); }
  void OnDestroy() override { calls.push_back("Destroy"); }
};

// Nested in DoorGraph: raises its external output on demand.
class ChimeGraph : public ScriptGraph {
 public:
  ChimeGraph() { AddNode(probe); }
  Event<EventArgs> ExternalOutput;
  void Ring() { ExternalOutput.Invoke(this); }
  ProbeNode probe;
};

// Covers each way a binding can resolve: an object that gets its event component added, one that
// already has its component, one that lacks a game component, a name with no object, and the
// shared master. The handlers append to heard in arrival order, so a test can compare order and
// count at once.
class DoorGraph : public ScriptGraph {
 public:
  DoorGraph() {
    AddNode(probe);
    AddNode(chime);
    Bind(lever_.On(&SolvedEvent::OnSolved, this, &DoorGraph::OnLeverSolved)
             .On(&SolvedEvent::OnUnsolved, this, &DoorGraph::OnLeverUnsolved));
    Bind(dial_.On(&Dial::Turned, this, &DoorGraph::OnDialTurned));
    // The fixture's Knob carries no Dial, so this subscription has nothing to attach to; binding
    // must neither add one nor log an error.
    Bind(knob_.On(&Dial::Turned, this, &DoorGraph::OnDialTurned));
    Bind(missing_.On(&SolvedEvent::OnSolved, this, &DoorGraph::OnLeverSolved));
    Bind(dial_component_);
    Bind(knob_component_);
    // The master goes through a separate path: the names recorded in the lookup test show that a
    // graph's name lookup isn't asked for it.
    BindShared(master_.On(&CommandEvent::Fired, this, &DoorGraph::OnCommand));
    OnNodeEvent(probe.Finished, this, &DoorGraph::OnProbeFinished);
    OnNodeEvent(chime.ExternalOutput, this, &DoorGraph::OnChime);
  }

  // What a relay writing the lever variable does.
  void SetLever(GameObject* lever) { lever_.Set(lever); }
  GameObject* Lever() const { return lever_.Get(); }
  GameObject* Missing() const { return missing_.Get(); }
  Dial* DialComponent() const { return dial_component_.Get(); }
  Dial* KnobComponent() const { return knob_component_.Get(); }

  std::vector<std::string> heard;
  ProbeNode probe;
  ChimeGraph chime;

 private:
  std::string From(Object* sender) {
    // A sender that is null or not a component gives "?", since dynamic_cast yields null for both.
    auto* component = dynamic_cast<Component*>(sender);
    return component != nullptr ? component->GetGameObject()->Name() : "?";
  }
  void OnLeverSolved(Object* sender, const EventArgs&) {
    heard.push_back("solved " + From(sender));
  }
  void OnLeverUnsolved(Object* sender, const EventArgs&) { heard.push_back("unsolved"); }
  void OnDialTurned(Object* sender, const EventArgs&) { heard.push_back("turned " + From(sender)); }
  void OnCommand(Object* sender, const CommandArgs& args) { heard.push_back("cmd " + args.text); }
  void OnProbeFinished(Object*, const EventArgs&) { heard.push_back("probe finished"); }
  void OnChime(Object*, const EventArgs&) { heard.push_back("chime"); }

  // Bindings are separate even when they share a name: dial_ and dial_component_ each look up
  // "Dial" on their own.
  BoundObject<> lever_{"Lever"};
  BoundObject<> dial_{"Dial"};
  BoundObject<> knob_{"Knob"};
  BoundObject<> missing_{"Missing"};
  BoundObject<> master_{kScriptMasterObject};
  BoundObject<Dial> dial_component_{"Dial"};
  BoundObject<Dial> knob_component_{"Knob"};
};

class DoorGraphComponent : public GraphComponent {
 public:
  DoorGraphComponent() : GraphComponent(std::make_unique<DoorGraph>()) {}
  DoorGraph& Graph() { return *LogicAs<DoorGraph>(); }
};

// Builds the objects that DoorGraph looks for by name and leaves the graph itself to StartGraph,
// so a test can change the scene or the lookup before names are resolved.
class ScriptGraphTest : public testing::GraphRuntimeTest {
 protected:
  void SetUp() override {
    GraphRuntimeTest::SetUp();
    TypeRegistry::Global().Register<SolvedEvent>("TestSolvedEvent");
    TypeRegistry::Global().Register<CommandEvent>("TestCommandEvent");
    TypeRegistry::Global().Register<Dial>("TestDial");
    TypeRegistry::Global().Register<DoorGraphComponent>("TestDoorGraphComponent");
    // Lever starts without a SolvedEvent and Knob without a Dial, which lets the tests tell an
    // added event component from a game component that is left out.
    lever_ = GameObject::Create("Lever");
    dial_ = GameObject::Create("Dial")->AddComponent<Dial>();
    knob_ = GameObject::Create("Knob");
    master_ = MakeMaster();
    graph_object_ = GameObject::Create("Graph");
  }
  // Adds the graph and runs its first frame; `before_start` runs between Awake and Start.
  DoorGraph& StartGraph(const std::function<void(DoorGraph&)>& before_start = nullptr) {
    component_ = graph_object_->AddComponent<DoorGraphComponent>();
    if (before_start) before_start(component_->Graph());
    // Names are resolved at Start, inside this step, so a lookup set in before_start is in place
    // for the first resolution.
    Step();
    return component_->Graph();
  }

  // Empties heard while returning it, so each expectation sees just the events since the previous
  // call.
  std::vector<std::string> Take() { return std::exchange(component_->Graph().heard, {}); }

  // Fires every scene and shared event the graph listens to, once each.
  void FireAll() {
    // The lever and the master have event components only after a graph has bound them, so both
    // are checked; the dial has its own from SetUp.
    if (auto* e = lever_->GetComponent<SolvedEvent>()) e->Solve();
    dial_->Turn();
    if (auto* e = master_->GetComponent<CommandEvent>()) e->Fire("open");
  }

  GameObject* lever_ = nullptr;
  Dial* dial_ = nullptr;
  GameObject* knob_ = nullptr;
  GameObject* master_ = nullptr;
  GameObject* graph_object_ = nullptr;
  DoorGraphComponent* component_ = nullptr;
};

using Heard = std::vector<std::string>;

TEST_F(ScriptGraphTest, BindingAddsMissingEventComponentsButNotGameComponents) {
  DoorGraph& graph = StartGraph();

  EXPECT_EQ(graph.Lever(), lever_);
  EXPECT_NE(lever_->GetComponent<SolvedEvent>(), nullptr);
  EXPECT_EQ(knob_->GetComponent<Dial>(), nullptr);
  EXPECT_NE(master_->GetComponent<CommandEvent>(), nullptr);
  EXPECT_EQ(graph.Missing(), nullptr);
  EXPECT_EQ(graph.DialComponent(), dial_);
  EXPECT_EQ(graph.KnobComponent(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  FireAll();
  lever_->GetComponent<SolvedEvent>()->Unsolve();
  EXPECT_EQ(Take(), (Heard{"solved Lever", "turned Dial", "cmd open", "unsolved"}));
}

TEST_F(ScriptGraphTest, EventsArriveExactlyOnceAfterDisableAndReenable) {
  struct Case {
    const char* name;
    std::function<void(DoorGraphComponent*, bool enabled)> set;
  };
  const Case cases[] = {
      {"component", [](DoorGraphComponent* c, bool on) { c->SetEnabled(on); }},
      {"object", [](DoorGraphComponent* c, bool on) { c->GetGameObject()->SetActive(on); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // In the second case component_ still points to the first case's graph; removing it leaves a
    // single graph on the object to be toggled.
    if (component_ != nullptr) DestroyImmediate(component_);
    StartGraph();
    // Two rounds show that subscriptions don't pile up: one left over from the first round would
    // make "solved Lever" appear twice.
    for (int round = 0; round < 2; ++round) {
      c.set(component_, false);
      FireAll();
      EXPECT_EQ(Take(), Heard{});
      c.set(component_, true);
      Step();
      FireAll();
      EXPECT_EQ(Take(), (Heard{"solved Lever", "turned Dial", "cmd open"}));
    }
  }
}

TEST_F(ScriptGraphTest, ReplacedObjectTakesTheSubscriptionsAtTheNextResync) {
  DoorGraph& graph = StartGraph();
  GameObject* second = GameObject::Create("Second lever");
  SolvedEvent* old_event = lever_->GetComponent<SolvedEvent>();

  graph.SetLever(second);
  // The new object is taken up when the component is switched off and on, without a frame in
  // between.
  component_->SetEnabled(false);
  component_->SetEnabled(true);

  // Stops the test here on failure, because the component is dereferenced below; it also shows
  // that a replacement object gets a missing event component too.
  ASSERT_NE(second->GetComponent<SolvedEvent>(), nullptr);
  EXPECT_EQ(old_event->OnSolved.Count(), 0);
  old_event->Solve();
  second->GetComponent<SolvedEvent>()->Solve();
  EXPECT_EQ(Take(), Heard{"solved Second lever"});
}

TEST_F(ScriptGraphTest, SharedSourceIsFoundAgainAfterItIsDestroyed) {
  StartGraph();
  Destroy(master_);
  // Several frames run with no master at all, and the graph must get through them without logging
  // an error.
  Step(3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();

  master_ = MakeMaster();
  Step();
  master_->GetComponent<CommandEvent>()->Fire("again");
  EXPECT_EQ(Take(), Heard{"cmd again"});
}

TEST_F(ScriptGraphTest, NamesAreResolvedThroughTheGivenLookup) {
  GameObject* stand_in = GameObject::Create("Stand-in");
  std::vector<std::string> asked;
  DoorGraph& graph = StartGraph([&](DoorGraph& g) {
    g.SetNameLookup([&](const std::string& name) -> GameObject* {
      asked.push_back(name);
      return name == "Lever" ? stand_in : nullptr;
    });
  });

  EXPECT_EQ(graph.Lever(), stand_in);
  // The order is that of the Bind calls in the constructor. Null answers are final too: Dial, Knob
  // and Missing aren't asked for again in later frames.
  EXPECT_EQ(asked, (std::vector<std::string>{"Lever", "Dial", "Knob", "Missing", "Dial", "Knob"}));
  Step(5);
  EXPECT_EQ(asked.size(), 6u) << "names are looked up at start only";
}

// An area scene loaded beside the first: its graph's names resolve to its own active objects,
// however the lookup (here the first found in any scene) answers; names it lacks, or holds only
// inactive, resolve as the lookup says. Nested graphs look up the same way.
TEST_F(ScriptGraphTest, AGraphPrefersTheActiveObjectOfItsOwnSceneOverAnotherScenes) {
  Scene* area = MakeScene("Area");
  GameObject* own_lever = GameObject::CreateIn(area, "Lever");
  GameObject* hidden_knob = GameObject::CreateIn(area, "Knob");
  hidden_knob->SetActive(false);
  graph_object_ = GameObject::CreateIn(area, "Graph");
  std::vector<std::string> asked;
  DoorGraph& graph = StartGraph([&](DoorGraph& g) {
    g.SetNameLookup([&](const std::string& name) -> GameObject* {
      asked.push_back(name);
      return GameObject::Find(name);
    });
  });
  // A precondition: if the area's Lever came first in the search, the next check would pass
  // without the own-scene rule being used.
  ASSERT_EQ(GameObject::Find("Lever"), lever_) << "the first scene's comes first in the search";

  EXPECT_EQ(graph.Lever(), own_lever);
  EXPECT_NE(own_lever->GetComponent<SolvedEvent>(), nullptr);
  EXPECT_EQ(lever_->GetComponent<SolvedEvent>(), nullptr);
  // The area's Knob is inactive, so the lookup's answer, the first scene's Knob, stands.
  EXPECT_EQ(graph.FindNamed("Knob"), knob_);
  EXPECT_EQ(graph.DialComponent(), dial_);
  EXPECT_EQ(graph.Missing(), nullptr);
  EXPECT_EQ(graph.chime.FindNamed("Lever"), own_lever);
  EXPECT_EQ(graph.FindNamed("/Lever"), own_lever) << "paths too";
  EXPECT_EQ(asked.front(), "Lever") << "the lookup is still asked";

  // The first scene's graph keeps its own.
  graph_object_ = GameObject::CreateIn(lever_->GetScene(), "Graph");
  // With both levers still loaded, a graph in the first scene must not pick the area's.
  EXPECT_EQ(StartGraph().Lever(), lever_);
}

TEST_F(ScriptGraphTest, NodesAndNestedGraphsFollowTheGraphLifecycle) {
  DoorGraph& graph = StartGraph();
  EXPECT_EQ(graph.probe.Owner(), graph_object_);
  EXPECT_EQ(graph.chime.probe.Owner(), graph_object_);
  graph.probe.Finished.Invoke(&graph.probe);
  graph.chime.Ring();
  EXPECT_EQ(Take(), (Heard{"probe finished", "chime"}));

  // StartGraph runs a single frame, so Update appears once; the nested probe gets the same calls
  // in the same order through ChimeGraph.
  const Heard expected = {"Awake", "Enable", "Start", "Update"};
  EXPECT_EQ(graph.probe.calls, expected);
  EXPECT_EQ(graph.chime.probe.calls, expected);

  // Ends the graph's life by direct calls, without destroying its component, so the graph and its
  // nodes can still be inspected.
  graph.OnDisable();
  graph.OnDestroy();
  EXPECT_EQ(graph.probe.calls.back(), "Destroy");
  // Teardown must also drop the OnNodeEvent subscriptions, or the node events would keep handlers
  // that point into the finished graph.
  EXPECT_EQ(graph.probe.Finished.Count(), 0);
  EXPECT_EQ(graph.chime.ExternalOutput.Count(), 0);
}

}  // namespace
}  // namespace engine
