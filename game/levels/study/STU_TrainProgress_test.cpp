// The train graph's later reactions on its skeleton scene: the pickups' and solves' sequences
// of faces, clips, hints and saves; the last receiver and the face hand-overs; the components
// switched while the segment ring or the train is dragged; the glow item revealed and armed by
// the lamp; the developer command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/study/STU_Train.h"
#include "game/levels/study/STU_TrainData.h"
#include "game/levels/study/STU_TrainTestSupport.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/families/PuzzleItemRotateGlow.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using namespace train;

constexpr int kLastReceiver = 65;
constexpr int kGlow = 80;

class TrainProgressTest : public testing::TrainGraphTest {
 protected:
  void SetUp() override {
    TrainGraphTest::SetUp();
    for (int o : {39, 40, 45, 55, kLastReceiver, kLampReceiver, 68, 76, 67, 53, 54, 69, 70})
      Define(Name(o), PuzzleItem::kActive);
    for (int o : {33, 37, 38, 82, 83, kGlow}) Define(Name(o), PuzzleItem::kDisabled);
  }
  void Prepare() override {
    TrainGraphTest::Prepare();
    for (int k : {11, 12, 13, 15}) GiveClip(Find(kAnimated), AnimName(k), kClipSeconds);
    GiveClip(Find(79), AnimName(23), kClipSeconds);
    // The rings and the glow item are made by their own kinds.
    for (int o : {69, 70, kGlow})
      if (auto* item = Of<PuzzleItem>(o)) item->SetStateDefinition(Definition(kGameScene, Name(o)));
    for (int o : {44, 65, 68, 76, 80, 83, kLampHintTarget}) {
      if (Find(o) == nullptr) continue;
      if (Find(o)->GetComponent<HintLink>() == nullptr) Find(o)->AddComponent<HintLink>();
      hints_->AddHint(HintKey(o), o == 83);
    }
    for (int o : {34, 42, 62, 71, 73, 91})
      if (Face* face = Of<Face>(o)) face->Lock();
    if (auto* part = Of<VisibilityController>(66))
      part->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
  }
  static std::string HintKey(int o) { return CrossSceneReference::MakeKey(kGameScene, Name(o)); }
  bool HintOn(int o) const {
    const HintEntry* hint = hints_->FindHint(HintKey(o));
    return hint != nullptr && hint->available;
  }
  bool Locked(int o) const { return Of<Face>(o)->IsLocked(); }
  bool Shown(int o) const { return Of<VisibilityController>(o)->IsVisible(); }
  bool Playing(int o, int clip) const {
    auto* animation = Of<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(AnimName(clip));
  }
  bool AtFace(int o) const { return controller_->CurrentFace() == Of<Face>(o); }
  void Solve(int o) {
    Of<PuzzleItem>(o)->ItemSolved();
    Step();
  }
  void TapOn(int o) {
    Tap(Find(o)->GetTransform()->Position());
    Step();
  }
  // The pickup taken and its message dismissed.
  void PickUp(int o) {
    TapOn(o);
    DismissPrompt();
  }
  bool UntilSaved(int n, int frames = 300) {
    return StepUntil([&] { return Checkpointed(CheckpointName(n)); }, frames);
  }
};

// Three pickups' messages each lead to a clip, a face lock and a save; one saves while its clip
// still plays, the others once it is over.
TEST_F(TrainProgressTest, TheLaterPickupsMessagesRunTheirClipsLocksAndSaves) {
  struct Case {
    int pickup, clip, checkpoint, locked, unlocked;
    std::vector<int> hints;
    bool playing_at_save;
  };
  const Case cases[] = {
      {39, 12, 5, 34, 0, {68, 65}, false},
      {40, 13, 11, 24, 42, {}, true},
      {45, 15, 10, 46, 0, {44}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pickup);
    Build();
    PickUp(c.pickup);
    ASSERT_TRUE(UntilSaved(c.checkpoint)) << Logged().Dump();
    EXPECT_EQ(Playing(kAnimated, c.clip), c.playing_at_save);
    EXPECT_TRUE(Locked(c.locked));
    if (c.unlocked != 0) {
      EXPECT_FALSE(Locked(c.unlocked));
    }
    for (int o : c.hints) EXPECT_TRUE(HintOn(o)) << o;
    StepSeconds(2 * kClipSeconds);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({});
  }
}

// Three solves: the camera handed to the next face with a clip and an item on; the next item on
// with a hint off; a hint on, the camera to the next face and a save on arrival.
TEST_F(TrainProgressTest, TheLaterSolvesHandTheViewOnWithTheirItemsAndHints) {
  Build();
  Solve(33);
  ASSERT_TRUE(StepUntil([&] { return Playing(kAnimated, 11); }, 300)) << Logged().Dump();
  EXPECT_TRUE(Locked(36));
  EXPECT_FALSE(Locked(34));
  EXPECT_TRUE(AtFace(34));
  ASSERT_TRUE(StepUntil([&] { return State(37) == PuzzleItem::kActive; }, 120));

  Solve(37);
  EXPECT_EQ(State(38), PuzzleItem::kActive);
  EXPECT_FALSE(HintOn(83));

  Solve(32);
  EXPECT_TRUE(HintOn(76));
  EXPECT_TRUE(Locked(26));
  EXPECT_FALSE(Locked(62));
  EXPECT_FALSE(Checkpointed(CheckpointName(13))) << "only once the camera is there";
  ASSERT_TRUE(UntilSaved(13)) << Logged().Dump();
  EXPECT_TRUE(AtFace(62));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The last receiver: a wrong item is only remembered; the right one shows its part, turns the
// next item on and the receiver off, and saves. Its neighbour's solve turns it on again.
TEST_F(TrainProgressTest, TheLastReceiverTakesItsItemAndItsNeighbourWakesItAgain) {
  Build();
  Of<PuzzleItem>(67)->SetState(PuzzleItem::kDisabled);
  DropOn(kItemNames[0], kLastReceiver);
  EXPECT_EQ(graph_->VariableValue("DroppedItemVar6")->AsString(), kItemNames[0]);
  EXPECT_EQ(State(67), PuzzleItem::kDisabled);
  EXPECT_FALSE(Shown(66));

  DropOn(kItemNames[5], kLastReceiver);
  EXPECT_FALSE(inventory_->IsHeld(kItemNames[5]));
  EXPECT_TRUE(Shown(66));
  EXPECT_EQ(State(67), PuzzleItem::kActive);
  EXPECT_EQ(State(kLastReceiver), PuzzleItem::kDisabled);
  EXPECT_TRUE(Checkpointed(CheckpointName(15)));

  Solve(68);
  EXPECT_EQ(State(kLastReceiver), PuzzleItem::kActive);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Two like hand-overs: a face locked, the next unlocked, a ring off and two parts flipped.
TEST_F(TrainProgressTest, EachHandOverLocksAFaceUnlocksTheNextTurnsARingOffAndFlipsTwoParts) {
  struct Case {
    int solved, locked, unlocked, ring, first, second;
  };
  for (const Case& c : {Case{76, 72, 71, 69, 57, 58}, Case{67, 74, 73, 70, 59, 60}}) {
    SCOPED_TRACE(c.solved);
    Build();
    Solve(c.solved);
    EXPECT_TRUE(Locked(c.locked));
    EXPECT_FALSE(Locked(c.unlocked));
    EXPECT_EQ(State(c.ring), PuzzleItem::kDisabled);
    EXPECT_FALSE(Shown(c.first));
    EXPECT_FALSE(Shown(c.second));
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({});
  }
}

// After the stop: its next item's solve turns the following one on and hands the view over,
// the camera moving there a moment later; that one's solve wakes the last pickup, whose
// message offers a hint and saves.
TEST_F(TrainProgressTest, TheItemsAfterTheStopLeadToTheLastPickup) {
  Build();
  Of<PuzzleItem>(54)->SetState(PuzzleItem::kDisabled);
  Of<PuzzleItem>(55)->SetState(PuzzleItem::kDisabled);
  Solve(53);
  EXPECT_EQ(State(54), PuzzleItem::kActive);
  EXPECT_TRUE(Locked(92));
  EXPECT_FALSE(Locked(91));
  EXPECT_FALSE(AtFace(91));
  ASSERT_TRUE(StepUntil([&] { return AtFace(91); }, 120)) << Logged().Dump();

  Solve(54);
  EXPECT_EQ(State(55), PuzzleItem::kActive);
  Of<InventoryItemPickup>(55)->RaiseMessageDismissed();
  Step();
  // The lamp's receiver's hint: placing the lamp puts the receiver to sleep, which takes it away.
  EXPECT_EQ(HintKey(kLampHintTarget), HintKey(kLampReceiver));
  EXPECT_TRUE(HintOn(kLampReceiver));
  EXPECT_TRUE(Checkpointed(CheckpointName(8)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Once a ring's next parts are on, the last items change and the game saves only when the other
// ring is off; both paths run the same steps.
TEST_F(TrainProgressTest, TheRingsPartsOnWithTheOtherRingOffChangeTheLastItemsAndSave) {
  struct Case {
    const char* toggle;
    int other_ring;
    bool off;
  };
  const Case cases[] = {{"ToggleComponent2", 70, true},
                        {"ToggleComponent2", 70, false},
                        {"ToggleComponent3", 69, true},
                        {"ToggleComponent3", 69, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.toggle) + (c.off ? " other ring off" : " other ring on"));
    Build();
    Of<PuzzleItem>(83)->SetState(PuzzleItem::kActive);
    Of<PuzzleItem>(c.other_ring)->SetState(c.off ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    ASSERT_TRUE(graph_->Table()->RunInput(c.toggle, "Turn On"));
    Step();
    EXPECT_EQ(State(83), c.off ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    EXPECT_EQ(State(33), c.off ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    EXPECT_EQ(Checkpointed(CheckpointName(14)), c.off);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again({});
  }
}

// While the segment ring is touched its neighbour's touches are off: on again when it is let go
// on a segment, or once it has settled; let go between segments they stay off.
TEST_F(TrainProgressTest, TheSegmentRingsNeighbourIgnoresTouchesWhileTheRingIsHeld) {
  Build();
  auto* touch = Of<TouchInterface>(kSegmentRing);
  auto* ring = Of<PuzzleItemRotateSegments>(kSegmentRing);
  auto* neighbour = Of<TouchInterface>(17);
  ASSERT_NE(touch, nullptr);
  ASSERT_NE(ring, nullptr);
  ASSERT_TRUE(neighbour->Enabled());
  touch->TouchStarted.Invoke(touch);
  EXPECT_FALSE(neighbour->Enabled());
  touch->TouchMoved.Invoke(touch);
  EXPECT_FALSE(neighbour->Enabled());
  ring->SetAngle(ring->SegmentAngle() * 0.5f);
  ASSERT_FALSE(ring->IsOnSegment());
  touch->TouchEnded.Invoke(touch);
  EXPECT_FALSE(neighbour->Enabled()) << "between segments";
  ring->FinishedMoving.Invoke(ring);
  EXPECT_TRUE(neighbour->Enabled());

  touch->TouchStarted.Invoke(touch);
  ring->SetAngle(ring->SegmentAngle());
  ASSERT_TRUE(ring->IsOnSegment());
  touch->TouchEnded.Invoke(touch);
  EXPECT_TRUE(neighbour->Enabled());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The same for the train: on again when it is let go while it does not move by itself, or once
// it arrives at a point.
TEST_F(TrainProgressTest, TheTrainsNeighbourIgnoresTouchesWhileTheTrainIsHeld) {
  Build();
  auto* touch = Of<TouchInterface>(kTrain);
  auto* train = Of<PathFollower>(kTrain);
  auto* neighbour = Of<TouchInterface>(95);
  ASSERT_NE(touch, nullptr);
  ASSERT_NE(train, nullptr);
  ASSERT_NE(neighbour, nullptr);
  touch->TouchStarted.Invoke(touch);
  EXPECT_FALSE(neighbour->Enabled());
  ASSERT_FALSE(train->IsMovingToPoint());
  touch->TouchEnded.Invoke(touch);
  EXPECT_TRUE(neighbour->Enabled());
  touch->TouchStarted.Invoke(touch);
  EXPECT_FALSE(neighbour->Enabled());
  train->ArrivedAtPoint.Invoke(train, PathPointEventArgs{});
  EXPECT_TRUE(neighbour->Enabled());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The lamp on its receiver: the receiver off, the glow parts flipped, the glow item allowed to
// solve and the camera on its face; the clip only from the next frame on, then the glow item's
// hint and a save.
TEST_F(TrainProgressTest, TheLampRevealsAndArmsTheGlowItem) {
  Build();
  auto* glow = Of<PuzzleItemRotateGlow>(kGlow);
  ASSERT_NE(glow, nullptr);
  ASSERT_FALSE(glow->CheckOrder());
  DropOn(kItemNames[0], kLampReceiver);
  EXPECT_FALSE(glow->CheckOrder()) << "a wrong item arms nothing";
  EXPECT_EQ(State(kLampReceiver), PuzzleItem::kActive);
  DropOn(kItemNames[6], kLampReceiver);
  EXPECT_EQ(State(kLampReceiver), PuzzleItem::kDisabled);
  for (int o : {77, 78, 79}) EXPECT_FALSE(Shown(o)) << o;
  EXPECT_TRUE(glow->CheckOrder());
  ASSERT_TRUE(StepUntil([&] { return Playing(79, 23); }, 60)) << Logged().Dump();
  ASSERT_TRUE(UntilSaved(9)) << Logged().Dump();
  EXPECT_TRUE(HintOn(kGlow));
  EXPECT_TRUE(AtFace(64));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without the glow item the arming step's error names the graph and the step and ends the
// chain there; a glow object without its puzzle item is skipped and the chain goes on.
TEST_F(TrainProgressTest, TheArmingWithoutTheGlowItem) {
  struct Case {
    bool left_out;
    bool goes_on;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.left_out ? "missing" : "bare");
    (c.left_out ? left_out_ : bare_).push_back(Name(kGlow));
    Build();
    DropOn(kItemNames[6], kLampReceiver);
    EXPECT_FALSE(Shown(77));
    Step(120);
    EXPECT_EQ(AtFace(64), c.goes_on);
    EXPECT_EQ(Checkpointed(CheckpointName(9)), c.goes_on);
    if (c.left_out) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      const std::string dump = Logged().Dump();
      EXPECT_NE(dump.find("STU_Train"), std::string::npos) << dump;
      EXPECT_NE(dump.find("M012"), std::string::npos) << dump;
    }
    left_out_.clear();
    bare_.clear();
    Again({});
  }
}

// The developer command flips the station's parts as the stop does; any other does nothing.
TEST_F(TrainProgressTest, TheDeveloperCommandFlipsTheStationsParts) {
  Build();
  engine::GameObject* master = engine::ScriptMaster::Find();
  ASSERT_NE(master, nullptr);
  auto* command = master->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(command, nullptr);
  ASSERT_TRUE(Shown(86));
  command->Fire("elsewhere");
  Step();
  EXPECT_EQ(graph_->VariableValue("DebugCommandVar")->AsString(), "elsewhere");
  EXPECT_TRUE(Shown(86));
  command->Fire(kCompareText);
  Step();
  EXPECT_FALSE(Shown(86));
  EXPECT_FALSE(Shown(87));
}

}  // namespace
}  // namespace cindral::levels
