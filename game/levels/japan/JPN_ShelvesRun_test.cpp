// The shelves graph on its dressed skeleton, played through its main thread by taps, drops and
// the events its machines raise: the five receivers, the rotary item up, up and down, the
// watched items with their cutscenes, the reveal, the six-item group disarmed and rearmed twice,
// the three matching items, the face sequence with its finale, the touch on colliding slider 2,
// the pickups and the cross-scene hints; then a save restored in a fresh World.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "game/camera/BlockPuzzleItemCollision.h"
#include "game/camera/FaceZoomView.h"
#include "game/levels/japan/JPN_ShelvesTestSupport.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral::levels {
namespace {

using namespace shelves;

// Plays the shelves level graph inside a simulated World, using taps, drops and directly raised
// machine events, and checks the item states, locks, hints, clips and checkpoints that follow. The
// helper methods are consecutive sections of one playthrough, and the long test runs them in
// order. A section relies on what earlier ones left behind, such as items made active, faces
// unlocked and room on the inventory bar, so they can't be reordered freely. Waits end on a
// checkpoint or when input is free again, and the next section starts from there. The other two
// tests play a shorter stretch, save it and load it into a fresh World.
class ShelvesRunTest : public testing::ShelvesTest {
 protected:
  PuzzleItemRotateBetweenPoints* Rotary() const {
    return Of<PuzzleItemRotateBetweenPoints>(kRotary);
  }
  PuzzleItemRotateBetweenPoints* Item1() const { return Of<PuzzleItemRotateBetweenPoints>(SW(1)); }
  // The rotary item reports its limits as its angle reaches them.
  void RotaryUp() {
    // The limit event is raised by hand and the item's angle never turns, so only the graph's
    // answer to the arrival is tested. The Step lets that answer run before the caller checks it.
    Rotary()->HitUpperLimit.Invoke(Rotary(), {});
    Step();
  }
  void RotaryDown() {
    Rotary()->HitLowerLimit.Invoke(Rotary(), {});
    Step();
  }
  // Until the shelves' clips and delays have run out and input is free again.
  void Settle(int frames = 120) {
    // The frame count is dropped, so input still blocked after the limit doesn't fail here. The 30
    // extra frames are half a second at 60 a second, enough for the quarter-second clips to stop.
    // Later checks that a clip is not playing depend on that.
    FramesUntil([&] { return Blocks() == 0; }, nullptr, frames);
    Step(30);
  }
  void Solve(int o) {
    // The tap goes to the object's own position, so this suits items with a collider there.
    // Combined items have theirs on a child part and need TapPart instead.
    TapOn(o);
    Step();
  }

  void TheReceivers() {
    SCOPED_TRACE("receiver 1: a wrong item, then the inro");
    // DropOn first collects an item that isn't held, so the wrong item needs no earlier pickup.
    DropOn(kOtherItem, RCV(1));
    EXPECT_TRUE(inventory_->IsHeld(kOtherItem)) << "a wrong item stays";
    EXPECT_EQ(graph_->VariableValue("ShelvesReceiver1ItemName")->AsString(), kOtherItem);
    DropOn(kInventoryItems[0], RCV(1));
    EXPECT_FALSE(inventory_->IsHeld(kInventoryItems[0]));
    EXPECT_TRUE(Shown(SO(1)));
    // The rotary item starts disabled in InitialState, so finding it active shows that receiver
    // 1's chain did it.
    EXPECT_EQ(State(kRotary), PuzzleItem::kActive);
    EXPECT_EQ(State(RCV(1)), PuzzleItem::kDisabled);
    EXPECT_TRUE(HintOn(SW(5)));
    EXPECT_TRUE(Reached(10));
    // A refused item keeps its place on the bar, so it is removed by hand to leave room for later
    // drops.
    Spend(kOtherItem);
  }

  void TheRotaryItem() {
    SCOPED_TRACE("the rotary item up, up, down");
    RotaryUp();
    EXPECT_TRUE(component_->GetShelvesExposedFlagA());
    // Played asks whether the clip is playing at this moment, not whether it ever has. It must be
    // checked before Settle, which lets a quarter-second clip run out.
    EXPECT_TRUE(Played(SO(2), kClips[0]));
    EXPECT_GE(Blocks(), 1);
    Settle();
    // While the rotary item is up, item 1 is held to a maximum angle of 3 and can't solve at its
    // limit. The arrival below restores 90 and the solve.
    EXPECT_FLOAT_EQ(Item1()->MaxAngle(), 3.0f);
    EXPECT_FALSE(Item1()->SolveAtLimit());
    RotaryUp();
    // The open flag is already set, so a second arrival at the upper limit must start nothing. The
    // Settle before it matters, because the first run of the clip would otherwise still count as
    // playing.
    EXPECT_FALSE(Played(SO(2), kClips[0])) << "the clip plays once each way";
    RotaryDown();
    EXPECT_FALSE(component_->GetShelvesExposedFlagA());
    EXPECT_TRUE(Played(SO(2), kClips[0]));
    Settle();
    EXPECT_FLOAT_EQ(Item1()->MaxAngle(), 90.0f);
    EXPECT_TRUE(Item1()->SolveAtLimit());
  }

  void TheFirstItemsAndTheirCutscenes() {
    SCOPED_TRACE("watched items 5, 1, 2 and 3");
    Solve(SW(5));
    EXPECT_TRUE(Played(SO(2), kClips[1]));
    UntilCheckpoint(16);
    EXPECT_TRUE(Reached(16));
    // The slider maker sets a length of 1.0, so 1.8 can only come from item 5's chain.
    EXPECT_FLOAT_EQ(Of<PuzzleItemSlider>(kSlider1)->Length(), 1.8f);
    EXPECT_FALSE(Of<PuzzleItemSlider>(kSlider1)->FallToLowerLimit());
    EXPECT_TRUE(HintOn(SW(1)));
    EXPECT_TRUE(HintOn(SO(40)));
    // Item 1 is solved by a direct call, since its maker sets it up at height 100, far from the
    // rows the other items are tapped in.
    Item1()->ItemSolved();
    Step();
    EXPECT_FALSE(Find(SW(1))->GetComponent<engine::BoxCollider>()->Enabled());
    UntilCheckpoint(13);
    EXPECT_TRUE(component_->GetShelvesExposedFlagB());
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(58)));
    Settle();
    Solve(SW(2));
    UntilCheckpoint(15);
    EXPECT_TRUE(Reached(15));
    Settle();
    Solve(SW(3));
    UntilCheckpoint(14);
    EXPECT_TRUE(Reached(14));
    Settle();
  }

  void PickupOneAndTheFaceMoves() {
    SCOPED_TRACE("item 4, pickup 1, items 7 and 9");
    Solve(SW(4));
    EXPECT_EQ(State(PK(1)), PuzzleItem::kActive);
    TapOn(PK(1));
    EXPECT_TRUE(inventory_->IsHeld(kPickupItems[0]));
    DismissPrompt();
    // The bar has limited room, so each pickup's gift is spent once it has been checked, as if
    // used elsewhere in the level.
    Spend(kPickupItems[0]);
    EXPECT_TRUE(Reached(11));
    const HintEntry* maritime = HintOf(kCrossScene1, kCrossTarget1);
    ASSERT_NE(maritime, nullptr);
    EXPECT_TRUE(maritime->available);
    Solve(SW(7));
    EXPECT_GE(Blocks(), 1) << "the delay before the move";
    UntilCheckpoint(18);
    EXPECT_TRUE(Reached(18));
    EXPECT_TRUE(Locked(SO(3)));
    EXPECT_FALSE(Locked(SO(4)));
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(4)));
    Settle();
    Solve(SW(9));
    UntilCheckpoint(17);
    EXPECT_TRUE(Locked(SO(11)));
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(8)));
    // InitialState starts all seven disabled, so this proves that item 9's chain switched them on.
    // Receiver 5 is among them, and DisarmAndRearm needs it.
    for (int o : {SO(9), SO(10), SO(7), SO(12), SO(13), RCV(5), SW(17)})
      EXPECT_EQ(State(o), PuzzleItem::kActive) << Obj(o);
    Settle();
  }

  void ReceiversTwoAndThree() {
    SCOPED_TRACE("receivers 2 and 3, item 8, pickup 3");
    DropOn(kInventoryItems[1], RCV(2));
    EXPECT_EQ(State(RCV(2)), PuzzleItem::kDisabled);
    EXPECT_EQ(State(SW(8)), PuzzleItem::kActive);
    EXPECT_TRUE(Reached(6));
    Solve(SW(8));
    EXPECT_FALSE(Played(SO(2), kClips[2])) << "after a quarter second";
    UntilCheckpoint(1);
    EXPECT_TRUE(Reached(1));
    EXPECT_EQ(State(RCV(3)), PuzzleItem::kActive);
    Settle();
    // Receiver numbers and item indexes part ways after receiver 2: receiver 3 expects index 4,
    // receiver 4 index 2 and receiver 5 index 3, as Dress sets them.
    DropOn(kInventoryItems[4], RCV(3));
    EXPECT_EQ(State(RCV(3)), PuzzleItem::kDisabled) << "at once";
    EXPECT_TRUE(Shown(RCV(3)));
    // The receiver closes in the frame of the drop but its clip comes later. The clip is first
    // checked as absent and then awaited for under 60 frames, so both a missing delay and a
    // missing clip fail.
    EXPECT_FALSE(Played(SO(2), kClips[3]));
    ASSERT_LT(FramesUntil([&] { return Played(SO(2), kClips[3]); }), 60);
    UntilCheckpoint(2);
    EXPECT_EQ(State(PK(3)), PuzzleItem::kActive);
    Settle();
    // The quiet slots have an empty Start and deliver nothing, so the carrying flag is loaded
    // through a saved state. It is set before the tap so that it already stands when pickup 3's
    // chain runs.
    Of<testing::QuietReceiverSlots>(SO(47))->Carry();
    TapOn(PK(3));
    DismissPrompt();
    Spend(kPickupItems[2]);
    EXPECT_TRUE(HintOn(SO(42)));
    EXPECT_EQ(HintSet(SO(42)), 1);
    EXPECT_TRUE(Reached(3));
  }

  // Item 11 disarms the group; the item it hands out, placed back on receiver 5, shows item 11
  // again and a message whose dismissal rearms the group.
  void DisarmAndRearm(bool item_18_solved) {
    SCOPED_TRACE(item_18_solved ? "the second disarm" : "the first disarm");
    // Read before item 11 is solved, because the clip is expected to wind back only if it stood
    // forward. The first call ends with this variable false, so the second call expects no winding
    // back; solving item 18 then makes it end true.
    const bool clip_forward = graph_->VariableValue("ShelvesFifthClipForward")->AsBool();
    Solve(SW(11));
    EXPECT_EQ(State(SW(11)), PuzzleItem::kDisabled);
    for (int o : {SO(18), SO(19), SO(20), SO(21), SO(22)})
      EXPECT_EQ(State(o), PuzzleItem::kDisabled) << Obj(o);
    EXPECT_EQ(State(RCV(5)), PuzzleItem::kActive);
    EXPECT_FALSE(Shown(SW(11)));
    EXPECT_EQ(Played(SO(2), kClips[9]), clip_forward) << "the fifth clip wound back";
    EXPECT_TRUE(inventory_->IsHeld(kInventoryItems[3]));
    EXPECT_FALSE(box_->IsShown());
    EXPECT_FALSE(Of<PuzzleItem>(SW(18))->IsSolved());
    // Here the loop variable is a shelf number that SO still has to convert, so 33 to 37 are scene
    // objects 73 to 77. The loops over SO(18) to SO(22) already hold converted numbers.
    for (int o = 33; o <= 37; ++o)
      EXPECT_FALSE(Of<BlockPuzzleItemCollision>(SO(o))->BlocksPuzzleItems()) << Obj(SO(o));
    const engine::Variant* board =
        ObjectSyncBlackboard::Instance() != nullptr
            ? ObjectSyncBlackboard::Instance()->FindValue(kBoardRecord, kBoardVariable)
            : nullptr;
    // A missing blackboard and a missing value both end up as null, so either one stops the test
    // here and is not dereferenced below.
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->AsBool());
    Settle();
    if (item_18_solved) {
      TapPart(SW(18));
      Step();
      EXPECT_TRUE(Of<PuzzleItem>(SW(18))->IsSolved());
    }
    // Item 11 handed this item out, so the drop uses the one already held. Giving it up here lets
    // a second call start from an empty hand again.
    DropOn(kInventoryItems[3], RCV(5));
    EXPECT_FALSE(inventory_->IsHeld(kInventoryItems[3]));
    EXPECT_TRUE(Shown(SW(11)));
    EXPECT_EQ(Played(SO(2), kClips[9]), item_18_solved);
    EXPECT_EQ(graph_->VariableValue("ShelvesFifthClipForward")->AsBool(), item_18_solved);
    // The message must be closed before the group is checked, because its dismissal is what rearms
    // it. The half second after that is 30 frames for the delayed part of the chain.
    DismissMessage();
    StepSeconds(0.5f);
    EXPECT_EQ(State(SW(11)), PuzzleItem::kActive);
    EXPECT_FALSE(Of<PuzzleItem>(SW(11))->IsSolved());
    for (int o : {SO(18), SO(19), SO(20), SO(21), SO(22)})
      EXPECT_EQ(State(o), PuzzleItem::kActive) << Obj(o);
    EXPECT_EQ(State(RCV(5)), PuzzleItem::kDisabled);
    for (int o = 33; o <= 37; ++o)
      EXPECT_TRUE(Of<BlockPuzzleItemCollision>(SO(o))->BlocksPuzzleItems()) << Obj(SO(o));
    Settle();
  }

  void TheReveal() {
    SCOPED_TRACE("item 10 and the reveal");
    TapPart(SW(10));
    Step();
    EXPECT_TRUE(Locked(SO(6)));
    EXPECT_TRUE(Locked(SO(8)));
    EXPECT_GE(Blocks(), 1);
    ASSERT_LT(FramesUntil([&] { return Of<engine::Cutscene>(SO(61))->IsPlaying(); }), 60);
    for (const char* name : kListObjects) {
      // Names are compared as text: one ending in 3 sorts before the limit and one ending in 4
      // does not, but one ending in 10 would also sort before it.
      if (std::string(name) < "ShelvesListObject4") {
        EXPECT_TRUE(
            engine::GameObject::Find(name)->GetComponent<VisibilityController>()->IsVisible());
      }
    }
    EXPECT_EQ(LastHudClip(), testing::kHudHideClip);
    UntilCheckpoint(9);
    EXPECT_TRUE(Reached(9));
    EXPECT_EQ(LastHudClip(), testing::kHudShowClip);
    EXPECT_FALSE(Locked(SO(5)));
    EXPECT_FALSE(Locked(SO(14)));
    EXPECT_EQ(State(SW(6)), PuzzleItem::kActive);
    EXPECT_EQ(State(SO(15)), PuzzleItem::kActive);
    EXPECT_EQ(State(SO(23)), PuzzleItem::kDisabled);
    // Item 9 made item 17 active and the reveal switches it off again. Item 11 is hidden as well,
    // so both rounds of DisarmAndRearm must come before this section.
    EXPECT_EQ(State(SW(17)), PuzzleItem::kDisabled);
    EXPECT_FALSE(Shown(SW(11)));
    Settle();
    Solve(SW(6));
    UntilCheckpoint(8);
    EXPECT_TRUE(Locked(SO(5)));
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(6)));
    EXPECT_EQ(State(PK(2)), PuzzleItem::kActive);
    Settle();
    TapOn(PK(2));
    DismissPrompt();
    Spend(kPickupItems[1]);
    EXPECT_TRUE(HintOn(RCV(2)));
    EXPECT_TRUE(HintOn(SW(7)));
    EXPECT_TRUE(Reached(7));
  }

  void ReceiverFour() {
    SCOPED_TRACE("receiver 4");
    DropOn(kOtherItem, RCV(4));
    // Only kCompareText2 has a message of its own. This plain wrong item is tried first, so a
    // message shown for every refusal would be caught.
    EXPECT_FALSE(box_->IsShown()) << "no message for another wrong item";
    Spend(kOtherItem);
    DropOn(kCompareText2, RCV(4));
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 60));
    EXPECT_EQ(box_->MessageKey(), kMessageTexts[1]);
    DismissMessage();
    Spend(kCompareText2);
    EXPECT_FALSE(Shown(SO(17)));
    DropOn(kInventoryItems[2], RCV(4));
    EXPECT_TRUE(Shown(SO(17)));
    EXPECT_EQ(State(RCV(4)), PuzzleItem::kDisabled);
    EXPECT_TRUE(Played(SO(2), kClips[4]));
    ASSERT_LT(FramesUntil([&] { return Played(SO(65), kSuperZoomClip); }, nullptr, 300), 300);
    for (int o : {SO(52), SO(53), SO(54), SO(55), SO(64)}) EXPECT_TRUE(Shown(o)) << Obj(o);
    for (int o : {SO(48), SO(49), SO(50), SO(51)}) EXPECT_FALSE(Shown(o)) << Obj(o);
    EXPECT_EQ(State(SO(63)), PuzzleItem::kActive);
    EXPECT_FALSE(Locked(SO(16)));
    // Checked before the wait for checkpoint 4, since afterwards the hint is expected to be on and
    // an early one could no longer be told apart.
    EXPECT_FALSE(HintOn(SO(46))) << "only when the zoom effect's begin has finished";
    UntilCheckpoint(4);
    EXPECT_TRUE(HintOn(SO(46)));
    Settle();
  }

  void TheMatchingItems() {
    SCOPED_TRACE("the three matching items");
    FocusOn(FO(2));
    EXPECT_TRUE(HintOn(SW(13)));
    EXPECT_FALSE(HintOn(SW(12)));
    FocusOn(FO(1));
    EXPECT_TRUE(HintOn(SW(12)));
    // The zoom view's event is raised directly and must withdraw the hints of both items,
    // whichever face gave them.
    Of<FaceZoomView>(kZoomView)->ZoomedOut.Invoke(Of<FaceZoomView>(kZoomView), {});
    EXPECT_FALSE(HintOn(SW(12)));
    EXPECT_FALSE(HintOn(SW(13)));
    // The solve flips this object's visibility, so the test compares with the value before it and
    // doesn't assume which way it starts.
    const bool shown29 = Shown(SO(29));
    Solve(SW(13));
    EXPECT_NE(Shown(SO(29)), shown29);
    EXPECT_TRUE(Locked(SO(44)));
    EXPECT_EQ(component_->GetShelvesCounter(), 1);
    // The hint set follows the counter: 1 after the first match and 2 after the second, while the
    // third withdraws the hint. The items are solved here as 13, 12, 14, so the stage depends on
    // how many are solved, not on which.
    EXPECT_EQ(HintSet(SO(46)), 1);
    Solve(SW(12));
    EXPECT_EQ(HintSet(SO(46)), 2);
    EXPECT_TRUE(HintOn(SO(46)));
    Solve(SW(14));
    EXPECT_EQ(component_->GetShelvesCounter(), 3);
    EXPECT_FALSE(HintOn(SO(46)));
    // Unsolving doesn't lower the counter, so solving item 14 again takes it from 3 to 4. That is
    // past the last hint stage and must leave the hint off.
    Of<PuzzleItem>(SW(14))->Unsolve();
    Of<PuzzleItem>(SW(14))->ItemSolved();
    Step();
    EXPECT_EQ(component_->GetShelvesCounter(), 4);
    EXPECT_FALSE(HintOn(SO(46))) << "a fourth solve raises nothing";
    Settle();
  }

  void ItemsFifteenAndSixteenAndTheTouch() {
    SCOPED_TRACE("items 15 and 16, the touch on colliding slider 2");
    // Switched on by hand so that finding it off after item 15 shows that the chain cleared it.
    Of<PuzzleItemCollidingSlider>(kColliding1)->SetAutoMoveToStart(true);
    Solve(SW(15));
    EXPECT_TRUE(HintOn(SW(3)));
    EXPECT_TRUE(HintOn(SW(16)));
    UntilCheckpoint(12);
    EXPECT_TRUE(Reached(12));
    for (int o : {kColliding1, kColliding2})
      EXPECT_FLOAT_EQ(Of<PuzzleItemCollidingSlider>(o)->Length(), 2.28f) << Obj(o);
    EXPECT_FALSE(Of<PuzzleItemCollidingSlider>(kColliding1)->AutoMoveToStart());
    Settle();
    Solve(SW(16));
    EXPECT_TRUE(HintOn(SO(41)));
    TapOn(kColliding2);
    Step();
    EXPECT_FALSE(HintOn(kColliding2));
    EXPECT_TRUE(HintOn(SW(2)));
    EXPECT_TRUE(HintOn(SW(15)));
    Settle();
  }

  void PuzzleItemOneAndPickupSix() {
    SCOPED_TRACE("puzzle item 1 and pickup 6");
    Solve(kPuzzleItem1);
    EXPECT_TRUE(Shown(PK(6)));
    UntilCheckpoint(24);
    EXPECT_EQ(State(PK(6)), PuzzleItem::kActive);
    EXPECT_EQ(State(SO(25)), PuzzleItem::kDisabled);
    EXPECT_TRUE(Locked(SO(24)));
    EXPECT_FALSE(Locked(SO(26)));
    Settle();
    TapOn(SO(56));
    DismissPrompt();
    EXPECT_TRUE(Shown(SO(17)));
    TapOn(PK(6));
    EXPECT_FALSE(Shown(SO(17))) << "flipped back by the pickup";
    DismissPrompt();
    UntilCheckpoint(23);
    EXPECT_TRUE(Reached(23));
    EXPECT_EQ(LastHudClip(), testing::kHudShowClip);
    EXPECT_EQ(State(SO(38)), PuzzleItem::kActive);
    for (const char* name : kListObjects)
      EXPECT_FALSE(
          engine::GameObject::Find(name)->GetComponent<VisibilityController>()->IsVisible())
          << name;
    EXPECT_TRUE(Locked(SO(14)));
    EXPECT_TRUE(Locked(SO(70)));
    // Pickup 3 left this hint at set 1, so 3 shows that pickup 6's chain moved it on.
    EXPECT_EQ(HintSet(SO(42)), 3);
    EXPECT_TRUE(HintOn(SO(42)));
    Settle();
    FocusOn(FO(4));
    const HintEntry* garden = HintOf(kCrossScene2, kCrossTarget2);
    ASSERT_NE(garden, nullptr);
    EXPECT_TRUE(garden->available);
    EXPECT_FALSE(HintOn(FO(4))) << "not yet: pickup 4's dismissal";
  }

  void TheFaceSequence() {
    SCOPED_TRACE("the face sequence and its finale");
    auto* sequence = Of<testing::QuietFaceSequence>(kSequence);
    // Pickup 6's chain left this face locked, and the sequence moves the camera to it, so the test
    // opens it first.
    Of<Face>(SO(14))->Unlock();
    const std::pair<engine::Event<engine::EventArgs>*, int> kSteps[] = {
        {&sequence->FirstEvent, 19}, {&sequence->SecondEvent, 20}, {&sequence->ThirdEvent, 21}};
    for (const auto& [event, checkpoint] : kSteps) {
      event->Invoke(sequence);
      Step();
      EXPECT_GE(Blocks(), 1) << "the slow camera move";
      // The slow camera move gets up to 3000 frames, 50 seconds at 60 a second, in place of the
      // usual 900.
      UntilCheckpoint(checkpoint, 3000);
      EXPECT_TRUE(Reached(checkpoint)) << checkpoint;
      EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(14)));
      Settle();
    }
    // The same third event takes another branch once Complete is true. It led to checkpoint 21 in
    // the loop above and now starts the finale, so the field must be set after the loop.
    SetField(sequence, "Complete", engine::Variant(true));
    sequence->ThirdEvent.Invoke(sequence);
    Step();
    EXPECT_TRUE(Played(SO(67), kClips[7]));
    // Both clips belong to shelf object 2 and must be playing in the same frame, so starting one
    // may not stop the other.
    EXPECT_TRUE(Played(SO(2), kClips[8]));
    EXPECT_TRUE(Played(SO(2), kClips[5]));
    UntilCheckpoint(25);
    EXPECT_TRUE(Reached(25));
    EXPECT_EQ(State(PK(5)), PuzzleItem::kActive);
    EXPECT_FALSE(Locked(SO(39)));
    Settle();
  }

  void PickupsFiveAndFour() {
    SCOPED_TRACE("pickups 5 and 4");
    TapOn(PK(5));
    DismissPrompt();
    UntilCheckpoint(22, 3000);
    EXPECT_TRUE(Reached(22));
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(SO(70)));
    EXPECT_FALSE(Locked(SO(70)));
    EXPECT_TRUE(Locked(SO(39)));
    EXPECT_TRUE(Locked(SO(14)));
    EXPECT_TRUE(HintOn(SO(41)));
    EXPECT_EQ(HintSet(SO(41)), 1);
    EXPECT_EQ(State(PK(4)), PuzzleItem::kActive);
    Settle();
    TapOn(PK(4));
    DismissPrompt();
    EXPECT_TRUE(Reached(5));
    EXPECT_TRUE(Locked(SO(26)));
    // FO(4)'s hint was checked as off at the end of the previous pickup section; dismissing pickup
    // 4's prompt turns it on.
    EXPECT_TRUE(HintOn(FO(4)));
  }

  // The checkpoints of this World, no error, input free.
  void AtTheEnd(std::initializer_list<int> checkpoints) {
    // Checkpoint numbers count from 1, and Reached subtracts 1 to index the table.
    for (int k : checkpoints) EXPECT_TRUE(Reached(k)) << k;
    Step(30);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
};

TEST_F(ShelvesRunTest, TheMainThreadFromTheFirstDropToThePickup4FollowUp) {
  Build();
  TheReceivers();
  TheRotaryItem();
  TheFirstItemsAndTheirCutscenes();
  PickupOneAndTheFaceMoves();
  ReceiversTwoAndThree();
  DisarmAndRearm(false);
  DisarmAndRearm(true);
  TheReveal();
  ReceiverFour();
  TheMatchingItems();
  ItemsFifteenAndSixteenAndTheTouch();
  PuzzleItemOneAndPickupSix();
  TheFaceSequence();
  PickupsFiveAndFour();
  AtTheEnd(
      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25});
}

// The three exposed values are not the graph's to save: the state saver beside the component
// keeps them. Saved with the rotary item open, item 1's cutscene over and two matching items
// counted, a fresh World has them back: the rotary item's next arrival leaves item 1 alone, the
// third matching item takes the hint stage of a third, and nothing finished plays again.
TEST_F(ShelvesRunTest, ASaveAfterItem1sCutsceneAndTwoMatchingItemsComesBackInAFreshWorld) {
  Build();
  TheReceivers();
  RotaryUp();
  Settle();
  Solve(SW(5));
  UntilCheckpoint(16);
  Item1()->ItemSolved();
  UntilCheckpoint(13);
  Settle();
  Solve(SW(12));
  Solve(SW(13));
  ASSERT_EQ(component_->GetShelvesCounter(), 2);
  ASSERT_EQ(HintSet(SO(46)), 2);
  const std::string saved = SavedGameScene();

  // Restarting also clears the log, so the later searches for a reached checkpoint see only what
  // the restored World writes.
  Again();
  Build(saved);
  EXPECT_TRUE(component_->GetShelvesExposedFlagA());
  EXPECT_TRUE(component_->GetShelvesExposedFlagB());
  EXPECT_EQ(component_->GetShelvesCounter(), 2);
  // Item 1's limits are noted before the rotary item moves. For an unfinished item 1 the same
  // arrival would set 90 and turn the solve back on, so unchanged values show that the restored
  // flag B holds it back.
  const float max_angle = Item1()->MaxAngle();
  const bool solve_check = Item1()->SolveAtLimit();
  // One second of frames gives a wrongly restarted cutscene or chain time to show itself.
  Step(60);
  for (int o = 1; o <= kObjectCount; ++o) {
    if (auto* cutscene = Of<engine::Cutscene>(o)) {
      EXPECT_FALSE(cutscene->IsPlaying()) << Obj(o);
    }
  }
  EXPECT_EQ(Logged().Dump().find("Checkpoint reached"), std::string::npos) << "none again";
  // The rotary item goes down: its clip back, item 1 finished and left as it is.
  RotaryDown();
  EXPECT_FALSE(component_->GetShelvesExposedFlagA());
  EXPECT_TRUE(Played(SO(2), kClips[0]));
  Settle();
  EXPECT_FLOAT_EQ(Item1()->MaxAngle(), max_angle);
  EXPECT_EQ(Item1()->SolveAtLimit(), solve_check);
  // The third matching item: output 3 withdraws shelf object 46's hint.
  hints_->SetHintAvailableInScene(kGameScene, Obj(SO(46)), true);
  Solve(SW(14));
  EXPECT_EQ(component_->GetShelvesCounter(), 3);
  EXPECT_FALSE(HintOn(SO(46)));
  EXPECT_EQ(Logged().Dump().find("Checkpoint reached"), std::string::npos);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Without the saver the same save starts the three values again: the rotary item's open flag
// false (its next arrival at the lower limit plays nothing) and the counter at 0, so the third
// item would select the first hint stage again.
TEST_F(ShelvesRunTest, WithoutTheSaverTheExposedValuesStartAgain) {
  Build();
  RotaryUp();
  Settle();
  Solve(SW(12));
  const std::string saved = SavedGameScene();
  Again();
  // Built without the save, because Build would load it with the saver still in place. The saver
  // is destroyed first and the save is then loaded by hand.
  Build();
  engine::DestroyImmediate(saver_);
  LoadGameScene(saved);
  Step(2);
  // The save was made with the rotary item up and one match counted, so false and 0 show that
  // neither value travels with the graph's own state.
  EXPECT_FALSE(component_->GetShelvesExposedFlagA());
  EXPECT_EQ(component_->GetShelvesCounter(), 0);
  RotaryDown();
  EXPECT_FALSE(Played(SO(2), kClips[0]));
}

}  // namespace
}  // namespace cindral::levels
