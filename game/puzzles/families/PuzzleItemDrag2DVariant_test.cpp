// Grid-bound drags: limits from the free nodes around the item, occupancy handed on while
// dragged, the glide home on release, and two items on one grid.
#include "game/puzzles/families/PuzzleItemDrag2DVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// A row of nodes one apart along x at (i, 0, 5), linked right (2) and left (6).
class GridDragTest : public testing::FamilyTest {
 protected:
  // Links each neighbouring pair both ways and leaves the outer ends open, so a walk past either
  // end meets a null neighbour. No vertical links are made.
  void MakeRow(int count) {
    nodes_.clear();
    for (int i = 0; i < count; ++i) {
      auto* object = engine::GameObject::CreateIn(game_scene_, "Node" + std::to_string(i));
      object->GetTransform()->SetPosition({static_cast<float>(i), 0, 5});
      nodes_.push_back(object->AddComponent<DragGridNode>());
    }
    for (int i = 0; i + 1 < count; ++i) {
      nodes_[i]->SetNeighbour(2, nodes_[i + 1]);
      nodes_[i + 1]->SetNeighbour(6, nodes_[i]);
    }
  }
  // The start node must be set before Start runs, because Start reads it to place the item and
  // occupy the node. The high follow speed keeps the item close to the finger, so positions can be
  // checked right after a drag.
  PuzzleItemDrag2DVariant* MakeDrag(const std::string& name, int node) {
    auto* drag = MakeItem<PuzzleItemDrag2DVariant>(name, {0, 0, 5});
    drag->SetFollowSpeed(1000.0f);
    drag->SetSnapSpeed(10.0f);
    drag->SetStartNode(nodes_[node]);
    return drag;
  }
  float X(const PuzzleItemDrag2DVariant* drag) const {
    return drag->GetTransform()->Position().x;
  }
  // A finger on the item carried to x (at y 0) and, when asked, let go.
  void DragTo(PuzzleItemDrag2DVariant* drag, float x, bool release = true) {
    // The drag begins at the item's present position so that the touch lands on it wherever
    // earlier steps left it.
    Vector3 from = drag->GetTransform()->Position();
    DragLine(from, Vector3(x, 0, 5), 20);
    if (release) Up();
  }

  std::vector<DragGridNode*> nodes_;
};

TEST_F(GridDragTest, TheLimitsReachOverFreeNodesUpToTheNextBlockedOne) {
  struct Case {
    const char* name;
    std::function<void(std::vector<DragGridNode*>&)> grid;
    float min_horizontal;
    float max_horizontal;
  };
  // The item stands on node 0, whose missing left neighbour keeps the minimum at 0 in each case. A
  // blocked node 2 gives 2 - 0.25 = 1.75, or 2 - 0.5 = 1.5 with the wider offset. In the first
  // loop the walk goes 0, 1, 2 and meets node 1 again, so it ends at 2.
  const std::vector<Case> cases = {
      {"open row: the last node's own coordinate", [](auto&) {}, 0.0f, 2.0f},
      {"a node of another type two along: its coordinate less the edge offset",
       [](auto& n) { n[2]->SetNodeType(0); }, 0.0f, 1.75f},
      {"a wider edge offset", [](auto& n) {
         n[2]->SetNodeType(0);
         n[2]->SetEdgeOffset(0.5f);
       },
       0.0f, 1.5f},
      {"links running in a loop past the end: as the open row",
       [](auto& n) { n[2]->SetNeighbour(2, n[1]); }, 0.0f, 2.0f},
      {"a loop back to the start: blocked by the item itself",
       [](auto& n) { n[2]->SetNeighbour(2, n[0]); }, 0.0f, -0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts over, so that nodes and occupants of the previous one cannot affect the
    // limits.
    Restart();
    MakeDefinitionsAndScene();
    MakeRow(3);
    c.grid(nodes_);
    PuzzleItemDrag2DVariant* drag = MakeDrag("Item", 0);
    Step();
    EXPECT_FLOAT_EQ(drag->MinHorizontal(), c.min_horizontal);
    EXPECT_FLOAT_EQ(drag->MaxHorizontal(), c.max_horizontal);
    EXPECT_FLOAT_EQ(drag->MinVertical(), 0.0f);
    EXPECT_FLOAT_EQ(drag->MaxVertical(), 0.0f);
    EXPECT_EQ(nodes_[0]->Occupant(), drag);
  }
}

TEST_F(GridDragTest, DraggedPastTheMidpointTheItemTakesTheNextNodeAndGlidesToItOnRelease) {
  MakeRow(4);
  nodes_[3]->SetNodeType(0);
  PuzzleItemDrag2DVariant* drag = MakeDrag("Item", 0);
  Step();
  // The midpoint between nodes 0 and 1 is 0.5, so 0.4 still belongs to node 0 and 1.3 to node 1.
  DragTo(drag, 0.4f, false);
  EXPECT_EQ(drag->CurrentNode(), nodes_[0]);
  DragTo(drag, 1.3f, false);
  EXPECT_EQ(drag->CurrentNode(), nodes_[1]);
  EXPECT_EQ(nodes_[0]->Occupant(), nullptr);
  EXPECT_EQ(nodes_[1]->Occupant(), drag);
  EXPECT_FLOAT_EQ(drag->MinHorizontal(), 0.0f);
  // The blocked node 3 less the default edge offset: 3 - 0.25. Node 0 is free again, so the
  // minimum reaches back to 0.
  EXPECT_FLOAT_EQ(drag->MaxHorizontal(), 2.75f);
  Up();
  Step(120);
  EXPECT_NEAR(X(drag), 1.0f, 1e-3f);
}

TEST_F(GridDragTest, WithoutSnapOnReleaseTheItemStaysWhereItWasLetGo) {
  MakeRow(3);
  PuzzleItemDrag2DVariant* drag = MakeDrag("Item", 0);
  drag->SetSnapOnRelease(false);
  Step();
  DragTo(drag, 1.3f);
  Step(120);
  EXPECT_NEAR(X(drag), 1.3f, 0.05f);
  // The node changes while dragging, whatever the snap setting; the setting decides only whether
  // the item glides to it afterwards.
  EXPECT_EQ(drag->CurrentNode(), nodes_[1]);
}

TEST_F(GridDragTest, TwoDragsOnOneGridNeverShareANode) {
  MakeRow(3);
  PuzzleItemDrag2DVariant* left = MakeDrag("Item", 0);
  PuzzleItemDrag2DVariant* right = MakeDrag("Other", 2);
  Step();
  // The finger goes past the other item's node, but the limit stops the left one at 1.75. That is
  // nearer to node 2 than to node 1, yet node 2 is occupied, so the item stays on node 1.
  DragTo(left, 3.0f);
  EXPECT_FLOAT_EQ(left->MaxHorizontal(), 1.75f);  // limits taken as the finger came down
  EXPECT_LE(X(left), 1.75f + 1e-4f);
  EXPECT_EQ(left->CurrentNode(), nodes_[1]);
  EXPECT_EQ(nodes_[2]->Occupant(), right);
  Step(120);
  // The right one may come no nearer than the left one's node less its edge offset.
  DragTo(right, 0.0f);
  // The left item's node at 1 plus the edge offset of 0.25; the limit comes from the node and not
  // from where the left item itself stands.
  EXPECT_FLOAT_EQ(right->MinHorizontal(), 1.25f);
  EXPECT_GE(X(right), 1.25f - 1e-4f);
  EXPECT_EQ(right->CurrentNode(), nodes_[2]);
  EXPECT_EQ(nodes_[1]->Occupant(), left);
}

TEST_F(GridDragTest, ARestoredItemKeepsItsPositionAndTakesTheNodeUnderIt) {
  MakeRow(3);
  PuzzleItemDrag2DVariant* drag = MakeDrag("Item", 0);
  Step();
  // Released at 1.9, the item glides to node 2, so the saved position is 2.0 while the start node
  // remains node 0.
  DragTo(drag, 1.9f);
  Step(120);
  ASSERT_EQ(drag->CurrentNode(), nodes_[2]);
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  Restart();
  MakeDefinitionsAndScene();
  MakeRow(3);
  drag = MakeDrag("Item", 0);
  manager_->FlushPending();
  // The state is applied before the first step, so that Start finds the item restored and searches
  // for a node instead of moving it to node 0.
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  Step();
  EXPECT_NEAR(X(drag), 2.0f, 1e-3f);
  EXPECT_EQ(drag->CurrentNode(), nodes_[2]);
  EXPECT_EQ(nodes_[0]->Occupant(), nullptr);
  // From node 2 the walk left crosses nodes 1 and 0, both free, which shows that the start node
  // was never left occupied.
  EXPECT_FLOAT_EQ(drag->MinHorizontal(), 0.0f);
}

}  // namespace
}  // namespace cindral
