/*
 * Runs the timed rotation node inside a small script graph and checks the angle it gives the
 * object, the input blocks it holds and how often it reports an end or a stop. A test starts or
 * stops the node through the graph's relays, advances frames with Step, then reads the counters,
 * the controller's block count and the lid's local rotation. The relays call the node first and
 * then run the driven part, whose callbacks raise the counters.
 */
#include "game/mechanisms/nodes/RotateToAngleNode.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/DrivenNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Quaternion;

// A graph with one timed rotation, written as a generated graph is: In starts the driven node,
// After Rotation continues in a relay of its own.
class RotateGraph : public engine::ScriptGraph {
 public:
  RotateGraph() {
    AddNode(rotate);
    Drive(turn_);
  }
  void RelayIn(engine::GameObject* instance, float target, int axis, float duration, bool block) {
    rotate.In(instance, target, axis, duration, block);
    turn_.Run();
  }
  // A stop is reported from DrivenUpdate, so the driven part is run here as well as after a start.
  void RelayStop() {
    rotate.Stop();
    turn_.Run();
  }

  RotateToAngleNode rotate;
  int after = 0;
  int stopped = 0;

 private:
  // Stopped is read only in frames where DrivenUpdate asks for the outputs to be read. The
  // counters add up reports, so a second report of the same end would show as 2 instead of hiding
  // behind a flag.
  engine::DrivenNode turn_{[this] {
                             bool read = rotate.DrivenUpdate();
                             if (read && rotate.Stopped()) ++stopped;
                             return read;
                           },
                           [this] { return rotate.AfterRotation(); }, [this] { ++after; }};
};

class RotateGraphComponent : public engine::GraphComponent {
 public:
  RotateGraphComponent() : engine::GraphComponent(std::make_unique<RotateGraph>()) {}
  RotateGraph& Graph() { return *LogicAs<RotateGraph>(); }
};

// An eighth of a second has an exact binary form, so sixteen steps add up to exactly 2 s and the
// tests can probe the boundary of a duration.
constexpr float kDt = 0.125f;

class RotateToAngleNodeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().Register<RotateGraphComponent>("RotateGraphComponent");
    MakeScene();
    controller_ = engine::GameObject::Create("Controller")->AddComponent<CindralController>();
    graph_ = engine::GameObject::Create("Graph")->AddComponent<RotateGraphComponent>();
    lid_ = engine::GameObject::Create("Lid");
    Step(1, kDt);
  }
  // Turns a vector perpendicular to the axis and measures its signed angle from where it began.
  // Right serves for the y and z axes; for the x axis it would not move at all, so Up takes its
  // place.
  float AngleAbout(const engine::Vector3& axis) const {
    Quaternion q = lid_->GetTransform()->LocalRotation();
    engine::Vector3 side =
        std::fabs(axis.x) < 0.9f ? engine::Vector3::Right() : engine::Vector3::Up();
    return engine::Vector3::SignedAngle(side, q * side, axis);
  }
  RotateGraph& Graph() { return graph_->Graph(); }

  CindralController* controller_ = nullptr;
  RotateGraphComponent* graph_ = nullptr;
  engine::GameObject* lid_ = nullptr;
};

// 90 degrees in 2 s is 45 degrees per second. The end comes in the first frame past the duration,
// so 17 steps of 0.125 s turn 2.125 * 45 = 95.625 degrees.
TEST_F(RotateToAngleNodeTest, TurnsAtConstantSpeedAndReleasesTheBlockWhenDone) {
  Graph().RelayIn(lid_, 90.0f, 1, 2.0f, true);
  EXPECT_TRUE(Graph().rotate.Out());
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  Step(8, kDt);  // 1 s of 2
  EXPECT_FALSE(Graph().rotate.Out());
  EXPECT_NEAR(AngleAbout(engine::Vector3::Up()), 45.0f, 1e-3f);
  Step(8, kDt);  // exactly 2 s: not yet more than the duration
  EXPECT_EQ(Graph().after, 0);
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  Step(1, kDt);
  EXPECT_EQ(Graph().after, 1);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_NEAR(AngleAbout(engine::Vector3::Up()), 95.625f, 1e-2f);  // no snap at the end
  Step(3, kDt);
  EXPECT_EQ(Graph().after, 1);
}

TEST_F(RotateToAngleNodeTest, AStopReportsOnceAndGivesTheBlockBack) {
  Graph().RelayIn(lid_, 90.0f, 2, 2.0f, true);
  Step(4, kDt);
  Graph().RelayStop();
  Step(1, kDt);
  EXPECT_EQ(Graph().stopped, 1);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  // Four frames at 45 degrees per second have turned it 22.5 degrees; the ten frames that follow
  // must not add to the angle.
  float at = AngleAbout(engine::Vector3::Forward());
  Step(10, kDt);
  EXPECT_EQ(Graph().stopped, 1);
  EXPECT_EQ(Graph().after, 0);
  EXPECT_FLOAT_EQ(AngleAbout(engine::Vector3::Forward()), at);
}

TEST_F(RotateToAngleNodeTest, TearingTheGraphDownReleasesTheBlock) {
  Graph().RelayIn(lid_, 90.0f, 0, 2.0f, true);
  Step(2, kDt);
  ASSERT_EQ(controller_->InputBlockCount(), 1);
  graph_->SetEnabled(false);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  graph_->SetEnabled(true);
  EXPECT_EQ(controller_->InputBlockCount(), 1);  // still turning: taken again
  engine::DestroyImmediate(graph_->GetGameObject());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

// From 60 to 20 the difference is -40 degrees, turned in eight steps of -5 each. The check falls
// exactly on the duration, before a further frame could carry the turn past 20.
TEST_F(RotateToAngleNodeTest, ATargetBelowTheStartTurnsBackByTheSignedDifference) {
  lid_->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 60, 0));
  Graph().RelayIn(lid_, 20.0f, 1, 1.0f, false);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  Step(8, kDt);
  EXPECT_NEAR(lid_->GetTransform()->LocalRotation().EulerAngles().y, 20.0f, 1e-2f);
}

TEST_F(RotateToAngleNodeTest, ZeroDurationSetsTheTargetAtOnceAndNegativeStaysIdle) {
  Graph().RelayIn(lid_, 30.0f, 1, 0.0f, true);
  EXPECT_EQ(controller_->InputBlockCount(), 0);  // no block for an instant turn
  EXPECT_NEAR(AngleAbout(engine::Vector3::Up()), 30.0f, 1e-3f);
  EXPECT_EQ(Graph().after, 0);
  Step(1, 0.0f);  // even a frame of no time reports it
  EXPECT_EQ(Graph().after, 1);
  Step(2, kDt);
  EXPECT_EQ(Graph().after, 1);

  // The counter still stands at 1 from the instant turn above, so an unchanged 1 means the
  // negative duration reported nothing.
  Graph().RelayIn(lid_, 80.0f, 1, -1.0f, true);
  Step(4, kDt);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_EQ(Graph().after, 1);
  EXPECT_EQ(Graph().stopped, 0);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "duration -1"));
}

TEST_F(RotateToAngleNodeTest, AMissingInstanceLeavesTheNodeIdle) {
  Graph().RelayIn(nullptr, 30.0f, 1, 1.0f, true);
  Step(10, kDt);
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_EQ(Graph().after, 0);
}

}  // namespace
}  // namespace cindral
