#include "engine/vscript/DestroyNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GetGameObjectByNameNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphRuntimeTest.h"
#include "engine/vscript/ScriptGraph.h"

namespace engine {
namespace {

class DestroyNodeTest : public testing::EngineTest {};

TEST_F(DestroyNodeTest, DestroysItsTargetsWhenItsDelayRunsOut) {
  MakeScene();
  struct Case {
    float delay;
    int updates_alive;  // updates after which the targets still exist
  };
  const Case cases[] = {{0.0f, 0}, {0.05f, 2}};
  const NodeAdapterBase& a = AdapterFor<DestroyNode>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.delay);
    DestroyNode node;
    Ref<GameObject> box = GameObject::Create("Box");
    Ref<GameObject> lid = GameObject::Create("Lid");
    ASSERT_TRUE(a.Call(
        node, "In",
        {{"Target", VariantList{Variant(box.Get()), Variant(lid.Get())}}, {"Delay", c.delay}}));
    EXPECT_EQ(a.FrameKind(), NodeFrameKind::kDriven);
    for (int i = 0; i < c.updates_alive; ++i) {
      EXPECT_TRUE(a.Advance(node));
      EXPECT_FALSE(a.Flag(node, "Destroyed"));
      Step();
    }
    EXPECT_TRUE(a.Advance(node));
    EXPECT_TRUE(a.Flag(node, "Destroyed"));
    Step();  // destruction takes effect at the end of the frame
    EXPECT_EQ(box.Get(), nullptr);
    EXPECT_EQ(lid.Get(), nullptr);
    EXPECT_FALSE(a.Advance(node)) << "done";
  }
}

// Counts the runs of the chain it stands on.
class CountNode : public GraphLogic {
 public:
  int runs = 0;
  static void DescribeSockets(NodeAdapter<CountNode>& a) {
    a.Input("In", [](CountNode& n, const SocketValues&) { ++n.runs; });
  }
};

// A level graph's use of the node: the object variable it destroys is written by a look-up by
// name, and the chains on both outputs count their runs.
class DestroyGraph : public ScriptGraph {
 public:
  DestroyGraph() {
    Var("V001", std::string());
    BindUnnamed("O001");
    Node<GetGameObjectByNameNode>("N001");
    Node<DestroyNode>("N002").Set("Delay", 0.1f);
    Node<CountNode>("N003");
    Node<CountNode>("N004");
    ExternalInput("X001", "Pick", {"Name"});
    ExternalInput("X002", "Go");
    Link("X001", "N001.In");
    Link("X001.Name", "V001");
    Link("V001", "N001.Name");
    Link("N001.GameObject", "O001");
    Link("X002", "N002.In");
    Link("O001", "N002.Target");
    Link("N002.Out", "N003.In");
    Link("N002.Destroyed", "N004.In");
  }
  int OutRuns() { return dynamic_cast<CountNode*>(Table()->FindNode("N003"))->runs; }
  int DestroyedRuns() { return dynamic_cast<CountNode*>(Table()->FindNode("N004"))->runs; }
};

class DestroyGraphComponent : public GraphComponent {
 public:
  DestroyGraphComponent() : GraphComponent(std::make_unique<DestroyGraph>()) {}
  DestroyGraph& Graph() { return *LogicAs<DestroyGraph>(); }
};

class DestroyNodeGraphTest : public testing::GraphRuntimeTest {
 protected:
  DestroyGraph& Start() {
    TypeRegistry::Global().Register<DestroyGraphComponent>("TestDestroyGraphComponent");
    auto* component = GameObject::Create("Graph")->AddComponent<DestroyGraphComponent>();
    Step();
    return component->Graph();
  }
};

TEST_F(DestroyNodeGraphTest, OutContinuesOnceAtInAndDestroyedOnceWhenTheDelayRunsOut) {
  Ref<GameObject> box = GameObject::Create("Box");
  DestroyGraph& graph = Start();
  ASSERT_TRUE(graph.RunExternalInput("Pick", {Variant(std::string("Box"))}));
  ASSERT_TRUE(graph.RunExternalInput("Go"));
  EXPECT_EQ(graph.OutRuns(), 1);
  EXPECT_TRUE(graph.Table()->IsDriven("N002"));
  Step(12);  // 0.2 s: well past the delay and the update that reports the node done
  EXPECT_EQ(box.Get(), nullptr);
  EXPECT_EQ(graph.OutRuns(), 1) << "Out means something at In only, never at a driven check";
  EXPECT_EQ(graph.DestroyedRuns(), 1);
  EXPECT_FALSE(graph.Table()->IsDriven("N002"));
}

TEST_F(DestroyNodeGraphTest, TheTargetIsReadFromItsVariableAtEveryDrivenCheck) {
  Ref<GameObject> first = GameObject::Create("First");
  Ref<GameObject> second = GameObject::Create("Second");
  DestroyGraph& graph = Start();
  graph.RunExternalInput("Pick", {Variant(std::string("First"))});
  graph.RunExternalInput("Go");
  Step(2);
  // The variable changes while the delay runs: the object it holds when the delay runs out goes.
  graph.RunExternalInput("Pick", {Variant(std::string("Second"))});
  Step(12);
  EXPECT_NE(first.Get(), nullptr) << "the object the variable held at In stays";
  EXPECT_EQ(second.Get(), nullptr);
  EXPECT_EQ(graph.DestroyedRuns(), 1);
}

}  // namespace
}  // namespace engine
