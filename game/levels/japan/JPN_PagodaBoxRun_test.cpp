// The pagoda box on its skeleton scene with the pagoda object nested, played by a finger: the
// two box pieces in the four orders, the sliders' clamps, the box opening and its pickups, the
// insert cycle, the switches and the final item, a save after the final item's release restored
// in a fresh World, and the faults the level's design leaves open.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/World.h"
#include "engine/vscript/GraphComponent.h"
#include "game/core/GameEventArgs.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/japan/JPN_PagodaBox.h"
#include "game/levels/japan/JPN_PagodaBoxData.h"
#include "game/levels/japan/JPN_PagodaTestSupport.h"
#include "game/levels/japan/JPN_ParchmentCodex.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/setpieces/GravityFallMover.h"
#include "game/scenefx/setpieces/RotatingSwitchIndicator.h"

namespace cindral::levels {
namespace {

using namespace pagoda;
using namespace pagoda_box;

class PagodaBoxTest : public testing::PagodaTest {
 protected:
  void Build(const std::string& saved = std::string()) {
    component_ = BuildPagoda<JPN_PagodaBox_Component, JPN_PagodaBox>(saved);
    ASSERT_NE(component_, nullptr);
    ASSERT_NE(component_->Graph(), nullptr);
  }
  void DropPiece(const char* item, int receiver) { DropAt(item, kBoxReceiverAt[receiver]); }
  engine::Cutscene* CutsceneOf(const char* name) const { return Item<engine::Cutscene>(name); }
  // Until the cutscene has played and ended.
  void ThroughCutscene(const char* name) {
    engine::Cutscene* cutscene = CutsceneOf(name);
    ASSERT_NE(cutscene, nullptr);
    ASSERT_TRUE(RunUntil([&] { return cutscene->IsPlaying(); })) << name;
    ASSERT_TRUE(RunUntil([&] { return !cutscene->IsPlaying(); })) << name;
    Run(10);
  }
  // The first piece on one receiver and the second on the other, through both cutscenes.
  void BothPieces(int first_on = 1) {
    DropPiece(kBoxPieceOne, first_on);
    ThroughCutscene(first_on == 0 ? kCutsceneA1 : kCutsceneB1);
    DropPiece(kBoxPieceTwo, 1 - first_on);
    ThroughCutscene(first_on == 0 ? kCutsceneB2 : kCutsceneA2);
  }
  JPN_PagodaBox_Component* component_ = nullptr;
};

// The first piece on receiver B, the second on receiver A: F2 and F5, then F3 and F6.
TEST_F(PagodaBoxTest, TheFirstPieceOnBThenTheSecondOnAOpenBothStages) {
  Build();
  Logged().Clear();
  EXPECT_TRUE(HintOn(kHintTarget));
  DropPiece(kBoxPieceOne, 1);
  EXPECT_FALSE(inventory_->IsHeld(kBoxPieceOne));
  EXPECT_TRUE(Shown(kPlaceSpotB));
  EXPECT_FALSE(Shown(kPlaceSpotA));
  EXPECT_EQ(State(kReceiverB), PuzzleItem::kDisabled);
  EXPECT_FALSE(HintOn(kHintTarget));
  EXPECT_GE(Blocks(), 1) << "the pause blocks input";
  ASSERT_TRUE(RunUntil([&] { return CutsceneOf(kCutsceneB1)->IsPlaying(); }));
  EXPECT_FALSE(HudShown()) << "hidden for the cutscene";
  ThroughCutscene(kCutsceneB1);
  EXPECT_TRUE(HudShown());
  for (const char* item : {kSliderA, kSliderB, kPuzzleB, kPuzzleA})
    EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
  EXPECT_TRUE(HintOn(kPuzzleA));
  EXPECT_TRUE(HintOn(kFaces[0]));
  EXPECT_TRUE(Locked(kFaces[5]));
  EXPECT_FALSE(Locked(kFaces[2]));
  EXPECT_FALSE(Locked(kFaces[0]));
  EXPECT_TRUE(Checkpointed(kFirstItemCheckpoint));
  EXPECT_EQ(controller_->CurrentFaceObject(), skeleton_->Find(kFaces[2])) << "the cutscene's end";

  for (const char* entry : kRevealList) ASSERT_FALSE(Shown(entry)) << entry;
  DropPiece(kBoxPieceTwo, 0);
  EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled);
  EXPECT_TRUE(Shown(kPlaceSpotA));
  ASSERT_TRUE(RunUntil([&] { return CutsceneOf(kCutsceneA2)->IsPlaying(); }));
  for (const char* entry : kRevealList) EXPECT_TRUE(Shown(entry)) << entry;
  EXPECT_FALSE(HudShown());
  ThroughCutscene(kCutsceneA2);
  EXPECT_TRUE(HudShown());
  for (const char* item : {kToggledParts[1], kToggledParts[0], kPuzzleF})
    EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
  for (const char* face : {kFaces[3], kFaces[6], kFaces[4]}) EXPECT_FALSE(Locked(face)) << face;
  EXPECT_TRUE(Locked(kFaces[8]));
  for (const char* face : {kFaces[2], kFaces[7]})
    EXPECT_EQ(Item<Face>(face)->ParentFace(), Item<Face>(kReturnFace)) << face;
  EXPECT_TRUE(Checkpointed(kSecondItemCheckpoint));
  EXPECT_EQ(controller_->CurrentFaceObject(), skeleton_->Find(kFaces[4]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Either piece first, on either receiver: the first piece's place spot, cutscene and stage,
// then the second's; the second-piece test of a first-piece drop comes to nothing.
TEST_F(PagodaBoxTest, BothPiecesInTheFourOrdersReachTheSameStages) {
  struct Case {
    const char* first;
    int first_on;
    const char* first_cutscene;
    const char* second;
    const char* second_cutscene;
  };
  const Case cases[] = {
      {kBoxPieceOne, 0, kCutsceneA1, kBoxPieceTwo, kCutsceneB2},
      {kBoxPieceOne, 1, kCutsceneB1, kBoxPieceTwo, kCutsceneA2},
      {kBoxPieceTwo, 0, kCutsceneA2, kBoxPieceOne, kCutsceneB1},
      {kBoxPieceTwo, 1, kCutsceneB2, kBoxPieceOne, kCutsceneA1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " first, on receiver " + (c.first_on == 0 ? "A" : "B"));
    Build();
    Logged().Clear();
    const bool one_first = std::string(c.first) == kBoxPieceOne;
    DropPiece(c.first, c.first_on);
    EXPECT_TRUE(Shown(c.first_on == 0 ? kPlaceSpotA : kPlaceSpotB));
    ThroughCutscene(c.first_cutscene);
    EXPECT_EQ(State(kPuzzleA), one_first ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    EXPECT_EQ(State(kPuzzleF), one_first ? PuzzleItem::kDisabled : PuzzleItem::kActive);
    // The receiver that holds a piece refuses the other as an inactive drop.
    DropPiece(c.second, c.first_on);
    EXPECT_TRUE(inventory_->IsHeld(c.second));
    RunSeconds(1.0f);
    EXPECT_FALSE(CutsceneOf(c.second_cutscene)->IsPlaying());
    DropPiece(c.second, 1 - c.first_on);
    EXPECT_FALSE(inventory_->IsHeld(c.second));
    ThroughCutscene(c.second_cutscene);
    EXPECT_EQ(State(kPuzzleA), PuzzleItem::kActive);
    EXPECT_EQ(State(kPuzzleF), PuzzleItem::kActive);
    EXPECT_TRUE(Shown(kPlaceSpotA));
    EXPECT_TRUE(Shown(kPlaceSpotB));
    EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled);
    EXPECT_EQ(State(kReceiverB), PuzzleItem::kDisabled);
    EXPECT_TRUE(Checkpointed(kFirstItemCheckpoint));
    EXPECT_TRUE(Checkpointed(kSecondItemCheckpoint));
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Each slider's limits switch its spring body's clamp: the upper limit or its solution on, the
// lower limit or the trigger point off.
TEST_F(PagodaBoxTest, TheSliderLimitsSwitchTheSpringBodiesClamps) {
  Build();
  struct Step {
    int slider;  // 0 A, 1 B
    const char* event;
    bool clamp;
  };
  const Step steps[] = {
      {0, "Upper Limit Hit", true}, {0, "Lower Limit Hit", false},
      {0, "On Solved", true},       {0, "Trigger Point Hit", false},
      {1, "Upper Limit Hit", true}, {1, "Trigger Point Hit", false},
      {1, "On Solved", true},       {1, "Lower Limit Hit", false},
  };
  auto* body_a = Item<GravityFallMover>(kGravityBodyA);
  auto* body_b = Item<GravityFallMover>(kGravityBodyB);
  ASSERT_NE(body_a, nullptr);
  ASSERT_NE(body_b, nullptr);
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.slider == 0 ? "A " : "B ") + step.event);
    auto* slider = Item<PuzzleItemCollidingSlider>(step.slider == 0 ? kSliderA : kSliderB);
    const std::string event = step.event;
    if (event == "Upper Limit Hit") slider->UpperLimitHit.Invoke(slider, engine::EventArgs{});
    if (event == "Lower Limit Hit") slider->LowerLimitHit.Invoke(slider, engine::EventArgs{});
    if (event == "Trigger Point Hit") slider->TriggerPointHit.Invoke(slider, engine::EventArgs{});
    if (event == "On Solved") slider->OnSolved.Invoke(slider, engine::EventArgs{});
    GravityFallMover* body = step.slider == 0 ? body_a : body_b;
    GravityFallMover* other = step.slider == 0 ? body_b : body_a;
    const bool other_before = other->ClampBackward();
    EXPECT_EQ(body->ClampBackward(), step.clamp);
    EXPECT_EQ(component_->Graph()
                  ->VariableValue(step.slider == 0 ? "SliderAState" : "SliderBState")
                  ->AsBool(),
              !step.clamp);
    EXPECT_EQ(other->ClampBackward(), other_before);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A finger pulls slider A to its upper end and back to its lower end: the clamp of spring body
// A goes on, then off.
TEST_F(PagodaBoxTest, AFingerOnSliderAAtItsEndsSwitchesItsSpringBodysClamp) {
  Build();
  auto* slider = Item<PuzzleItemCollidingSlider>(kSliderA);
  slider->SetState(PuzzleItem::kActive);
  auto* body = Item<GravityFallMover>(kGravityBodyA);
  Run(2);
  std::vector<std::string> heard;
  auto upper = slider->UpperLimitHit.Add(
      [&](engine::Object*, const engine::EventArgs&) { heard.push_back("upper"); });
  auto lower = slider->LowerLimitHit.Add(
      [&](engine::Object*, const engine::EventArgs&) { heard.push_back("lower"); });
  const engine::Vector3 grab = kSliderAAt + engine::Vector3(0.05f, 0.05f, 0);
  Touches().TouchDown(0, ScreenOf(grab));
  Run(1);
  SlideBy(grab, 1.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"upper"}));
  EXPECT_TRUE(body->ClampBackward());
  SlideBy(grab + engine::Vector3(1.3f, 0, 0), -1.5f);
  EXPECT_EQ(heard, (std::vector<std::string>{"upper", "lower"}));
  EXPECT_FALSE(body->ClampBackward());
  Touches().TouchUp(0);
  Run(2);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The slider puzzle solved opens the box; pickup B taken, the parts puzzle solved and pickup A
// taken: F8 to F11.
TEST_F(PagodaBoxTest, TheBoxOpensAndThePartsSwapReleasingBothPickups) {
  Build();
  BothPieces();
  Logged().Clear();
  plays_.clear();
  ASSERT_EQ(State(kPuzzleA), PuzzleItem::kActive);
  EXPECT_FALSE(Shown(kPickupB));
  // A finger still on slider A and one on puzzle C, as the controller hands them over.
  for (const char* held : {kSliderA, kPuzzleC})
    Item<TouchInterface>(held)->TouchStart(std::make_shared<TouchRecord>());
  ASSERT_EQ(Item<TouchInterface>(kSliderA)->TouchCount(), 1);
  Tap(kBoxPuzzleAt[0]);
  ASSERT_TRUE(Item<PuzzleItem>(kPuzzleA)->IsSolved());
  EXPECT_GE(Blocks(), 1);
  RunSeconds(0.6f);
  for (const char* item : {kPuzzleC, kPuzzleD, kSliderB, kSliderA})
    EXPECT_EQ(State(item), PuzzleItem::kDisabled) << item;
  for (const char* held : {kSliderA, kPuzzleC})
    EXPECT_EQ(Item<TouchInterface>(held)->TouchCount(), 0) << "the touch is cancelled: " << held;
  EXPECT_TRUE(Locked(kFaces[0]));
  EXPECT_FALSE(Locked(kFaces[1]));
  EXPECT_TRUE(Shown(kPickupB));
  EXPECT_EQ(State(kPickupB), PuzzleItem::kDisabled) << "woken after the clip";
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaBoxOpen 1"}));
  EXPECT_EQ(State(kPickupB), PuzzleItem::kActive);
  ASSERT_TRUE(RunUntil([&] { return driver_->IsIdle(); }));
  EXPECT_EQ(controller_->CurrentFaceObject(), skeleton_->Find(kFaces[1]));

  TakeAt(kBoxPickupAt[1]);
  EXPECT_TRUE(inventory_->IsHeld(pagoda_object::kPartItems[1]));
  EXPECT_TRUE(Locked(kFaces[1]));
  EXPECT_TRUE(Checkpointed(kPickupB));

  plays_.clear();
  EXPECT_TRUE(Shown(kToggledParts[0]));
  EXPECT_FALSE(Shown(kToggledParts[2]));
  Tap(kBoxPuzzleAt[1]);
  ASSERT_TRUE(Item<PuzzleItem>(kPuzzleF)->IsSolved());
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Shown(kToggledParts[k]), k >= 2) << k;
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaBoxPartsSwap 1"}));
  EXPECT_EQ(State(kPickupA), PuzzleItem::kActive);
  EXPECT_FALSE(HintOn(kSharedHintTarget));
  TakeAt(kBoxPickupAt[0]);
  EXPECT_TRUE(inventory_->IsHeld(pagoda_object::kPartItems[0]));
  EXPECT_TRUE(HintOn(kSharedHintTarget));
  EXPECT_TRUE(Locked(kFaces[3]));
  EXPECT_TRUE(Checkpointed(kPickupA));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The insert cycle twice: the item into receiver C shows the insert puzzle, applies the
// segment selector and shows the message; after it the group wakes; solving the puzzle marks
// the blackboard and gives the item back without a message.
TEST_F(PagodaBoxTest, TheInsertCyclesTwiceAndTheItemComesBackWithoutAMessage) {
  Build();
  Collect(kInsertItem);
  Logged().Clear();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_FALSE(Shown(kInsertPuzzle));
    DropPiece(kInsertItem, 2);
    EXPECT_FALSE(inventory_->IsHeld(kInsertItem));
    EXPECT_TRUE(Shown(kInsertPuzzle));
    EXPECT_EQ(box_->MessageKey(), kInsertMessage);
    EXPECT_EQ(State(kInsertPuzzle), PuzzleItem::kDisabled) << "woken after the message";
    Run(60);
    Tap({3, 3, 5});
    RunSeconds(0.5f);
    for (const char* item : kStateItems) EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
    EXPECT_EQ(State(kInsertPuzzle), PuzzleItem::kActive);
    EXPECT_EQ(State(kReceiverC), PuzzleItem::kDisabled);
    Tap(kBoxPuzzleAt[2]);
    Run(2);
    EXPECT_TRUE(ObjectSyncBlackboard::Instance()->GetValue<bool>(kInsertSolvedObject,
                                                                 kInsertSolvedFlag, false));
    for (const char* item : kStateItems) EXPECT_EQ(State(item), PuzzleItem::kDisabled) << item;
    EXPECT_EQ(State(kReceiverC), PuzzleItem::kActive);
    EXPECT_FALSE(Item<PuzzleItem>(kReceiverC)->IsSolved());
    EXPECT_FALSE(Shown(kInsertPuzzle));
    EXPECT_TRUE(inventory_->IsHeld(kInsertItem));
    EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf()) << "no added-item message";
    EXPECT_EQ(Blocks(), 0);
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// An indicator before the check puzzle is solved disables its items and moves the camera, and
// nothing more; once solved, an indicator releases the final item, after which the other does
// nothing.
TEST_F(PagodaBoxTest, TheSwitchesReleaseTheFinalItemOnlyOnceTheCheckPuzzleIsSolved) {
  struct Case {
    const char* what;
    const char* indicator;
    bool solved;
  };
  const Case cases[] = {
      {"indicator A, the check puzzle not solved", kIndicatorA, false},
      {"indicator B, the check puzzle not solved", kIndicatorB, false},
      {"indicator A, the check puzzle solved", kIndicatorA, true},
      {"indicator B, the check puzzle solved", kIndicatorB, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Item<Face>(kFaces[9])->Unlock();  // as the pagoda's finale leaves it
    const bool a = c.indicator == kIndicatorA;
    if (c.solved) Item<PuzzleItem>(kSwitchCheckPuzzle)->ItemSolved();
    Run(1);
    Logged().Clear();
    Item<RotatingSwitchIndicator>(c.indicator)->SetOn(true);
    Run(1);
    for (const char* item : kSwitchAItems)
      EXPECT_EQ(State(item), a ? PuzzleItem::kDisabled : PuzzleItem::kActive) << item;
    for (const char* item : kSwitchBItems)
      EXPECT_EQ(State(item), a ? PuzzleItem::kActive : PuzzleItem::kDisabled) << item;
    EXPECT_GE(Blocks(), 1);
    const char* cutscene = a ? kCutsceneSwitchA : kCutsceneSwitchB;
    if (c.solved) {
      ASSERT_TRUE(RunUntil([&] { return CutsceneOf(cutscene)->IsPlaying(); }));
      EXPECT_FALSE(HudShown());
      ThroughCutscene(cutscene);
      EXPECT_TRUE(HudShown());
    } else {
      RunSeconds(6.0f);
      EXPECT_FALSE(CutsceneOf(cutscene)->IsPlaying());
    }
    EXPECT_EQ(State(kFinalPickup), c.solved ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    EXPECT_EQ(component_->FinalItemRevealed(), c.solved);
    EXPECT_EQ(Locked(kFaces[9]), c.solved);
    EXPECT_EQ(Checkpointed(kFinalPickupCheckpoint), c.solved);
    if (c.solved) {
      // The other indicator afterwards: nothing.
      Item<RotatingSwitchIndicator>(a ? kIndicatorB : kIndicatorA)->SetOn(true);
      RunSeconds(3.0f);
      const std::vector<const char*> others =
          a ? std::vector<const char*>(std::begin(kSwitchBItems), std::end(kSwitchBItems))
            : std::vector<const char*>(std::begin(kSwitchAItems), std::end(kSwitchAItems));
      for (const char* item : others) EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
      EXPECT_FALSE(CutsceneOf(a ? kCutsceneSwitchB : kCutsceneSwitchA)->IsPlaying());
      EXPECT_EQ(CheckpointLines(kFinalPickupCheckpoint), 1);
    }
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The developer commands switch an indicator on, once; any other text does nothing.
TEST_F(PagodaBoxTest, TheDeveloperCommandsSwitchTheirIndicatorOn) {
  Build();
  Item<PuzzleItem>(kSwitchCheckPuzzle)->ItemSolved();
  Command("pagoda switch c");
  Run(2);
  EXPECT_FALSE(Item<RotatingSwitchIndicator>(kIndicatorA)->ActivatedRaised());
  EXPECT_FALSE(Item<RotatingSwitchIndicator>(kIndicatorB)->ActivatedRaised());
  Command(kSwitchBCommand);
  Run(1);
  EXPECT_TRUE(Item<RotatingSwitchIndicator>(kIndicatorB)->ActivatedRaised());
  EXPECT_FALSE(Item<RotatingSwitchIndicator>(kIndicatorA)->ActivatedRaised());
  ThroughCutscene(kCutsceneSwitchB);
  EXPECT_TRUE(component_->FinalItemRevealed());
  Command(kSwitchBCommand);
  RunSeconds(3.0f);
  EXPECT_EQ(CheckpointLines(kFinalPickupCheckpoint), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The final item taken: the HUD off, the sub-level unlocked, the eyepiece off, the exit
// cutscene, then the area-done event sent once. Outside an entered area the immediate exit
// has nothing to leave.
TEST_F(PagodaBoxTest, TheFinalItemUnlocksTheSubLevelAndSendsTheAreaDoneEventOnce) {
  Build();
  Item<PuzzleItem>(kSwitchCheckPuzzle)->ItemSolved();
  Item<RotatingSwitchIndicator>(kIndicatorA)->SetOn(true);
  ThroughCutscene(kCutsceneSwitchA);
  ASSERT_EQ(State(kFinalPickup), PuzzleItem::kActive);
  goggles_->Activate(true);
  Run(1);
  int sent = 0;
  auto subscription = events_->EventSent.Add([&](engine::Object*, const auto& args) {
    if (args.event_name == kAreaDoneEvent) ++sent;
  });
  std::vector<std::string> unlocked;
  auto unlocks = controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs& args) { unlocked.push_back(args.Name); });
  Logged().Clear();
  Tap(kBoxPickupAt[2]);
  ASSERT_TRUE(inventory_->IsHeld(kFinalItem));
  EXPECT_TRUE(unlocked.empty()) << "only once dismissed";
  Run(60);
  Tap({3, 3, 5});
  EXPECT_EQ(unlocked, (std::vector<std::string>{kUnlockedSubLevel}));
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_FALSE(HudShown());
  EXPECT_TRUE(CutsceneOf(kExitCutscene)->IsPlaying());
  Run(60);
  EXPECT_EQ(sent, 1) << "sent at the cutscene's end";
  EXPECT_TRUE(events_->HasFired(kAreaDoneEvent));
  EXPECT_FALSE(HudShown()) << "the graph does not bring the HUD back";
  EXPECT_EQ(component_->Graph()->VariableValue("DeveloperCommandText")->AsString(), "")
      << "nothing in the shipped game raises a developer command";
  RunSeconds(2.0f);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved after the final item's release, restored in a fresh World with the saver beside the
// component: FinalItemRevealed is true again, the other indicator's Activated runs nothing,
// and the puzzle states, visibility, faces and the nested pagoda object's flag come back.
TEST_F(PagodaBoxTest, ASaveAfterTheFinalItemsReleaseComesBackAndTheOtherIndicatorDoesNothing) {
  Build();
  BothPieces();
  DropAt(pagoda_object::kPartItems[0], kReceiverAt[0]);
  RunSeconds(1.0f);
  ASSERT_TRUE(component_->Graph()->PagodaObject().PartOnePlaced());
  Item<PuzzleItem>(kSwitchCheckPuzzle)->ItemSolved();
  Item<RotatingSwitchIndicator>(kIndicatorA)->SetOn(true);
  ThroughCutscene(kCutsceneSwitchA);
  ASSERT_TRUE(component_->FinalItemRevealed());
  const std::string saved = SavedGameScene();

  Again();
  Build(saved);
  Run(2);
  Logged().Clear();
  EXPECT_TRUE(component_->FinalItemRevealed());
  EXPECT_TRUE(component_->Graph()->PagodaObject().PartOnePlaced());
  EXPECT_EQ(State(kFinalPickup), PuzzleItem::kActive);
  EXPECT_EQ(State(kPuzzleA), PuzzleItem::kActive);
  EXPECT_EQ(State(kPuzzleF), PuzzleItem::kActive);
  EXPECT_EQ(State(kReceiverA), PuzzleItem::kDisabled);
  for (const char* item : kSwitchAItems) EXPECT_EQ(State(item), PuzzleItem::kDisabled) << item;
  EXPECT_TRUE(Shown(kPlaceSpotA));
  EXPECT_TRUE(Shown(kPlaceSpotB));
  for (const char* entry : kRevealList) EXPECT_TRUE(Shown(entry)) << entry;
  EXPECT_TRUE(Shown(pagoda_object::kPartReceivers[0]));
  EXPECT_TRUE(Locked(kFaces[9]));
  EXPECT_FALSE(Locked(kFaces[2]));
  EXPECT_TRUE(plays_.empty());
  Item<RotatingSwitchIndicator>(kIndicatorB)->SetOn(true);
  RunSeconds(3.0f);
  for (const char* item : kSwitchBItems) EXPECT_EQ(State(item), PuzzleItem::kActive) << item;
  EXPECT_FALSE(CutsceneOf(kCutsceneSwitchB)->IsPlaying());
  EXPECT_EQ(CheckpointLines(kFinalPickupCheckpoint), 0);
  EXPECT_EQ(CheckpointLines(kFirstItemCheckpoint), 0);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A cutscene that cannot start (no end face) leaves the HUD hidden and its stage unopened, as
// the level's design has it; the error names the step.
TEST_F(PagodaBoxTest, AFirstPieceCutsceneThatCannotStartLeavesTheHudHidden) {
  left_out_.push_back(kCutsceneB1);
  Build();
  Logged().Clear();
  DropPiece(kBoxPieceOne, 1);
  RunSeconds(2.0f);
  EXPECT_FALSE(HudShown());
  EXPECT_EQ(State(kPuzzleA), PuzzleItem::kDisabled);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kError, "'JPN_PagodaBox': step 'CutsceneFirstItemB'"))
      << Logged().Dump();
  EXPECT_EQ(Blocks(), 0);
}

// A component step inside a flow: its object missing ends only that flow with an error naming
// the step; its component missing skips it and the flow goes on.
TEST_F(PagodaBoxTest, AMissingObjectOfAStepEndsOnlyItsFlow) {
  // The controller object under another name: the first piece's flow ends at the HUD step.
  dress_ = [this] { controller_->GetGameObject()->SetName("ElsewhereController"); };
  Build();
  Logged().Clear();
  DropPiece(kBoxPieceOne, 1);
  RunSeconds(2.0f);
  EXPECT_FALSE(CutsceneOf(kCutsceneB1)->IsPlaying());
  EXPECT_EQ(State(kPuzzleA), PuzzleItem::kDisabled);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kError, "'JPN_PagodaBox': step 'HideHudFirstItemB'"))
      << Logged().Dump();
  // The insert flow is another flow: it runs.
  Collect(kInsertItem);
  DropPiece(kInsertItem, 2);
  EXPECT_EQ(box_->MessageKey(), kInsertMessage);
  EXPECT_EQ(Blocks(), 0);
  Again();
  dress_ = nullptr;

  // No segment selector: the insert flow ends there, before its message.
  left_out_.push_back(kSegmentSelector);
  Build();
  Logged().Clear();
  Collect(kInsertItem);
  DropPiece(kInsertItem, 2);
  EXPECT_TRUE(Shown(kInsertPuzzle));
  EXPECT_EQ(box_->MessageKey(), "");
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(
      Logged().Contains(engine::LogLevel::kError, "'JPN_PagodaBox': step 'ApplySegmentSelector'"))
      << Logged().Dump();
  Again();
  left_out_.clear();

  // Face C without its face: the parent face is skipped, with a word, and the second piece's
  // flow still reaches its checkpoint.
  bare_.push_back(kFaces[2]);
  Build();
  Logged().Clear();
  DropPiece(kBoxPieceTwo, 0);
  RunSeconds(3.0f);
  EXPECT_TRUE(Checkpointed(kSecondItemCheckpoint));
  EXPECT_EQ(Item<Face>(kFaces[7])->ParentFace(), Item<Face>(kReturnFace));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                "step 'ParentFaceC' finds no Face on 'PagodaBoxFaceC'"))
      << Logged().Dump();
  bare_.clear();
}

// The pagoda object nested in the box plays its three parts and its finale, which wakes the
// box's check puzzle; tapped, it lets an indicator release the final item.
TEST_F(PagodaBoxTest, TheNestedPagodaObjectsFinaleOpensTheWayToTheFinalItem) {
  Build();
  Item<Face>(kFaces[9])->Unlock();
  Logged().Clear();
  for (int k = 0; k < 3; ++k) {
    DropPart(k);
    RunSeconds(1.0f);
  }
  EXPECT_TRUE(component_->Graph()->PagodaObject().PartOnePlaced());
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(StopSolved(k)) << k;
  ThroughCutscene(pagoda_object::kFinaleCutscene);
  ASSERT_EQ(State(kSwitchCheckPuzzle), PuzzleItem::kActive);
  Item<PuzzleItem>(kSwitchCheckPuzzle)->ItemSolved();
  Item<RotatingSwitchIndicator>(kIndicatorB)->SetOn(true);
  ThroughCutscene(kCutsceneSwitchB);
  EXPECT_TRUE(component_->FinalItemRevealed());
  EXPECT_EQ(State(kFinalPickup), PuzzleItem::kActive);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Switched off and on, the box and its nested graph hear each object once.
TEST_F(PagodaBoxTest, ADisableAndEnableLeavesOneSubscriptionPerHandlerInBothGraphs) {
  Build();
  component_->SetEnabled(false);
  Run(1);
  component_->SetEnabled(true);
  Run(1);
  Logged().Clear();
  DropPiece(kBoxPieceOne, 0);
  ThroughCutscene(kCutsceneA1);
  EXPECT_EQ(CheckpointLines(kFirstItemCheckpoint), 1);
  DropPart(0);
  RunSeconds(1.0f);
  EXPECT_EQ(CheckpointLines(pagoda_object::kCheckpoints[0]), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// An object made after the box started under one of its names is not found, even after a
// disable and enable: its solve is not heard.
TEST_F(PagodaBoxTest, AnObjectMadeAfterTheStartIsNeverHeard) {
  left_out_.push_back(kPuzzleF);
  Build();
  engine::GameObject* late = engine::GameObject::CreateIn(game_scene_, kPuzzleF);
  late->GetTransform()->SetPosition(kBoxPuzzleAt[1]);
  late->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
  late->AddComponent<TouchInterface>();
  auto* puzzle = late->AddComponent<PuzzleItemButton>();
  puzzle->SetStateDefinition(Definition(kGameScene, kPuzzleF));
  desk_->PuzzleObjects().emplace_back(late->GetTransform());
  component_->SetEnabled(false);
  Run(1);
  component_->SetEnabled(true);
  Run(1);
  puzzle->SetState(PuzzleItem::kActive);
  Logged().Clear();
  Tap(kBoxPuzzleAt[1]);
  ASSERT_TRUE(puzzle->IsSolved());
  RunSeconds(1.0f);
  EXPECT_TRUE(Shown(kToggledParts[0]));
  EXPECT_FALSE(Shown(kToggledParts[2]));
  EXPECT_EQ(State(kPickupA), PuzzleItem::kDisabled);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A stand-in for the area's main graph: the box and another graph nested side by side.
class PagodaHost : public engine::ScriptGraph {
 public:
  PagodaHost() {
    Nest("PagodaBox", box_);
    Nest("Codex", codex_);
  }
  JPN_PagodaBox box_;
  JPN_ParchmentCodex codex_;
};
class PagodaHostComponent : public engine::GraphComponent {
 public:
  PagodaHostComponent() : engine::GraphComponent(std::make_unique<PagodaHost>()) {}
  PagodaHost* Host() const { return LogicAs<PagodaHost>(); }
};

// The final item taken inside the host: when the area's scene goes (here the host's object,
// destroyed from inside the box's exit chain as leaving the area does), the chain still
// finishes, and the host's remaining frame, its other nested graph and the next frames run
// safely (ASan watches).
TEST_F(PagodaBoxTest, LeavingTheAreaFromTheBoxsOwnChainIsSafeForItsHost) {
  engine::TypeRegistry::Global().Register<PagodaHostComponent>("PagodaHostComponent");
  prepare_ = [](LevelSkeleton& skeleton) { skeleton.LeaveOut(kInventoryHost); };  // the game's
  auto* host = BuildPagoda<PagodaHostComponent, PagodaHost>();
  ASSERT_NE(host, nullptr);
  ASSERT_NE(host->Host(), nullptr);
  Item<PuzzleItem>(kSwitchCheckPuzzle)->ItemSolved();
  Item<RotatingSwitchIndicator>(kIndicatorA)->SetOn(true);
  ThroughCutscene(kCutsceneSwitchA);
  ASSERT_TRUE(host->Host()->box_.FinalItemRevealed());
  engine::GameObject* holder = host->GetGameObject();
  int sent = 0;
  auto subscription = events_->EventSent.Add([&](engine::Object*, const auto& args) {
    if (args.event_name != kAreaDoneEvent) return;
    ++sent;
    engine::Destroy(holder);  // the scene's objects go at the frame's end
  });
  Logged().Clear();
  Tap(kBoxPickupAt[2]);
  Run(60);
  Tap({3, 3, 5});
  Run(60);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(engine::GameObject::Find("Graphs"), nullptr);
  Run(30);
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
