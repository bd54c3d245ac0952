#include "game/nodes/DebugCommandEventNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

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
        EXPECT_EQ(sender, node);
        heard.push_back("1:" + args.Text());
      });
  auto second = node->Fired.Add([&](engine::Object*, const DebugCommandEventNode::EventArgs& a) {
    heard.push_back("2:" + a.Text());
  });
  node->Fire("skip");
  first.Remove();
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
  ASSERT_TRUE(adapter.FindEventArg("Button Name", event, arg));
  EXPECT_EQ(adapter.Events()[event].name, "On Button Pressed");
  std::vector<std::string> heard;
  engine::Subscription subscription = adapter.Events()[event].add(
      *node, nullptr, [&](engine::Object*, const std::vector<engine::Variant>& values) {
        heard.push_back(values[arg].AsString());
      });
  node->Fire("OpenAll");
  EXPECT_EQ(heard, std::vector<std::string>{"OpenAll"});
  subscription.Remove();
}

}  // namespace
}  // namespace cindral
