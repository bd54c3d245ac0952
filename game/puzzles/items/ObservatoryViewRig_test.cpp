// The observatory: the view rig driving the moving camera rig over path nodes, the path item
// solved on arrival with its indicator, and the rig's node and facing through the save system.
#include "game/puzzles/items/ObservatoryViewRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/puzzles/items/PuzzleItemObservatoryPath.h"

namespace cindral {
namespace {

using engine::Vector3;

// Nodes under the view rig's object: A at the origin, B and C ahead (+z) in a line, D to the
// right (+x) of A.
class ObservatoryTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("B", PuzzleItem::kActive);
    MakeGameScene();
    engine::GameObject* root = engine::GameObject::CreateIn(game_scene_, "Observatory");
    view_ = root->AddComponent<ObservatoryViewRig>();
    a_ = Node(root, "A", {0, 0, 0});
    b_ = Node(root, "B", {0, 0, 4});
    c_ = Node(root, "C", {0, 0, 8});
    d_ = Node(root, "D", {4, 0, 0});
    Link(a_, b_);
    Link(b_, c_);
    Link(a_, d_);
    engine::GameObject* rig_object = engine::GameObject::CreateIn(game_scene_, "Rig");
    rig_object->GetTransform()->SetPosition({0, 1, 0});
    rig_object->AddComponent<engine::Camera>();
    rig_ = rig_object->AddComponent<MovingCameraRig>();
    rig_->SetStartNode(a_);
    rig_->SetWobble(0.0f, 0.0f);  // positions are compared exactly
    view_->SetCameraRig(rig_);
    Step();
    view_->SetRigActive(1);
  }

  GizmoPath* Node(engine::GameObject* root, const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create(name, root->GetTransform());
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<GizmoPath>();
  }
  static void Link(GizmoPath* a, GizmoPath* b) {
    a->Links().emplace_back(b);
    b->Links().emplace_back(a);
  }
  void Settle() {
    StepUntil([&] { return rig_->MotionState() == MovingCameraRig::kIdle; }, 600);
  }
  Vector3 RigAt() const { return rig_->GetTransform()->Position(); }

  ObservatoryViewRig* view_ = nullptr;
  MovingCameraRig* rig_ = nullptr;
  GizmoPath* a_ = nullptr;
  GizmoPath* b_ = nullptr;
  GizmoPath* c_ = nullptr;
  GizmoPath* d_ = nullptr;
};

TEST_F(ObservatoryTest, AForwardMoveGoesToTheNeighbourAheadAndRequestsWhileMovingAreIgnored) {
  EXPECT_EQ(view_->GetCurrentNode(), a_);
  view_->MoveForward();
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kMoving);
  view_->TurnRight();  // ignored while moving
  view_->MoveForward();
  Settle();
  EXPECT_EQ(view_->GetCurrentNode(), b_);
  EXPECT_EQ(rig_->Heading(), 0);
  EXPECT_LT((RigAt() - Vector3(0, 1, 4)).Magnitude(), 1e-3f);
  // Nothing lies to the right of B.
  view_->TurnRight();
  Settle();
  view_->MoveForward();
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kIdle);
  EXPECT_EQ(view_->GetCurrentNode(), b_);
}

TEST_F(ObservatoryTest, QuarterTurnsWrapAndAForwardMoveCanRunThroughPassingNodes) {
  struct Case {
    bool right;
    int heading;
  };
  for (const Case& c : {Case{false, 3}, Case{true, 0}, Case{true, 1}, Case{true, 2}, Case{true, 3},
                        Case{true, 0}}) {
    c.right ? view_->TurnRight() : view_->TurnLeft();
    Settle();
    EXPECT_EQ(rig_->Heading(), c.heading);
  }
  view_->SetContinueThroughNodes(true);
  view_->MoveForward();  // B only passes on to C
  Settle();
  EXPECT_EQ(view_->GetCurrentNode(), c_);
}

TEST_F(ObservatoryTest, ThePathItemSolvesWhenTheRigArrivesAndShowsWhetherItIsActive) {
  auto* indicator = b_->GetGameObject()->AddComponent<engine::MeshRenderer>();
  auto material = std::make_unique<engine::Material>();
  indicator->SetSharedMaterial(material.get());
  auto* item = b_->GetGameObject()->AddComponent<PuzzleItemObservatoryPath>();
  item->SetStateDefinition(Definition(kGameScene, "B"));
  item->SetIndicator(indicator, 0);
  Step();
  const std::string& property = item->IndicatorProperty();
  EXPECT_EQ(indicator->Material()->GetFloat(property), 1.0f);
  item->SetState(PuzzleItem::kLocked);
  EXPECT_EQ(indicator->Material()->GetFloat(property), 0.0f);
  item->SetState(PuzzleItem::kActive);
  EXPECT_FALSE(item->IsSolved());
  view_->MoveForward();
  Settle();
  EXPECT_TRUE(item->IsSolved());
}

TEST_F(ObservatoryTest, TheRigsNodeAndFacingRoundTripThroughTheSaveSystem) {
  view_->TurnRight();
  Settle();
  view_->MoveForward();  // to D
  Settle();
  ASSERT_EQ(view_->GetCurrentNode(), d_);
  std::string saved = SavedGameScene();
  rig_->Begin(c_, 2);
  LoadGameScene(saved);
  EXPECT_EQ(view_->GetCurrentNode(), d_);
  EXPECT_EQ(rig_->Heading(), 1);
  EXPECT_LT((RigAt() - Vector3(4, 1, 0)).Magnitude(), 1e-3f);
  EXPECT_LT((rig_->GetTransform()->Forward() - Vector3(1, 0, 0)).Magnitude(), 1e-3f);

  // A stored node that is not there any more leaves the rig where it is.
  engine::DestroyImmediate(d_->GetGameObject());
  rig_->Begin(c_, 2);
  LoadGameScene(saved);
  EXPECT_EQ(view_->GetCurrentNode(), c_);
  EXPECT_EQ(rig_->Heading(), 2);
}

}  // namespace
}  // namespace cindral
