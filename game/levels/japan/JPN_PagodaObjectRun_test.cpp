// The pagoda object on its skeleton scene, played by a finger: the three parts dropped and
// placed, the finale, the slots controller's events and the pickups choosing hints, a save
// restored in a fresh World, and what a missing piece or a wrong drop leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/japan/JPN_PagodaObject.h"
#include "game/levels/japan/JPN_PagodaObjectData.h"
#include "game/levels/japan/JPN_PagodaTestSupport.h"

namespace cindral::levels {
namespace {

using namespace pagoda;
using namespace pagoda_object;

class PagodaObjectTest : public testing::PagodaTest {
 protected:
  // A hint set none of the flows chooses, set before a flow to see whether it chose one.
  static constexpr int kUnchosen = 9;
  void UnchooseHintSet() {
    hints_->SetHintSetByKey(CrossSceneReference::MakeKey(kGameScene, kDragonHintTargetB),
                            kUnchosen);
  }

  void Build(const std::string& saved = std::string()) {
    component_ = BuildPagoda<JPN_PagodaObject_Component, JPN_PagodaObject>(saved);
    ASSERT_NE(component_, nullptr);
    ASSERT_NE(component_->Graph(), nullptr);
  }
  JPN_PagodaObject_Component* component_ = nullptr;
};

TEST_F(PagodaObjectTest, PartOneIsPlacedAnimatedReportedAndCheckpointed) {
  Build();
  Logged().Clear();
  DropPart(0);
  EXPECT_TRUE(component_->PartOnePlaced()) << "as soon as the part is accepted";
  EXPECT_FALSE(inventory_->IsHeld(kPartItems[0]));
  EXPECT_TRUE(Shown(kPartReceivers[0]));
  EXPECT_FALSE(StopSolved(0)) << "reported only after the clip";
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaPart1 1"}));
  EXPECT_TRUE(StopSolved(0));
  EXPECT_EQ(HintSet(kDragonHintTargetB), 2);
  EXPECT_TRUE(Checkpointed(kCheckpoints[0]));
  EXPECT_GE(most_blocks_, 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Parts one and two, then three with the finale: the clips in their orders and speeds, the
// reports, hints and checkpoints, the pieces, faces, parent face, HUD, camera, cutscene and the
// box's check puzzle woken at the end.
TEST_F(PagodaObjectTest, TheThreePartsAndTheFinalePlayThrough) {
  Build();
  DropPart(0);
  RunSeconds(1.0f);
  Logged().Clear();
  plays_.clear();
  most_blocks_ = 0;

  DropPart(1);
  EXPECT_TRUE(Shown(kPartReceivers[1]));
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaPart1 -1.5", "PagodaPart2 1"}))
      << "the part-1 clip backwards at one and a half times, then the part-2 clip";
  EXPECT_TRUE(StopSolved(1));
  EXPECT_EQ(HintSet(kDragonHintTargetB), 5);
  EXPECT_TRUE(HintOn(kDragonHintTargetB));
  EXPECT_TRUE(Checkpointed(kCheckpoints[1]));
  EXPECT_GE(most_blocks_, 1);
  plays_.clear();

  // Part three: the pieces at once, the hint off, then the finale after its pause.
  for (const char* piece : kRevealedPieces) ASSERT_FALSE(Shown(piece)) << piece;
  EXPECT_FALSE(Shown(kPart3PlacedObject));
  DropAt(kPartItems[2], kReceiverAt[2]);
  EXPECT_TRUE(Shown(kPart3PlacedObject));
  for (const char* piece : kRevealedPieces) EXPECT_TRUE(Shown(piece)) << piece;
  EXPECT_FALSE(HintOn(kDragonHintTargetB));
  EXPECT_GE(Blocks(), 1) << "the pause blocks input";
  EXPECT_FALSE(StopSolved(2));
  RunSeconds(0.6f);
  EXPECT_TRUE(StopSolved(2));
  for (const char* item : kFinaleDisabledItems) EXPECT_EQ(State(item), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(kFaceC));
  EXPECT_TRUE(Locked(kFaceE));
  EXPECT_FALSE(Locked(kFaceJ));
  EXPECT_FALSE(Locked(kFinaleParentFace));
  EXPECT_EQ(Item<Face>(kFaceG)->ParentFace(), Item<Face>(kFinaleParentFace));
  EXPECT_FALSE(HudShown());
  auto* cutscene = Item<engine::Cutscene>(kFinaleCutscene);
  ASSERT_TRUE(RunUntil([&] { return cutscene->IsPlaying(); }));
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaPart2 -1", "PagodaFinale 1"}))
      << "after the camera move: the part-2 clip backwards, then the finale clip";
  EXPECT_FALSE(HudShown()) << "hidden until the cutscene ends";
  EXPECT_EQ(State(kSwitchCheckPuzzle), PuzzleItem::kDisabled);
  ASSERT_TRUE(RunUntil([&] { return !cutscene->IsPlaying(); }));
  Run(30);
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(State(kSwitchCheckPuzzle), PuzzleItem::kActive);
  EXPECT_TRUE(Checkpointed(kCheckpoints[2]));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A right part dropped while the carrier moves stays in the inventory, and nothing shows.
TEST_F(PagodaObjectTest, APartDroppedWhileTheSlotsControllerIsBusyIsIgnored) {
  Build();
  SendCarrier();
  ASSERT_FALSE(Slots()->IsIdle());
  DropPart(0);
  EXPECT_TRUE(inventory_->IsHeld(kPartItems[0]));
  EXPECT_FALSE(Shown(kPartReceivers[0]));
  EXPECT_FALSE(component_->PartOnePlaced());
  RunSeconds(1.0f);
  EXPECT_TRUE(plays_.empty());
  StopCarrier();
  DropPart(0);
  EXPECT_TRUE(component_->PartOnePlaced());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each slot event focuses face C, then chooses the hint set by the pickups it watches, and
// saves; a slot whose check fails does nothing after the focus.
TEST_F(PagodaObjectTest, EachSlotEventFocusesFaceCAndChoosesItsHintSet) {
  struct Case {
    const char* what;
    int slot;
    std::vector<const char*> solved;
    int set;  // kUnchosen: no hint set chosen
    bool available;
  };
  const Case cases[] = {
      {"slot 1, the watched pickup solved", 1, {kWatchedPickup}, 1, true},
      {"slot 1, the watched pickup not solved", 1, {}, kUnchosen, false},
      {"slot 2, dragon pickup C solved", 2, {kDragonPickupC}, 4, true},
      {"slot 2, neither solved", 2, {}, 2, true},
      {"slot 2, only hint target E solved", 2, {kDragonHintTargetE}, kUnchosen, false},
      {"slot 3, dragon pickup A solved", 3, {kDragonPickupA}, 6, true},
      {"slot 3, dragon pickup A not solved", 3, {}, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    for (const char* name : c.solved) Item<PuzzleItem>(name)->ItemSolved();
    Run(1);
    Logged().Clear();
    most_blocks_ = 0;
    UnchooseHintSet();
    SlotEvent(c.slot);
    ASSERT_TRUE(RunUntil([&] {
      return driver_->IsIdle() && controller_->CurrentFaceObject() == skeleton_->Find(kFaceC);
    }));
    Run(2);
    EXPECT_GE(most_blocks_, 1) << "the focus blocks input";
    EXPECT_EQ(HintSet(kDragonHintTargetB), c.set);
    EXPECT_EQ(HintOn(kDragonHintTargetB), c.available);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The pickups of the three parts: each chooses the hints by the pickups it watches.
TEST_F(PagodaObjectTest, EachPartPickupChoosesItsHints) {
  struct Case {
    const char* what;
    int pickup;
    std::vector<const char*> solved;
    bool initially;  // hint target B's hint before the pickup
    int set;
    bool available;
    bool pickup_hint;    // the shelves' pickup hint target
    bool receiver_hint;  // dragon receiver A's
  };
  const Case cases[] = {
      {"pickup 1, the watched pickup solved", 0, {kWatchedPickup}, false, 0, true, false, false},
      {"pickup 1, the watched pickup not solved: nothing",
       0,
       {},
       true,
       kUnchosen,
       true,
       false,
       false},
      {"pickup 2, dragon pickup C solved", 1, {kDragonPickupC}, false, 3, true, false, false},
      {"pickup 2, neither solved", 1, {}, true, kUnchosen, false, true, false},
      {"pickup 2, only hint target E solved: nothing",
       1,
       {kDragonHintTargetE},
       true,
       kUnchosen,
       true,
       false,
       false},
      {"pickup 3, dragon pickup A solved", 2, {kDragonPickupA}, false, 3, true, false, false},
      {"pickup 3, dragon pickup A not solved", 2, {}, true, kUnchosen, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    for (const char* name : c.solved) Item<PuzzleItem>(name)->ItemSolved();
    hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, kDragonHintTargetB),
                                  c.initially);
    Run(1);
    Logged().Clear();
    UnchooseHintSet();
    TakePickup(c.pickup);
    EXPECT_TRUE(inventory_->IsHeld(kPartItems[c.pickup]));
    EXPECT_EQ(HintSet(kDragonHintTargetB), c.set);
    EXPECT_EQ(HintOn(kDragonHintTargetB), c.available);
    EXPECT_EQ(HintOn(kPickupHintTarget), c.pickup_hint);
    EXPECT_EQ(HintOn(kDragonReceiverA), c.receiver_hint);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Drops on the pagoda's wrong receiver: the area's three other items show the message (one
// comparison matches each), anything else nothing; every drop's name is kept, and part
// receivers only keep the names of invalid drops.
TEST_F(PagodaObjectTest, OnlyTheAreasThreeOtherItemsDrawTheMessageOnTheWrongReceiver) {
  struct Case {
    const char* item;
    bool message;
  };
  const Case cases[] = {
      {kOtherItems[0], true}, {kOtherItems[1], true}, {kOtherItems[2], true},
      {kStrayItem, false},    {kPartItems[1], false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Build();
    DropAt(c.item, kWrongReceiverAt);
    EXPECT_EQ(component_->Graph()->VariableValue("WrongDroppedItemName")->AsString(), c.item);
    EXPECT_EQ(box_->MessageKey(), c.message ? kWrongItemMessage : "");
    EXPECT_TRUE(inventory_->IsHeld(c.item));
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
  // The part's valid drop on the wrong receiver only keeps its name.
  Build();
  DropAt(kPartItems[0], kWrongReceiverAt);
  EXPECT_EQ(component_->Graph()->VariableValue("WrongDroppedItemName")->AsString(), kPartItems[0]);
  EXPECT_EQ(box_->MessageKey(), "");
  // A wrong item on a part receiver is kept by name and placed nowhere.
  DropAt(kStrayItem, kReceiverAt[0]);
  EXPECT_EQ(component_->Graph()->VariableValue("DroppedItemName1")->AsString(), kStrayItem);
  EXPECT_TRUE(inventory_->IsHeld(kStrayItem));
  EXPECT_FALSE(Shown(kPartReceivers[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The parts go on in their order: a part's receiver sleeps until the part before it is placed,
// so the portal or the roof dropped early stays held, nothing shows or plays and the finale
// waits for the three parts.
TEST_F(PagodaObjectTest, APartDroppedBeforeThePartBeforeItIsRefused) {
  Build();
  EXPECT_EQ(State(kPartReceivers[1]), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kPartReceivers[2]), PuzzleItem::kDisabled);
  for (int k : {1, 2}) {
    SCOPED_TRACE(kPartItems[k]);
    DropPart(k);
    RunSeconds(1.0f);
    EXPECT_TRUE(inventory_->IsHeld(kPartItems[k]));
    EXPECT_EQ(component_->Graph()->VariableValue("DroppedItemName" + std::to_string(k + 1))->AsString(), "");
  }
  EXPECT_FALSE(Shown(kPartReceivers[1]));
  EXPECT_FALSE(Shown(kPart3PlacedObject));
  EXPECT_FALSE(Shown(kRevealedPieces[0]));
  EXPECT_TRUE(plays_.empty());
  DropPart(0);
  EXPECT_EQ(State(kPartReceivers[1]), PuzzleItem::kActive) << "awake as the base is placed";
  EXPECT_EQ(State(kPartReceivers[2]), PuzzleItem::kDisabled);
  RunSeconds(1.0f);
  // The roof still waits for the portal.
  DropPart(2);
  RunSeconds(1.0f);
  EXPECT_TRUE(inventory_->IsHeld(kPartItems[2]));
  EXPECT_FALSE(Checkpointed(kCheckpoints[1]));
  DropPart(1);
  EXPECT_EQ(State(kPartReceivers[2]), PuzzleItem::kActive) << "awake as the portal is placed";
  RunSeconds(1.0f);
  EXPECT_TRUE(Checkpointed(kCheckpoints[1]));
  EXPECT_FALSE(Checkpointed(kCheckpoints[2]));
  DropPart(2);
  EXPECT_FALSE(inventory_->IsHeld(kPartItems[2]));
  auto* cutscene = Item<engine::Cutscene>(kFinaleCutscene);
  ASSERT_TRUE(RunUntil([&] { return cutscene->IsPlaying(); }));
  ASSERT_TRUE(RunUntil([&] { return !cutscene->IsPlaying(); }));
  Run(30);
  EXPECT_TRUE(Checkpointed(kCheckpoints[2]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The developer command runs the finale on a fresh game with no part placed; any other text
// does nothing. Nothing in the shipped game raises it.
TEST_F(PagodaObjectTest, TheDeveloperCommandRunsTheFinaleWithoutAPart) {
  Build();
  Command("pagoda");
  Run(5);
  EXPECT_FALSE(Shown(kRevealedPieces[0]));
  Command(kDeveloperCommand);
  for (const char* piece : kRevealedPieces) EXPECT_TRUE(Shown(piece)) << piece;
  auto* cutscene = Item<engine::Cutscene>(kFinaleCutscene);
  ASSERT_TRUE(RunUntil([&] { return cutscene->IsPlaying(); }));
  ASSERT_TRUE(RunUntil([&] { return !cutscene->IsPlaying(); }));
  Run(30);
  EXPECT_EQ(State(kSwitchCheckPuzzle), PuzzleItem::kActive);
  EXPECT_TRUE(Checkpointed(kCheckpoints[2]));
  EXPECT_FALSE(component_->PartOnePlaced());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The external output is raised by nothing the player does: it is heard by no one through
// the whole run.
TEST_F(PagodaObjectTest, TheExternalOutputIsNeverRaised) {
  Build();
  engine::Event<engine::EventArgs>* output =
      component_->Graph()->ExternalOutputEvent(JPN_PagodaObject::kExternalOutput);
  ASSERT_NE(output, nullptr);
  int raised = 0;
  auto subscription = output->Add([&](engine::Object*, const engine::EventArgs&) { ++raised; });
  for (int k = 0; k < 3; ++k) {
    DropPart(k);
    RunSeconds(1.0f);
  }
  RunSeconds(4.0f);
  for (int k = 1; k <= 3; ++k) SlotEvent(k);
  RunSeconds(2.0f);
  EXPECT_EQ(State(kSwitchCheckPuzzle), PuzzleItem::kActive);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(component_->Graph()->VariableValue("DeveloperCommandText")->AsString(), "")
      << "nothing in the shipped game raises a developer command";
}

// A save after part one, restored in a fresh World: the part is gone from the inventory, its
// receiver shown, the clip's end pose back, the stop solved; PartOnePlaced is kept by the saver
// beside the component, and part two plays on with nothing of part one again.
TEST_F(PagodaObjectTest, ASaveAfterPartOneComesBackInAFreshWorldAndPartTwoPlaysOn) {
  Build();
  DropPart(0);
  RunSeconds(1.0f);
  ASSERT_TRUE(Checkpointed(kCheckpoints[0]));
  const std::string saved = SavedGameScene();
  Again();
  Build(saved);
  Run(2);
  EXPECT_TRUE(component_->PartOnePlaced());
  EXPECT_FALSE(inventory_->IsHeld(kPartItems[0]));
  EXPECT_TRUE(Shown(kPartReceivers[0]));
  EXPECT_FALSE(Shown(kPartReceivers[1]));
  EXPECT_TRUE(StopSolved(0));
  EXPECT_TRUE(plays_.empty()) << "no clip plays again";
  Logged().Clear();
  DropPart(1);
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaPart1 -1.5", "PagodaPart2 1"}));
  EXPECT_EQ(CheckpointLines(kCheckpoints[0]), 0) << "part one's checkpoint is not reached again";
  EXPECT_TRUE(Checkpointed(kCheckpoints[1]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// What a missing object or component leaves: the slots controller without its component
// ignores every drop; the finale's camera point or cutscene missing ends the finale there
// with an error naming the step; the HUD's controller object missing ends it at the HUD step;
// face G without its face only skips the parent face.
TEST_F(PagodaObjectTest, WhatEachMissingPieceLeavesOfTheFinale) {
  struct Case {
    const char* what;
    const char* left_out;
    const char* bare;
    const char* error;  // what the one error names, or none
    bool hud_hidden;
    bool activated;
  };
  const Case cases[] = {
      {"no camera point", kFinaleCameraPoint, nullptr,
       "'JPN_PagodaObject': step 'FinaleCameraMove'", true, false},
      {"no cutscene", kFinaleCutscene, nullptr, "'JPN_PagodaObject': step 'FinaleCutscenePlay'",
       true, false},
      {"face G without its face", nullptr, kFaceG,
       "'JPN_PagodaObject': step 'SetParentFace' finds no Face on 'PagodaBoxFaceG'", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    left_out_.clear();
    bare_.clear();
    if (c.left_out != nullptr) left_out_.push_back(c.left_out);
    if (c.bare != nullptr) bare_.push_back(c.bare);
    Build();
    Logged().Clear();
    Command(kDeveloperCommand);
    RunSeconds(5.0f);
    EXPECT_EQ(HudShown(), !c.hud_hidden);
    EXPECT_EQ(State(kSwitchCheckPuzzle), c.activated ? PuzzleItem::kActive : PuzzleItem::kDisabled);
    if (c.error != nullptr) {
      EXPECT_EQ(Errors(), 1) << Logged().Dump();
      EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    } else {
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
    }
    EXPECT_EQ(Blocks(), 0);
    Again();
  }
  left_out_.clear();
  bare_.clear();
  // The HUD's controller object under another name: the finale ends at the HUD step.
  dress_ = [this] { controller_->GetGameObject()->SetName("ElsewhereController"); };
  Build();
  Logged().Clear();
  Command(kDeveloperCommand);
  RunSeconds(5.0f);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "'JPN_PagodaObject': step 'HideHud'"))
      << Logged().Dump();
  EXPECT_EQ(State(kSwitchCheckPuzzle), PuzzleItem::kDisabled);
  EXPECT_EQ(Blocks(), 0);
  Again();
  dress_ = nullptr;
  // The slots controller without its component: drops are ignored, its events never heard;
  // the start tells each of its three slot events, the drop its idle read.
  bare_.push_back(japan::kPagodaReceiverSlots);
  Build();
  DropPart(0);
  EXPECT_TRUE(inventory_->IsHeld(kPartItems[0]));
  EXPECT_FALSE(component_->PartOnePlaced());
  EXPECT_EQ(Errors(), 4) << Logged().Dump();
  for (const char* told : {"binding 'SlotsForEvent1' hears ReceiverSlotsController",
                           "binding 'SlotsForEvent2' hears ReceiverSlotsController",
                           "binding 'SlotsForEvent3' hears ReceiverSlotsController",
                           "step 'ReadSlotsIdle1' finds no ReceiverSlotsController"})
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, told)) << told;
}

// Switched off and on, the graph hears each object once: one drop places once, and the slots
// controller's event focuses once.
TEST_F(PagodaObjectTest, ADisableAndEnableLeavesOneSubscriptionPerHandler) {
  Build();
  component_->SetEnabled(false);
  Run(1);
  component_->SetEnabled(true);
  Run(1);
  Logged().Clear();
  DropPart(0);
  RunSeconds(1.0f);
  EXPECT_EQ(plays_, (std::vector<std::string>{"PagodaPart1 1"}));
  EXPECT_EQ(CheckpointLines(kCheckpoints[0]), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
