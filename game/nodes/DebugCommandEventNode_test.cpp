/*
 * Checks the command event at three levels: direct handlers on the component, the adapter that
 * exposes it under graph names, and a declared graph bound to it. The last test runs the whole
 * path, from a script master without the component to the graph's variables after Fire.
 */
#include "game/nodes/DebugCommandEventNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/NodeAdapter.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Game types are registered up front so that the component can be found by name.
class DebugCommandEventNodeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
  }
};

TEST_F(DebugCommandEventNodeTest, FireCarriesTheTextToEveryListenerFromTheComponent) {
  auto* node = engine::GameObject::Create("ScriptMaster")->AddComponent<DebugCommandEventNode>();
  node->Fire("unheard");  // nobody listens: nothing happens
  std::vector<std::string> heard;
  auto first =
      node->Fired.Add([&](engine::Object* sender, const DebugCommandEventNode::EventArgs& args) {
        // The sender is the component itself, so a listener can tell which node raised the event.
        EXPECT_EQ(sender, node);
        heard.push_back("1:" + args.Text());
      });
  auto second = node->Fired.Add([&](engine::Object*, const DebugCommandEventNode::EventArgs& a) {
    heard.push_back("2:" + a.Text());
  });
  node->Fire("skip");
  first.Remove();
  // An empty text is still delivered; Fire tests for handlers and not for content. With the first
  // handler removed, just the second one records it.
  node->Fire("");
  EXPECT_EQ(heard, (std::vector<std::string>{"1:skip", "2:skip", "2:"}));
  EXPECT_NE(engine::TypeRegistry::Global().Find("DebugCommandEventNode"), nullptr);
}

TEST_F(DebugCommandEventNodeTest, GraphsHearItAsOnButtonPressedWithTheButtonName) {
  auto* node = engine::GameObject::Create("ScriptMaster")->AddComponent<DebugCommandEventNode>();
  const engine::NodeAdapterBase& adapter = engine::AdapterFor<DebugCommandEventNode>();
  EXPECT_TRUE(adapter.IsEventComponent());
  int event = -1;
  int arg = -1;
  // Fills both indexes from the argument's name alone. The test has to stop on failure, since they
  // index vectors below while still at -1.
  ASSERT_TRUE(adapter.FindEventArg("Button Name", event, arg));
  EXPECT_EQ(adapter.Events()[event].name, "On Button Pressed");
  std::vector<std::string> heard;
  engine::Subscription subscription = adapter.Events()[event].add(
      *node, nullptr, [&](engine::Object*, const std::vector<engine::Variant>& values) {
        heard.push_back(values[arg].AsString());
      });
  node->Fire("OpenAll");
  EXPECT_EQ(heard, std::vector<std::string>{"OpenAll"});
  // The handler captures heard and arg by reference, so it is removed while both still exist.
  subscription.Remove();
}

// A level graph that binds the script master's command event and keeps the last command.
class CommandGraph : public engine::ScriptGraph {
 public:
  // The argument and the event take separate links: Button Name flows into V001, while the event
  // triggers N001, whose target is V002. The heard flag thus shows that the event arrived, apart
  // from the text it carried.
  CommandGraph() {
    Var("V001", std::string()).Expose("command");
    Var("V002", false).Expose("heard");
    BindShared("O001", engine::kScriptMasterObject).Events<DebugCommandEventNode>();
    Node<engine::SetBoolNode>("N001");
    Link("O001.Button Name", "V001");
    Link("O001.On Button Pressed", "N001.Set True");
    Link("N001.Target", "V002");
  }
};

// Wraps the graph in a component so that it can be added to an object; each component owns its own
// graph.
class CommandGraphComponent : public engine::GraphComponent {
 public:
  CommandGraphComponent() : GraphComponent(std::make_unique<CommandGraph>()) {}
};

TEST_F(DebugCommandEventNodeTest, ADeclaredGraphBindsItOnTheScriptMasterAndHearsTheCommand) {
  engine::TypeRegistry::Global().Register<CommandGraphComponent>("TestDebugCommandGraph");
  // Cleared here and again at the end, so that no cached master carries over between tests.
  engine::ScriptMaster::ClearCache();
  // Created under the name the master is known by, and deliberately without the event component.
  engine::GameObject* master =
      engine::GameObject::Create(std::string(engine::ScriptMaster::kObjectName));
  master->AddComponent<engine::ScriptMasterComponent>();
  auto* graph = engine::GameObject::Create("Graph")->AddComponent<CommandGraphComponent>();
  // The graph gets a step to start and bind before the component is looked up.
  Step();
  // The binding adds the event component the master lacked.
  auto* node = master->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(node, nullptr);
  // The variables are read straight after this call with no further step, so the graph has to
  // react within Fire.
  node->Fire("OpenAll");
  EXPECT_EQ(graph->GetVariable("command").AsString(), "OpenAll");
  EXPECT_TRUE(graph->GetVariable("heard").AsBool());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  engine::ScriptMaster::ClearCache();
}

}  // namespace
}  // namespace cindral
