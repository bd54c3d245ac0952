// The doll's house's bookkeeping round the other areas: the hints its items switch, the
// ring's solved state shared with the art room, the two checkpoints of a cutscene's end and a
// pickup's message, and an area's cutscene held back while another one plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Variant.h"
#include "engine/cutscene/Cutscene.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseRunTestSupport.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace dollshouse;

class DollsHouseAreaCompletionTest : public testing::DollsHouseRunTest {
 protected:
  void Build(const std::string& saved = std::string()) {
    DollsHouseRunTest::Build(saved);
    AddHints();
    board_ = ObjectSyncBlackboard::Instance();
    ASSERT_NE(board_, nullptr);
  }
  void Solve(int k, bool solved) {
    auto* item = Component<PuzzleItem>(k);
    ASSERT_NE(item, nullptr) << "#" << k;
    (solved ? item->OnSolved : item->OnUnSolved).Invoke(item, {});
  }
  static std::string AreaHintKey(int hint) {
    const HintRow& row = kHints[hint];
    return CrossSceneReference::MakeKey(DollsHouse::AreaName(row.area), kHintTargets[row.target]);
  }
  bool LinkWritten() const {
    return board_->GetValue<bool>(kArtRoomLinkObject, kArtRoomLinkVariable, false);
  }
  ObjectSyncBlackboard* board_ = nullptr;
};

// Ring #92 solved takes #128's hint away, item #101 the ring's own; undone, each comes back.
// Item #129 solved offers the two hints in area 6 and #130's, whose set moves to 1; undone, all
// three go, and #130's set stays at 1.
TEST_F(DollsHouseAreaCompletionTest, ThreeItemsSwitchTheirNeighboursHintsBothWays) {
  struct Case {
    int item;
    std::vector<std::string> hints;
    bool offered_when_solved;
  };
  Build();
  const Case cases[] = {{92, {HintKey(128)}, false},
                        {101, {HintKey(92)}, false},
                        {129, {AreaHintKey(10), AreaHintKey(11), HintKey(130)}, true}};
  HintManager* hints = HintManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    for (const std::string& key : c.hints)
      hints->SetHintAvailableByKey(key, !c.offered_when_solved);
    Solve(c.item, true);
    for (const std::string& key : c.hints)
      EXPECT_EQ(hints->IsHintAvailableByKey(key), c.offered_when_solved) << key;
    Solve(c.item, false);
    for (const std::string& key : c.hints)
      EXPECT_EQ(hints->IsHintAvailableByKey(key), !c.offered_when_solved) << key;
  }
  ASSERT_NE(hints->FindHint(HintKey(130)), nullptr);
  EXPECT_EQ(hints->FindHint(HintKey(130))->set_index, 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Item #73 solved takes its own hint away at once; pickup #77's message, once its clip has
// played, brings receiver #16's back.
TEST_F(DollsHouseAreaCompletionTest, ItemSeventyThreeAndPickupSeventySevenSwitchTheirHints) {
  Build();
  HintManager* hints = HintManager::Instance();
  hints->SetHintAvailableByKey(HintKey(73), true);
  TapItem(73);
  EXPECT_FALSE(HintOn(73));
  StepThroughBlocks();
  auto* pickup = Component<InventoryItemPickup>(77);
  ASSERT_NE(pickup, nullptr);
  pickup->OnMessageDismissed.Invoke(pickup, {});
  EXPECT_FALSE(HintOn(16)) << "after the clip";
  EXPECT_TRUE(StepUntil([&] { return HintOn(16); }, 120));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Ring #92 solved writes true where the art room reads it, and undone writes false. The linked
// puzzle (named as the art room names it) wakes at the solve only when the art room's drop is
// already on the blackboard; otherwise the art room's drop, coming second, wakes it.
TEST_F(DollsHouseAreaCompletionTest, TheRingsSolvedStateIsSharedWithTheArtRoom) {
  EXPECT_STREQ(DollsHouse::ObjectName(101), kArtRoomLinkedPuzzle);
  for (bool drop_done : {false, true}) {
    SCOPED_TRACE(drop_done ? "the art room's drop done" : "no drop yet");
    Build();
    SetState(101, 0);
    if (drop_done)
      board_->Set(kArtRoomDropDoneObject, kArtRoomDropDoneVariable, engine::Variant(true));
    Solve(92, true);
    EXPECT_TRUE(LinkWritten());
    EXPECT_EQ(StateOf(101), drop_done ? 2 : 0);
    Solve(92, false);
    ASSERT_NE(board_->FindValue(kArtRoomLinkObject, kArtRoomLinkVariable), nullptr);
    EXPECT_FALSE(LinkWritten());
    EXPECT_EQ(board_->FindValue("", ""), nullptr) << "no entry under empty names";
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The first ring's segment is written where the art room reads its first dial.
TEST_F(DollsHouseAreaCompletionTest, TheFirstRingsSegmentIsWrittenForTheArtRoomsDial) {
  Build();
  auto* ring = Component<PuzzleItemRotateSegments>(92);
  ASSERT_NE(ring, nullptr);
  ring->SegmentChange.Invoke(ring, {0, 3});
  EXPECT_EQ(board_->GetValue<int>(kVaneBoard, kArtRoomLinkObject, -1), 3);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The controller's cutscene-finished event saves checkpoint 25 for its one cutscene name only;
// pickup #166's message dismissed saves checkpoint 26.
TEST_F(DollsHouseAreaCompletionTest, ACutscenesEndAndAPickupsMessageSaveTheirCheckpoints) {
  Build();
  controller_->CutsceneFinished.Invoke(controller_, CutsceneEventArgs{"CUT_SomeOtherCutscene"});
  EXPECT_FALSE(Checkpointed(Checkpoint(25)));
  controller_->CutsceneFinished.Invoke(controller_, CutsceneEventArgs{CompareStringB(25)});
  EXPECT_TRUE(Checkpointed(Checkpoint(25)));

  auto* pickup = Component<InventoryItemPickup>(166);
  ASSERT_NE(pickup, nullptr);
  pickup->OnSolved.Invoke(pickup, {});
  EXPECT_FALSE(Checkpointed(Checkpoint(26)));
  pickup->OnMessageDismissed.Invoke(pickup, {});
  EXPECT_TRUE(Checkpointed(Checkpoint(26)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Three areas' events in one frame, as a load replays them: their delays end together, the
// first cutscene starts and the other two, which the controller would refuse while it plays,
// wait frame by frame and play in turn, each once, with their checkpoints; none is refused.
TEST_F(DollsHouseAreaCompletionTest, AreasCutscenesArrivingTogetherPlayOneAfterAnother) {
  struct Area {
    int receiver;
    int cutscene;
    int checkpoint;
  };
  // The art room's frame blocks no input; its delay comes first.
  const Area areas[] = {{1, 145, 23}, {0, 146, 22}, {2, 147, 20}};
  Build();
  std::vector<std::string> order;
  auto watch =
      engine::Cutscene::AnyStarted().Add([&](engine::Object*, const engine::CutsceneArgs& e) {
        if (e.cutscene == nullptr) return;
        EXPECT_EQ(controller_->RunningCutscene(), e.cutscene) << "started alone";
        order.push_back(e.cutscene->GetGameObject()->Name());
      });
  for (const Area& area : areas) events_->SendEvent(CompareStringB(18 + area.receiver));
  for (const Area& area : areas) {
    SCOPED_TRACE(area.receiver);
    ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(area.cutscene); }, 60));
    ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(area.checkpoint)); }, 600));
    EXPECT_TRUE(component_->GetFlag(DollsHouse::kFlags[3 + area.receiver]));
  }
  StepThroughBlocks();
  std::vector<std::string> expected;
  for (const Area& area : areas) expected.push_back(DollsHouse::ObjectName(area.cutscene));
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "is ignored")) << Logged().Dump();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The attic's entrance sleeps, untouchable, until the art room's cutscene has played at the
// house; its end wakes the entrance with item #184, and another area's cutscene wakes neither.
TEST_F(DollsHouseAreaCompletionTest, OnlyTheArtRoomsCutsceneWakesTheAtticsEntrance) {
  Build();
  auto* entrance = Component<PuzzleItem>(183);
  auto* neighbour = Component<PuzzleItem>(184);
  ASSERT_NE(entrance, nullptr);
  ASSERT_NE(neighbour, nullptr);
  EXPECT_EQ(entrance->GetState(), PuzzleItem::kDisabled);
  events_->SendEvent(CompareStringB(18));  // the garden's
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(22)); }, 600));
  EXPECT_EQ(entrance->GetState(), PuzzleItem::kDisabled);
  events_->SendEvent(CompareStringB(19));  // the art room's
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(23)); }, 600));
  EXPECT_EQ(entrance->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(neighbour->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the catch-up, the controller's sequence and the garden's cutscene, and loaded in
// a fresh World, the events heard again straight from the receiver (past the cross-scene
// manager, which would not deliver them again) stop at their guards: nothing repeats, while an
// area's event never heard before still plays its cutscene.
TEST_F(DollsHouseAreaCompletionTest, TheGuardsHoldAfterALoadForAnEventHeardAgain) {
  Build();
  const char* const x1 = kCrossSceneEvents[kSentEvent[2]];
  const char* const heard = kCrossSceneEvents[kSentEvent[11]];
  const std::string garden = CompareStringB(18);
  for (const std::string& name : {std::string(x1), std::string(heard), garden})
    events_->SendEvent(name);
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(22)); }, 600));
  StepThroughBlocks();
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  auto* receiver = controller_->GetGameObject()->GetComponent<ReceiveCrossSceneEventNode>();
  ASSERT_NE(receiver, nullptr);
  FaceOf(55)->Lock();
  SetState(4, 0);
  for (int k : {118, 119})
    Component<VisibilityController>(k)->SetVisibleForReason(true, VisibilityReason::kScript);
  for (const std::string& name : {std::string(x1), std::string(heard), garden})
    receiver->EventReceived.Invoke(receiver, {name});
  Step(10);
  EXPECT_TRUE(Locked(55));
  EXPECT_EQ(StateOf(4), 0);
  for (int k : {118, 119}) EXPECT_TRUE(Visible(k)) << k;
  EXPECT_TRUE(started_cutscenes_.empty());
  // Heard the same way, the kitchen's event, never played, still plays.
  receiver->EventReceived.Invoke(receiver, {CompareStringB(20)});
  EXPECT_TRUE(StepUntil([&] { return CutscenePlaying(147); }, 10));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
