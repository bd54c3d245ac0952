/*
 * Runs a counting graph inside two components, one whose version matches the runtime's and one
 * whose version does not, and checks which messages get through. Both tests read the same global
 * record, which the fixture clears before each.
 */
#include "engine/vscript/GraphComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/Debug.h"
#include "engine/vscript/ScriptGraph.h"

namespace engine {
namespace {

// What reached the logic; kept outside it because a mismatch drops the logic.
struct Reached {
  int awake = 0;
  int other = 0;  // any message after Awake
  bool destroyed = false;
};
Reached g_reached;

// The overrides do not call ScriptGraph's own versions, so the hooks do nothing but count.
class CountingGraph : public ScriptGraph {
 public:
  ~CountingGraph() override { g_reached.destroyed = true; }
  void OnAwake() override { ++g_reached.awake; }
  void OnStart() override { ++g_reached.other; }
  void OnEnable() override { ++g_reached.other; }
  void OnDisable() override { ++g_reached.other; }
  void OnUpdate() override { ++g_reached.other; }
  void OnDestroy() override { ++g_reached.other; }
};

class OldGraphComponent : public GraphComponent {
 public:
  // This version differs from the runtime's, which makes Awake drop the logic.
  OldGraphComponent() : GraphComponent(std::make_unique<CountingGraph>(), "0.0.1") {}
};

class CurrentGraphComponent : public GraphComponent {
 public:
  // With the version left out, the base's default, ScriptRuntime::kVersion, applies and matches.
  CurrentGraphComponent() : GraphComponent(std::make_unique<CountingGraph>()) {}
};

class GraphComponentTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The record outlives each test; without this reset, the counts of one would leak into the
    // next.
    g_reached = {};
    MakeScene();
  }
};

TEST_F(GraphComponentTest, VersionMismatchLogsOnceDropsTheLogicAndIgnoresTheRest) {
  GameObject* object = GameObject::Create("Graph");
  // Awake has already run when AddComponent returns, so the checks below need no Step first.
  auto* component = object->AddComponent<OldGraphComponent>();

  EXPECT_EQ(component->Logic(), nullptr);
  EXPECT_TRUE(g_reached.destroyed);
  EXPECT_TRUE(Debug::IsBreakRequested());
  ASSERT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, ScriptRuntime::Version()));

  // Frames, a disable and enable, and destruction would each reach live logic; the zero count
  // below shows that a dropped one hears none of them.
  Step(3);
  component->SetEnabled(false);
  component->SetEnabled(true);
  Destroy(object);
  Step();
  EXPECT_EQ(g_reached.awake, 1);
  EXPECT_EQ(g_reached.other, 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
}

TEST_F(GraphComponentTest, MatchingVersionRunsTheLogic) {
  auto* component = GameObject::Create("Graph")->AddComponent<CurrentGraphComponent>();
  Step();
  EXPECT_NE(component->Logic(), nullptr);
  EXPECT_EQ(component->Logic()->Owner(), component->GetGameObject());
  EXPECT_GT(g_reached.other, 0);
  EXPECT_FALSE(Debug::IsBreakRequested());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace engine
