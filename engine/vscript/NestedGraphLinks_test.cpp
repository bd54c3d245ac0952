// What a declared host can link on the graphs nested in it: external inputs with their
// parameters, graphs written by hand that declare their external sockets, and lists of scene
// objects bound by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphRuntimeTest.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptRuntime.h"

namespace engine {
namespace {

std::vector<std::string> g_heard;

// Journals its tag and the names of its targets ("-" for none).
class NoteNode : public GraphLogic {
 public:
  bool Out() const { return true; }
  static void DescribeSockets(NodeAdapter<NoteNode>& a) {
    int tag = a.Socket("Tag", std::string());
    int targets = a.Socket("Target", VariantList{});
    a.Input("In", [=](NoteNode&, const SocketValues& s) {
       std::string line = s.Text(tag);
       for (GameObject* o : s.Objects(targets))
         line += " " + (o != nullptr ? o->Name() : std::string("-"));
       g_heard.push_back(line);
     }).Output("Out", &NoteNode::Out);
  }
};

// A declared child whose input takes an object, a count and a text, in that order.
class Child : public ScriptGraph {
 public:
  Child() {
    Var("V001", Variant(static_cast<Object*>(nullptr)));
    Var("V002", 0);
    Var("V003", std::string("unset"));
    Node<NoteNode>("N001");
    ExternalInput("X001", "Show", {"Effect", "Count", "Caption"});
    Link("X001.Effect", "V001");
    Link("X001.Count", "V002");
    Link("X001.Caption", "V003");
    Link("X001", "N001.In");
    Link("V001", "N001.Target");
  }
  int Count() const { return VariableValue("V002")->AsInt(); }
  std::string Caption() const { return VariableValue("V003")->AsString(); }
};

// Written by hand: its entry takes the object, its output is its own member event.
class HandWritten : public ScriptGraph {
 public:
  HandWritten() {
    ExternalInput("X001", "Begin", {"Effect"}, [this](const std::vector<Variant>& params) {
      Begin(params.empty() ? nullptr : dynamic_cast<GameObject*>(params[0].AsObject()));
    });
    ExternalOutput("X002", "BeginFinished", BeginFinished);
  }
  void Begin(GameObject* effect) {
    begun.push_back(effect != nullptr ? effect->Name() : "-");
    BeginFinished.Invoke(this);
  }
  Event<EventArgs> BeginFinished;
  std::vector<std::string> begun;
};

class Host : public ScriptGraph {
 public:
  Host() {
    Var("V001", 3);
    Bind("O001", "Effect");
    Node<NoteNode>("N001").Set("Tag", "host heard");
    Nest("G001", child);
    Nest("G002", hand);
    Nest("G003", unlinked);
    ExternalInput("X001", "Go");
    ExternalInput("X002", "GoUnlinked");
    // The links name the parameters out of their declared order.
    Link("V001", "G001.Show.Count");
    Link("O001", "G001.Show.Effect");
    Link("X001", "G001.Show");
    Link("O001", "G002.Begin.Effect");
    Link("X001", "G002.Begin");
    Link("G002.BeginFinished", "N001.In");
    // By the input's label, with no parameter linked.
    Link("X002", "G003.X001");
  }
  Child child;
  HandWritten hand;
  HandWritten unlinked;
};

template <class G>
class Holder : public GraphComponent {
 public:
  Holder() : GraphComponent(std::make_unique<G>(), std::string(ScriptRuntime::kVersion)) {}
  G& Graph() { return *LogicAs<G>(); }
};

class NestedGraphLinksTest : public testing::GraphRuntimeTest {
 protected:
  void SetUp() override {
    GraphRuntimeTest::SetUp();
    g_heard.clear();
  }
  template <class G>
  G& Add() {
    auto* holder = GameObject::Create("Graph")->AddComponent<Holder<G>>();
    Step();
    return holder->Graph();
  }
};

TEST_F(NestedGraphLinksTest, ALinkIntoANestedInputCarriesItsParametersInDeclaredOrder) {
  GameObject::Create("Effect");
  Host& host = Add<Host>();
  ASSERT_TRUE(host.RunExternalInput("Go"));
  EXPECT_EQ(host.child.Count(), 3);
  EXPECT_EQ(host.child.Caption(), "") << "an unlinked parameter is its type's default";
  EXPECT_EQ(g_heard, (std::vector<std::string>{" Effect", "host heard"}));
  EXPECT_EQ(host.hand.begun, std::vector<std::string>{"Effect"});

  // Without linked parameters the entry gets none; the host hears nothing of that graph.
  g_heard.clear();
  ASSERT_TRUE(host.RunExternalInput("GoUnlinked"));
  EXPECT_EQ(host.unlinked.begun, std::vector<std::string>{"-"});
  EXPECT_EQ(host.hand.begun, std::vector<std::string>{"Effect"});
  EXPECT_EQ(g_heard, std::vector<std::string>{});
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(NestedGraphLinksTest, AParameterThatIsNotDeclaredIsLoggedAndLeftOut) {
  class Wrong : public ScriptGraph {
   public:
    Wrong() {
      Var("V001", 1);
      Nest("G001", child);
      Link("V001", "G001.Show.Colour");
      Link("V001", "G001.Hide.Count");
    }
    Child child;
  };
  Add<Wrong>();
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "G001.Show.Colour"));
}

TEST_F(NestedGraphLinksTest, AHandWrittenGraphsSocketsShowInItsStructure) {
  HandWritten graph;
  graph.OnAwake();
  std::string dump = graph.DescribeStructure();
  EXPECT_NE(dump.find("external input X001 \"Begin\"\n"), std::string::npos) << dump;
  EXPECT_NE(dump.find("external output X002 \"BeginFinished\"\n"), std::string::npos) << dump;
  EXPECT_EQ(graph.ExternalOutputEvent("BeginFinished"), &graph.BeginFinished);
  graph.OnDestroy();
}

// A list of three looked up after the first binding, linked into a list socket after one.
class Lister : public ScriptGraph {
 public:
  Lister() {
    Bind("O001", "Before");
    BindList("V001", {"PartA", "Missing", "PartB"}).Kind("Marker");
    Bind("O002", "After");
    Node<NoteNode>("N001").Set("Tag", "parts");
    ExternalInput("X001", "Go");
    Link("X001", "N001.In");
    Link("O001", "N001.Target");
    Link("V001", "N001.Target");
  }
  void SetLookup(std::vector<std::string>* asked) {
    SetNameLookup([asked](const std::string& name) {
      asked->push_back(name);
      return GameObject::Find(name);
    });
  }
};

TEST_F(NestedGraphLinksTest, ABoundListIsLookedUpOnceAtItsPlaceAndSplicedIntoListSockets) {
  for (const char* name : {"Before", "PartA", "PartB", "After"}) GameObject::Create(name);
  auto* holder = GameObject::Create("Graph")->AddComponent<Holder<Lister>>();
  std::vector<std::string> asked;
  holder->Graph().SetLookup(&asked);
  Step();
  EXPECT_EQ(asked, (std::vector<std::string>{"Before", "PartA", "Missing", "PartB", "After"}));
  Lister& graph = holder->Graph();
  graph.RunExternalInput("Go");
  EXPECT_EQ(g_heard, std::vector<std::string>{"parts Before PartA - PartB"});

  // A destroyed element reads as none; re-hooks never look the list up again.
  DestroyImmediate(GameObject::Find("PartB"));
  GameObject::Create("Missing");
  asked.clear();
  holder->SetEnabled(false);
  holder->SetEnabled(true);
  Step();
  EXPECT_EQ(asked, std::vector<std::string>{});
  g_heard.clear();
  graph.RunExternalInput("Go");
  EXPECT_EQ(g_heard, std::vector<std::string>{"parts Before PartA - -"});
  EXPECT_EQ(graph.VariableValue("V001")->AsList()->size(), 3u) << "never resized";

  std::string dump = graph.DescribeStructure();
  EXPECT_NE(dump.find("looked up \"PartA\", \"Missing\", \"PartB\"\n"), std::string::npos) << dump;
  // The name that found nothing was reported once, at the start.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "list 'V001' finds no object 'Missing'"));
}

}  // namespace
}  // namespace engine
