#include "game/nodes/WaitNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/AddIntNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptRuntime.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::LogLevel;

// A graph with one delay, written as a generated graph is: the In and Stop relays start the
// driven node, After Delay continues in a relay of its own.
class DelayGraph : public engine::ScriptGraph {
 public:
  DelayGraph() {
    AddNode(wait);
    Drive(delay_);
  }

  void RelayIn(float duration, bool single_frame, bool block_input) {
    wait.In(duration, single_frame, block_input);
    delay_.Run();
  }
  void RelayStop() {
    wait.Stop();
    delay_.Run();
  }

  WaitNode wait;
  int fired = 0;
  int fired_in_frame = -1;
  bool fired_with_after_delay = false;

 private:
  void AfterWait() {
    ++fired;
    fired_in_frame = engine::Time::FrameCount();
    fired_with_after_delay = wait.AfterDelay();
  }

  engine::DrivenNode delay_{wait, this, &DelayGraph::AfterWait};
};

// The same delay declared: After Delay counts into "Runs", and a touch's relay stops it.
class DeclaredDelayGraph : public engine::ScriptGraph {
 public:
  DeclaredDelayGraph() {
    Var("Runs", 0);
    Node<WaitNode>("N001").Set("Duration", 0.25f).Set("Block Input", false);
    Node<engine::AddIntNode>("N002").Set("B", 1);
    Link("N001.After Delay", "N002.In");
    Link("Runs", "N002.A");
    Link("N002.Result", "Runs");
  }
  int Runs() const { return VariableValue("Runs")->AsInt(); }
};

class DeclaredDelayGraphComponent : public engine::GraphComponent {
 public:
  DeclaredDelayGraphComponent() : engine::GraphComponent(std::make_unique<DeclaredDelayGraph>()) {}
  DeclaredDelayGraph& Graph() { return *LogicAs<DeclaredDelayGraph>(); }
};

class DelayGraphComponent : public engine::GraphComponent {
 public:
  DelayGraphComponent() : engine::GraphComponent(std::make_unique<DelayGraph>()) {}
  DelayGraph& Graph() { return *LogicAs<DelayGraph>(); }
};

constexpr float kDt = 0.125f;  // exact in binary, so countdowns land where the cases say

class WaitNodeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    controller_ = engine::GameObject::Create("Controller")->AddComponent<CindralController>();
  }

  // Sets the frame time the node reads, then advances it by one frame.
  bool Advance(WaitNode& node, float dt = kDt) {
    Step(1, dt);
    return node.Update();
  }

  // One Update per letter: '.' advances kDt, '0' advances a zero-length frame, 's' calls Stop,
  // 'i' calls In again with the same arguments. Each Update is written as its result (T or F)
  // followed by A when After Delay is set and S when Stopped is set.
  std::string RunTimeline(float duration, bool single_frame, const std::string& script) {
    WaitNode node;
    std::string out;
    node.In(duration, single_frame, false);
    for (char c : script) {
      if (c == 's') {
        node.Stop();
      } else if (c == 'i') {
        node.In(duration, single_frame, false);
      } else {
        bool running = Advance(node, c == '0' ? 0.0f : kDt);
        if (!out.empty()) out += ' ';
        out += running ? 'T' : 'F';
        if (node.AfterDelay()) out += 'A';
        if (node.Stopped()) out += 'S';
      }
    }
    return out;
  }

  CindralController* controller_ = nullptr;
};

TEST_F(WaitNodeTest, TimelinesOfTheOutputs) {
  struct Case {
    const char* name;
    float duration;
    bool single_frame;
    const char* script;
    const char* expected;
  };
  const Case cases[] = {
      {"timed", 0.25f, false, "....", "T T TA F"},
      {"zero duration fires on the first frame", 0.0f, false, "..", "TA F"},
      {"a zero-length frame does not count", 0.0f, false, "0.", "T TA"},
      {"negative never fires", -1.0f, false, "..", "F F"},
      {"single frame arms, then fires", 5.0f, true, "...", "T TA F"},
      {"single frame ignores a negative duration", -1.0f, true, "..", "T TA"},
      {"stop while counting", 0.25f, false, ".s...", "T TS F F"},
      {"stop after completion", 0.0f, false, ".s..", "TA TS F"},
      {"restart while counting", 0.25f, false, ".i...", "T T T TA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunTimeline(c.duration, c.single_frame, c.script), c.expected);
  }
}

// A stop in the frame the delay ended: the outputs a relay reads after the stop are clear, and
// Stopped still comes with the next Update.
TEST_F(WaitNodeTest, StopClearsAfterDelayAndOutAtOnce) {
  WaitNode node;
  node.In(0.125f, false, false);
  node.Stop();
  EXPECT_FALSE(node.Immediate());
  node.In(0.0f, false, false);
  ASSERT_TRUE(Advance(node));
  ASSERT_TRUE(node.AfterDelay());
  node.Stop();
  EXPECT_FALSE(node.AfterDelay());
  EXPECT_FALSE(node.Immediate());
  EXPECT_FALSE(node.Stopped());
  EXPECT_TRUE(Advance(node));
  EXPECT_TRUE(node.Stopped());
  EXPECT_FALSE(Advance(node));
}

// Through a declared graph: a stop relay in the frame the delay ended does not run what After
// Delay leads to a second time.
TEST_F(WaitNodeTest, AStopInTheFrameTheDelayEndedRunsItsFollowerOnce) {
  auto* component =
      engine::GameObject::Create("Graph")->AddComponent<DeclaredDelayGraphComponent>();
  Step(1, kDt);
  DeclaredDelayGraph& graph = component->Graph();
  ASSERT_TRUE(graph.Table()->RunInput("N001", "In"));
  Step(2, kDt);
  ASSERT_EQ(graph.Runs(), 0);
  Step(1, kDt);
  ASSERT_EQ(graph.Runs(), 1);
  ASSERT_TRUE(graph.Table()->RunInput("N001", "Stop"));
  EXPECT_EQ(graph.Runs(), 1);
  Step(3, kDt);
  EXPECT_EQ(graph.Runs(), 1);
}

TEST_F(WaitNodeTest, ImmediateLastsUntilTheNextUpdate) {
  WaitNode node;
  node.In(1.0f, false, false);
  EXPECT_TRUE(node.Immediate());
  EXPECT_FALSE(node.AfterDelay());
  Advance(node);
  EXPECT_FALSE(node.Immediate());
}

TEST_F(WaitNodeTest, NegativeDurationIsLoggedAsInformationAndTakesNoBlock) {
  WaitNode node;
  node.In(-0.5f, false, true);
  EXPECT_FALSE(node.HoldsBlock());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  ASSERT_EQ(Logged().Count(LogLevel::kInfo), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, engine::ScriptRuntime::kLogTag));
  EXPECT_EQ(Logged().Count(LogLevel::kWarning) + Logged().Count(LogLevel::kError), 0);
}

TEST_F(WaitNodeTest, AfterDelayRunsItsRelayInTheFrameItFires) {
  auto* component = engine::GameObject::Create("Graph")->AddComponent<DelayGraphComponent>();
  Step(1, kDt);
  DelayGraph& graph = component->Graph();
  graph.RelayIn(0.25f, false, false);

  Step(2, kDt);
  EXPECT_EQ(graph.fired, 0);
  Step(1, kDt);
  EXPECT_EQ(graph.fired, 1);
  EXPECT_EQ(graph.fired_in_frame, engine::Time::FrameCount());
  EXPECT_TRUE(graph.fired_with_after_delay);
  Step(3, kDt);
  EXPECT_EQ(graph.fired, 1);
}

// Input blocking of a delay inside a running graph. Another party holds one block throughout,
// so a release the node does not owe would show.
class WaitNodeBlockTest : public WaitNodeTest {
 protected:
  void SetUp() override {
    WaitNodeTest::SetUp();
    controller_->BlockInput();
    graph_object_ = engine::GameObject::Create("Graph");
    component_ = graph_object_->AddComponent<DelayGraphComponent>();
    Step(1, kDt);
  }
  int NodeBlocks() const { return controller_->InputBlockCount() - 1; }

  engine::GameObject* graph_object_ = nullptr;
  DelayGraphComponent* component_ = nullptr;
};

enum class Do {
  kIn,          // 0.25 s, blocking
  kInSingle,    // one frame, blocking
  kInNegative,  // -1 s, blocking
  kInNoBlock,   // 0.25 s, not blocking
  kStop,
  kFrame,
  kDisable,
  kEnable,
  kDeactivate,
  kActivate,
  kDestroy,
};

struct Action {
  Do what;
  int expected_blocks;  // held by the node afterwards
};

TEST_F(WaitNodeBlockTest, BlockStaysBalancedOnEveryPath) {
  struct Case {
    const char* name;
    std::vector<Action> actions;
  };
  using enum Do;
  const Case cases[] = {
      {"completion", {{kIn, 1}, {kFrame, 1}, {kFrame, 1}, {kFrame, 0}, {kFrame, 0}}},
      {"stop", {{kIn, 1}, {kFrame, 1}, {kStop, 1}, {kFrame, 0}, {kFrame, 0}}},
      {"stop after completion",
       {{kIn, 1}, {kFrame, 1}, {kFrame, 1}, {kFrame, 0}, {kStop, 0}, {kFrame, 0}}},
      {"restart keeps one block",
       {{kIn, 1}, {kFrame, 1}, {kIn, 1}, {kFrame, 1}, {kFrame, 1}, {kFrame, 0}}},
      {"single frame", {{kInSingle, 1}, {kFrame, 1}, {kFrame, 0}}},
      {"not blocking", {{kInNoBlock, 0}, {kFrame, 0}, {kFrame, 0}, {kFrame, 0}}},
      {"negative restart of a blocking delay", {{kIn, 1}, {kInNegative, 1}, {kFrame, 0}}},
      {"owner disabled and enabled",
       {{kIn, 1}, {kDisable, 0}, {kFrame, 0}, {kEnable, 1}, {kFrame, 1}, {kFrame, 1}, {kFrame, 0}}},
      {"owner deactivated and activated",
       {{kIn, 1},
        {kDeactivate, 0},
        {kFrame, 0},
        {kActivate, 1},
        {kFrame, 1},
        {kFrame, 1},
        {kFrame, 0}}},
      {"stopped while disabled", {{kIn, 1}, {kDisable, 0}, {kStop, 0}, {kEnable, 1}, {kFrame, 0}}},
      {"destroyed while blocking", {{kIn, 1}, {kFrame, 1}, {kDestroy, 0}}},
      {"destroyed while disabled", {{kIn, 1}, {kDisable, 0}, {kDestroy, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (component_ == nullptr) {
      component_ = graph_object_->AddComponent<DelayGraphComponent>();
      Step(1, kDt);
    }
    for (size_t i = 0; i < c.actions.size(); ++i) {
      const Action& a = c.actions[i];
      DelayGraph& graph = component_->Graph();
      switch (a.what) {
        case kIn:
          graph.RelayIn(0.25f, false, true);
          break;
        case kInSingle:
          graph.RelayIn(0.0f, true, true);
          break;
        case kInNegative:
          graph.RelayIn(-1.0f, false, true);
          break;
        case kInNoBlock:
          graph.RelayIn(0.25f, false, false);
          break;
        case kStop:
          graph.RelayStop();
          break;
        case kFrame:
          Step(1, kDt);
          break;
        case kDisable:
          component_->SetEnabled(false);
          break;
        case kEnable:
          component_->SetEnabled(true);
          break;
        case kDeactivate:
          graph_object_->SetActive(false);
          break;
        case kActivate:
          graph_object_->SetActive(true);
          break;
        case kDestroy:
          engine::Destroy(component_);
          component_ = nullptr;
          Step(1, kDt);
          break;
      }
      EXPECT_EQ(NodeBlocks(), a.expected_blocks) << "after action " << i;
    }
    // Leave the graph idle for the next case.
    if (component_ != nullptr) {
      engine::DestroyImmediate(component_);
      component_ = nullptr;
    }
    EXPECT_EQ(NodeBlocks(), 0);
  }
}

}  // namespace
}  // namespace cindral
