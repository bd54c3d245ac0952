// Both medallion graphs on their skeleton scenes, solved by a real tap: the item's state, the
// foyer socket made active across scenes, the disc moved in local space and the save, each
// repeated on every solve.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/foyer/FOY_Medallion.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/levels/foyer/FoyerTestSupport.h"
#include "game/levels/foyer/HUB_Medallion.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"

namespace cindral::levels {
namespace {

using engine::Vector3;

// One medallion graph's names and how to build it.
struct Medallion {
  // Chooses the component in Build and labels the failures. Any value other than "FOY_Medallion"
  // builds the hub graph, so a third row would need its own branch there.
  const char* graph;
  const char* puzzle;
  const char* disc;
  const char* place;
  const char* item;
  // Belongs to the foyer scene, while the puzzle is defined in the game's own scene.
  const char* socket;
  const char* checkpoint;
};
// The names come from the graph classes and shared constants, so a renamed object needs no change
// here.
const Medallion kMedallions[] = {
    {"FOY_Medallion", FOY_Medallion::kPuzzle, FOY_Medallion::kDisc, FOY_Medallion::kDiscPlace,
     kFoyerMedallionItem, kFoyerMedallionSocket, FOY_Medallion::kCheckpoint},
    {"HUB_Medallion", HUB_Medallion::kPuzzle, HUB_Medallion::kDisc, HUB_Medallion::kDiscPlace,
     kHubMedallionItem, kHubMedallionSocket, HUB_Medallion::kCheckpoint},
};

// The tests go through both medallions in one fixture, so each pass is a Build, the action, the
// checks and a RestartGame. component_ and puzzle_ own nothing and are set anew by Build; they
// should not be used between a restart and the next Build.
class MedallionTest : public testing::FoyerGraphTest {
 protected:
  // Definitions and items written again for each (re)started game.
  void Build(const Medallion& m, const std::vector<std::string>& left_out = {},
             bool item_known = true) {
    // The puzzle starts active so that it can be tapped, and the socket disabled so that its
    // activation is visible as a change.
    Define(m.puzzle, PuzzleItem::kActive);
    Define(m.socket, PuzzleItem::kDisabled, kFoyerScene);
    if (item_known) DefineItem(m.item);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    // Omissions have to be known before BuildGraph receives the skeleton.
    for (const std::string& name : left_out) skeleton_->LeaveOut(name);
    if (std::string(m.graph) == "FOY_Medallion")
      component_ = BuildGraph<FOY_MedallionComponent, FOY_Medallion>(*skeleton_);
    else
      component_ = BuildGraph<HUB_MedallionComponent, HUB_Medallion>(*skeleton_);
    puzzle_ = Item<PuzzleItemButton>(m.puzzle);
    // Puts a hint under the same scene and name as the socket, so a test can check that the hints
    // learn of the activation too.
    hints_->AddHint(CrossSceneReference::MakeKey(kFoyerScene, m.socket), true);
  }

  // Clears the solved flag and reactivates the puzzle first, so the same puzzle can be solved
  // again in a later round. A failed ASSERT leaves only this helper, not the test that called it.
  void Solve() {
    ASSERT_NE(puzzle_, nullptr);
    puzzle_->ClearSolvedFlag();
    puzzle_->SetState(PuzzleItem::kActive);
    Tap(LevelSkeleton::ItemPosition(0));
    ASSERT_TRUE(puzzle_->IsSolved());
  }

  // The state the foyer's socket has in the registry (a missing key reads 0).
  int SocketState(const Medallion& m) const {
    return registry_->GetStateByName(kFoyerScene, m.socket);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  engine::GraphComponent* component_ = nullptr;
  PuzzleItemButton* puzzle_ = nullptr;
};

TEST_F(MedallionTest, EachGraphHasItsFourStepsAndOneEntry) {
  FOY_Medallion foyer;
  HUB_Medallion hub;
  // No component or scene is involved here, so the test itself calls OnAwake before the dump and
  // OnDestroy after it.
  for (engine::ScriptGraph* graph :
       {static_cast<engine::ScriptGraph*>(&foyer), static_cast<engine::ScriptGraph*>(&hub)}) {
    graph->OnAwake();
    std::string dump = graph->DescribeStructure();
    for (const char* line :
         {"nodes 4\n", "  SetInventoryItemStateNode x1: N001\n", "  SetPuzzleStateNode x1: N002\n",
          "  CopyTransformNode x1: N003\n", "  SaveProgressAndCheckpointNode x1: N004\n",
          "bindings 3\n", "subscriptions: node events 0, scene events 1, shared events 0\n"})
      EXPECT_NE(dump.find(line), std::string::npos) << line << dump;
    // A node listed for per-frame work would follow the heading with its label, and all four
    // labels begin with N.
    EXPECT_EQ(dump.find("per frame: N"), std::string::npos) << "no per-frame work\n" << dump;
    graph->OnDestroy();
  }
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(MedallionTest, ASolveFitsTheItemActivatesTheSocketMovesTheDiscAndSavesEveryTime) {
  for (const Medallion& m : kMedallions) {
    SCOPED_TRACE(m.graph);
    Build(m);
    Collect(m.item);
    // The place sits under a moved holder: the disc takes its local pose, not its world one.
    engine::GameObject* holder = engine::GameObject::CreateIn(game_scene_, "Holder");
    // With the holder at x 10 and the place at local (1, 2, 3), the place's world position is (11,
    // 2, 3). The check for (1, 2, 3) below therefore tells a local copy from a world one.
    holder->GetTransform()->SetPosition({10, 0, 0});
    engine::Transform* place = skeleton_->Find(m.place)->GetTransform();
    place->SetParent(holder->GetTransform(), false);
    place->SetLocalPosition({1, 2, 3});
    place->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
    engine::Transform* disc = skeleton_->Find(m.disc)->GetTransform();

    // The second round shows that no step happens only once. Everything the graph changes is put
    // back first, so the checks cannot pass on what the first round left behind.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      inventory_->FindItem(m.item)->state_string = "Loose";
      registry_->SetStateByName(kFoyerScene, m.socket, PuzzleItem::kDisabled);
      hints_->SetPuzzleActiveInScene(kFoyerScene, m.socket, false);
      disc->SetLocalPosition({0, 0, 0});
      slots_->CurrentSlot()->checkpoints.clear();
      Solve();
      EXPECT_EQ(inventory_->FindItem(m.item)->state_string, kMedallionFittedState);
      EXPECT_EQ(SocketState(m), PuzzleItem::kActive);
      EXPECT_TRUE(hints_->IsPuzzleActiveInScene(kFoyerScene, m.socket));
      EXPECT_EQ(disc->LocalPosition(), Vector3(1, 2, 3));
      // Rotations are compared by the angle between them, which allows for rounding in the floats.
      EXPECT_LT(engine::Quaternion::Angle(disc->LocalRotation(), place->LocalRotation()), 0.01f);
      EXPECT_TRUE(Checkpointed(m.checkpoint));
    }
    // Neither solve may leave an input block behind.
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
    RestartGame({});
  }
}

// The foyer is not loaded when the medallion is solved: its socket is active when it loads.
TEST_F(MedallionTest, TheSocketIsActiveWhenTheFoyerLoadsLater) {
  for (const Medallion& m : kMedallions) {
    SCOPED_TRACE(m.graph);
    Build(m);
    Solve();
    // The scene and its socket are created only after the solve, so the active state can reach the
    // socket only through what was recorded under its scene and name. The step lets the new item
    // run before it is asked.
    engine::Scene* foyer = MakeScene(kFoyerScene);
    auto* socket = MakeItem<PuzzleItemButton>(m.socket, {0, 100, 0}, foyer);
    Step();
    EXPECT_TRUE(socket->IsActive());
    RestartGame({});
  }
}

TEST_F(MedallionTest, AMissingItemOrDiscSkipsOnlyItsOwnStep) {
  struct Case {
    const char* what;
    bool known;
    std::vector<std::string> left_out;
  };
  for (const Medallion& m : kMedallions) {
    // Listed inside the loop because the names left out depend on the medallion.
    const Case cases[] = {
        {"the inventory does not know the item", false, {}},
        {"no disc", true, {m.disc}},
        {"no place", true, {m.place}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(m.graph) + ": " + c.what);
      Build(m, c.left_out, c.known);
      if (c.known) Collect(m.item);
      Solve();
      if (c.known) {
        EXPECT_EQ(inventory_->FindItem(m.item)->state_string, kMedallionFittedState);
      } else {
        EXPECT_EQ(inventory_->FindItem(m.item), nullptr);
      }
      // Without the disc, Find gives null and there is nothing to check; without the place, the
      // disc must stay where it was.
      if (engine::GameObject* disc = skeleton_->Find(m.disc)) {
        EXPECT_EQ(disc->GetTransform()->LocalPosition(), Vector3(0, 0, 0));
      }
      // The socket and the save come through in all three cases, which shows that a step with
      // nothing to act on still passes control to the next.
      EXPECT_EQ(SocketState(m), PuzzleItem::kActive);
      EXPECT_TRUE(Checkpointed(m.checkpoint));
      RestartGame({});
    }
  }
}

// Only the solve is heard: an unsolve has no handler.
TEST_F(MedallionTest, AnUnsolveAndADisabledGraphDoNothing) {
  for (const Medallion& m : kMedallions) {
    SCOPED_TRACE(m.graph);
    Build(m);
    auto* events = skeleton_->Find(m.puzzle)->GetComponent<PuzzleItemSolvedEvent>();
    ASSERT_NE(events, nullptr);
    EXPECT_EQ(events->OnSolved.Count(), 1);
    EXPECT_EQ(events->OnUnsolved.Count(), 0) << "the unsolve is not heard";
    // Sets the flag directly, without a tap, so that there is a solve to undo. The socket staying
    // disabled shows that neither call started the graph.
    puzzle_->SetSolvedFlag();
    puzzle_->Unsolve();
    EXPECT_EQ(SocketState(m), PuzzleItem::kDisabled);
    // Solve still asserts that the puzzle became solved, so the missing activation and save are
    // due to the disabled component and not to a tap that missed.
    component_->SetEnabled(false);
    Solve();
    EXPECT_EQ(SocketState(m), PuzzleItem::kDisabled);
    EXPECT_FALSE(Checkpointed(m.checkpoint));
    RestartGame({});
  }
}

}  // namespace
}  // namespace cindral::levels
