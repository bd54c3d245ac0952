// The curiosity area graph on its skeleton scene, with the model and the globe nested, driven
// by scripted events: the area entered, drops on the receivers, the watched items solved, the
// ring turned and at rest, the pickups taken and their messages closed; and saves restored in
// a fresh World through the one state saver beside the graph's component.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/curiosity/CuriosityRunTestSupport.h"

namespace cindral::levels {
namespace {

using testing::CuriosityRunTest;
using testing::TurnRing;
using namespace curiosity;

TEST_F(CuriosityRunTest, EnteringTheAreaGivesTheEntryHintsOnceAndOtherAreasNothing) {
  Build();
  Enter("Kitchen");
  EXPECT_FALSE(HintOn(kEntryHints[0]));
  EXPECT_FALSE(Flag("entryHintsGiven"));
  Enter(kCuriosityScene);
  EXPECT_TRUE(HintOn(kEntryHints[0]));
  EXPECT_TRUE(HintOn(kEntryHints[1]));
  EXPECT_TRUE(Flag("entryHintsGiven"));
  // Nothing on the blackboard under the empty names: no set-up.
  EXPECT_FALSE(Flag("setUpDone"));
  EXPECT_EQ(State(kWatched[3]), PuzzleItem::kDisabled);
  hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, kEntryHints[0]), false);
  Enter(kCuriosityScene);
  EXPECT_FALSE(HintOn(kEntryHints[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheSetUpRunsOnceWhenTheBlackboardSaysSoAndTheFirstCommandRepeatsIt) {
  Build();
  ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
  const bool sheet = Visible(kSetUpToggled);
  Enter(kCuriosityScene);
  EXPECT_TRUE(Flag("setUpDone"));
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  EXPECT_EQ(State(kWatched[3]), PuzzleItem::kActive);
  EXPECT_TRUE(Locked(kLockedAtSetUp));
  EXPECT_FALSE(Locked(kMechanismFace));
  // A second entry runs no set-up.
  Enter(kCuriosityScene);
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  // The first command runs the set-up's steps again, each time; another text nothing.
  Command("something else");
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  Command(kDebugCommands[0]);
  EXPECT_EQ(Visible(kSetUpToggled), sheet);
  Command(kDebugCommands[0]);
  EXPECT_EQ(Visible(kSetUpToggled), !sheet);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, WithoutTheBlackboardFlagEnteringRunsNoSetUp) {
  Build();
  Enter(kCuriosityScene);
  EXPECT_FALSE(Flag("setUpDone"));
  EXPECT_EQ(State(kWatched[3]), PuzzleItem::kDisabled);
  EXPECT_FALSE(Locked(kLockedAtSetUp));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheSecondAndFourthReceiversTakeOnlyTheirItems) {
  Build();
  Drop(kReceivers[1], kReceiverItems[3]);
  EXPECT_TRUE(inventory_->IsHeld(kReceiverItems[3])) << "a wrong item stays held";
  EXPECT_EQ(State(kReceivers[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[3]), 0);
  Drop(kReceivers[1], kReceiverItems[1]);
  EXPECT_FALSE(inventory_->IsHeld(kReceiverItems[1]));
  EXPECT_TRUE(Visible(kSecondPlaced));
  EXPECT_EQ(State(kReceivers[1]), PuzzleItem::kDisabled);
  EXPECT_TRUE(HintOn(kWatched[0]));
  EXPECT_EQ(Reached(kCheckpoints[3]), 1);

  Drop(kReceivers[3], kReceiverItems[3]);
  EXPECT_TRUE(Visible(kFourthPlaced));
  EXPECT_EQ(State(kFourthPlaced), PuzzleItem::kActive);
  EXPECT_EQ(State(kReceivers[3]), PuzzleItem::kDisabled);
  EXPECT_EQ(Reached(kCheckpoints[2]), 1);
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheThirdReceiverRevealsTheThirdPickupAfterItsPauses) {
  Build();
  Drop(kReceivers[2], kReceiverItems[2]);
  EXPECT_EQ(State(kReceivers[2]), PuzzleItem::kDisabled);
  EXPECT_GT(Blocks(), 0) << "the pause blocks input";
  Seconds(0.3f);
  EXPECT_FALSE(Visible(kPickups[2]));
  Seconds(1.4f);
  EXPECT_TRUE(Visible(kPickups[2]));
  EXPECT_TRUE(Playing(kAnimated[0], kCabinetDrawerClip));
  Settle();
  EXPECT_EQ(State(kPickups[2]), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(kThirdReceiverFace));
  EXPECT_TRUE(Locked(kLockedAfterThirdReceiver));
  EXPECT_EQ(Reached(kCheckpoints[8]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheFirstReceiverLeadsThroughItsCutsceneToTheSecondPickup) {
  Build();
  GogglesOn();
  Drop(kReceivers[0], kReceiverItems[0]);
  EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kDisabled);
  EXPECT_TRUE(Visible(kFirstReceiverShown));
  EXPECT_FALSE(Cutting());
  Seconds(1.1f);
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_TRUE(Playing(kAnimated[2], kBirdCageClip));
  EXPECT_TRUE(Cutting());
  Settle();
  EXPECT_EQ(HudClip(), kHudShow);
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[1]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheSecondCommandReplaysTheFirstReceiversRewardWithoutADrop) {
  Build();
  Command(kDebugCommands[1]);
  EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kDisabled);
  Settle();
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[1]), 1);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheFirstTwoWatchedItemsOpenTheCabinetAndSwapTheFaces) {
  Build();
  Solve(kWatched[0]);
  for (const char* retired : kRetired) EXPECT_EQ(State(retired), PuzzleItem::kDisabled);
  EXPECT_EQ(State(kSecondPlaced), PuzzleItem::kDisabled);
  Seconds(0.6f);
  EXPECT_TRUE(Playing(kAnimated[0], kCabinetOpenClip));
  Settle();
  EXPECT_EQ(State(kReceivers[0]), PuzzleItem::kActive);
  EXPECT_EQ(State(kActivatedWithFirstReceiver), PuzzleItem::kActive);
  EXPECT_FALSE(Locked(kFirstReceiverFace));
  EXPECT_EQ(Reached(kCheckpoints[0]), 1);

  Of<Face>(kSecondWatchedOpens)->Lock();
  Solve(kWatched[1]);
  Seconds(2.8f);
  EXPECT_FALSE(Locked(kSecondWatchedLocks));
  Seconds(0.4f);
  EXPECT_TRUE(Locked(kSecondWatchedLocks));
  EXPECT_FALSE(Locked(kSecondWatchedOpens));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}


TEST_F(CuriosityRunTest, TheRingActivationPosesTheMechanismAndWakesTheThirdItem) {
  Build();
  // Before the activation a segment change lights its marker, a rest does nothing.
  TurnRing(Ring(), 3);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(Lit(s), s == 3 ? 1 : 0) << s;
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Playing(kAnimated[1], kOddPoseClip));

  TurnRing(Ring(), 2);
  Solve(kWatched[3]);
  EXPECT_EQ(Lit(2), 1);
  EXPECT_EQ(HudClip(), kHudHide);
  // The glides do not block input: wait for the end of the chain.
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_TRUE(Flag("ringWatchEnabled"));
  EXPECT_TRUE(Flag("mechanismInEvenPose")) << "segment 2 is an even pose";
  for (const char* shown : kShownAfterRing) EXPECT_TRUE(Visible(shown)) << shown;
  for (const char* hidden : kHiddenAfterRing) EXPECT_FALSE(Visible(hidden)) << hidden;
  for (const char* face : kLockedAfterRing) EXPECT_TRUE(Locked(face)) << face;
  for (const char* face : kGroupedFaces) EXPECT_FALSE(Locked(face)) << face;
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[6]), 1);
  EXPECT_EQ(HudClip(), kHudShow);

  // Now a rest on an odd segment poses the mechanism; on the same parity nothing moves.
  TurnRing(Ring(), 1);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
  Settle();
  TurnRing(Ring(), 3);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Playing(kAnimated[1], kOddPoseClip));
  TurnRing(Ring(), 4);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_TRUE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Playing(kAnimated[1], kEvenPoseClip));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, TheThirdWatchedItemFlashesAndItsCutsceneWakesTheFirstPickup) {
  Build();
  GogglesOn();
  Solve(kWatched[2]);
  for (const char* face : kGroupedFaces) EXPECT_TRUE(Locked(face)) << face;
  EXPECT_FALSE(Locked(kThirdWatchedOpens));
  FramesUntil([&] { return !goggles_->IsActive(); }, nullptr, 120);
  EXPECT_FALSE(goggles_->IsActive()) << "switched off under the flash";
  FramesUntil([&] { return Reached(kCheckpoints[7]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(State(kPickups[0]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[7]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, ThePickupsAnimateGiveAHintSaveAndTheLastOneLeavesTheArea) {
  Build();
  Taken(kPickups[1]);
  EXPECT_TRUE(Playing(kFirstReceiverShown, kBirdClip));
  EXPECT_EQ(Blocks(), 0) << "the clip does not block";
  Dismissed(kPickups[1]);
  EXPECT_TRUE(HintOn(kReceivers[2]));
  EXPECT_EQ(Reached(kCheckpoints[4]), 1);
  Dismissed(kPickups[2]);
  EXPECT_EQ(Reached(kCheckpoints[5]), 1);

  GogglesOn();
  Dismissed(kPickups[0]);
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene});
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_TRUE(Cutting());
  Settle();
  EXPECT_TRUE(events_->HasFired(kLeftEvent));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, ASaveAfterTheRingActivationKeepsTheBoolsAndRepeatsNothing) {
  Build();
  ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
  Enter(kCuriosityScene);
  const bool sheet = Visible(kSetUpToggled);
  TurnRing(Ring(), 2);
  Solve(kWatched[3]);
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  ASSERT_TRUE(Flag("ringWatchEnabled"));
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();

  Again();
  Build(saved, [] { ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true)); });
  Step(5);
  for (const char* name : Curiosity::kExposed) EXPECT_TRUE(Flag(name)) << name;
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive) << "the scene's own state";
  hints_->SetHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, kEntryHints[0]), false);
  Enter(kCuriosityScene);
  EXPECT_FALSE(HintOn(kEntryHints[0])) << "the entry hints are not given again";
  EXPECT_EQ(Visible(kSetUpToggled), sheet) << "the set-up does not run again";
  Settle();
  EXPECT_FALSE(Cutting());
  EXPECT_EQ(Reached(kCheckpoints[6]), 0);
  // The ring watch survived: a rest on an odd segment poses the mechanism at once.
  TurnRing(Ring(), 1);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Flag("mechanismInEvenPose"));
  EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(CuriosityRunTest, ASaveBetweenTheModelsMaterialsKeepsItsFlagUnderItsNestLabel) {
  Build();
  auto* piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  ASSERT_NE(piece, nullptr);
  piece->FirstMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return graph_->Model().Flag("firstMaterialApplied"); }, nullptr, 600);
  Settle();
  ASSERT_TRUE(graph_->Model().Flag("firstMaterialApplied"));
  ASSERT_EQ(Reached(anatomy::kCheckpointFinale), 0);
  ASSERT_EQ(Errors(), 0) << Logged().Dump();
  const std::string saved = SavedGameScene();
  // Kept by the host's saver under the model's nest label; the globe keeps nothing.
  EXPECT_NE(saved.find(std::string("\"") + Curiosity::kModelLabel + "\""), std::string::npos);
  EXPECT_EQ(saved.find(std::string("\"") + Curiosity::kGlobeLabel + "\""), std::string::npos);

  Again();
  Build(saved);
  Step(5);
  EXPECT_TRUE(graph_->Model().Flag("firstMaterialApplied")) << "kept by the host's saver";
  EXPECT_FALSE(graph_->Model().Flag("secondMaterialApplied"));
  piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  piece->SecondMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return Reached(anatomy::kCheckpointFinale) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(Reached(anatomy::kCheckpointFinale), 1) << "the second material runs the finale";
  EXPECT_TRUE(events_->HasFired(anatomy::kFinaleEvent));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Disabling the host takes the scene subscriptions of all three graphs away; enabling it
// again, even twice over, gives each back once.
TEST_F(CuriosityRunTest, DisablingTheHostUnsubscribesAllThreeGraphsAndEnablingRestoresEachOnce) {
  Build();
  auto counts = [&] {
    std::vector<int> c;
    c.push_back(Of<PuzzleItemSolvedEvent>(kWatched[0])->OnSolved.Count());
    c.push_back(Of<InventoryDroppedOnReceiverEvent>(kReceivers[0])->ValidItemDropped.Count());
    c.push_back(Ring()->FinishedMoving.Count());
    c.push_back(Of<InventoryItemPickup>(kPickups[0])->OnMessageDismissed.Count());
    // The model's and the globe's own.
    c.push_back(Of<AnatomicalModelPiece>(anatomy::kMaterialPiece)->SecondMaterialApplied.Count());
    c.push_back(Of<InventoryDroppedOnReceiverEvent>(globe::kReceiver[0])->ValidItemDropped.Count());
    return c;
  };
  const std::vector<int> on = counts();
  EXPECT_EQ(on, std::vector<int>(6, 1));
  Seconds(0.5f);
  ASSERT_FALSE(Playing(globe::kSetUpObject, globe::kClips[12])) << "the globe's start clip done";
  const int entered = controller_->SubLevelLoaded.Count();
  EXPECT_GE(entered, 2);
  component_->SetEnabled(false);
  EXPECT_EQ(counts(), std::vector<int>(6, 0));
  const int off = controller_->SubLevelLoaded.Count();
  EXPECT_LE(off, entered - 2) << "the host's two area-entered subscriptions go";
  component_->SetEnabled(true);
  component_->SetEnabled(false);
  component_->SetEnabled(true);
  Step();
  EXPECT_EQ(counts(), on);
  EXPECT_EQ(controller_->SubLevelLoaded.Count(), entered);
  EXPECT_TRUE(Playing(globe::kSetUpObject, globe::kClips[12])) << "the globe starts again";
  // And the area still plays.
  Enter(kCuriosityScene);
  EXPECT_TRUE(HintOn(kEntryHints[0]));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// On another face than the ring's the pose follows the ring's rest at once; on the ring's own
// face the camera glides to the ring first.
TEST_F(CuriosityRunTest, TheRingAtRestMovesTheCameraOnlyOnTheRingsFace) {
  Build();
  component_->SetFlag("ringWatchEnabled", true);
  ASSERT_NE(controller_->CurrentFaceObject(), Find(kGroupedFaces[5]));
  TurnRing(Ring(), 2);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_TRUE(Playing(kAnimated[1], kEvenPoseClip)) << "at once";
  Settle();
  Logged().Clear();

  controller_->SetCurrentFace(Find(kGroupedFaces[5]));
  ASSERT_EQ(controller_->CurrentFaceObject(), Find(kGroupedFaces[5]));
  TurnRing(Ring(), 1);
  Ring()->FinishedMoving.Invoke(Ring());
  EXPECT_FALSE(Playing(kAnimated[1], kOddPoseClip)) << "after the glide";
  FramesUntil([&] { return Playing(kAnimated[1], kOddPoseClip); }, nullptr, 600);
  EXPECT_TRUE(Playing(kAnimated[1], kOddPoseClip));
  EXPECT_FALSE(Flag("mechanismInEvenPose"));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The nested graphs never raise their outputs in play; raised, each only runs its empty log
// line and changes nothing of the host.
TEST_F(CuriosityRunTest, TheNestedOutputsOnlyLogAnEmptyLine) {
  Build();
  Enter(kCuriosityScene);
  Settle();
  const size_t lines = Logged().Entries().size();
  graph_->Model().ExternalOutputEvent(CUR_AnatomicalModel::kExternalOutput)->Invoke(nullptr);
  graph_->Globe().ExternalOutputEvent(CUR_Globe::kExternalOutput)->Invoke(nullptr);
  EXPECT_EQ(Logged().Entries().size(), lines + 2);
  for (const char* name : Curiosity::kExposed)
    EXPECT_EQ(Flag(name), std::string(name) == "entryHintsGiven") << name;
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// A call whose object is missing from the scene ends only its own chain, with an error naming
// the graph and the step; the other markers are still set.
TEST_F(CuriosityRunTest, AMissingMarkerEndsOnlyItsOwnCallWithAnError) {
  Build({}, nullptr, [](LevelSkeleton& skeleton) { skeleton.LeaveOut(kMarkers[0]); });
  TurnRing(Ring(), 3);
  EXPECT_EQ(Lit(3), 1);
  EXPECT_EQ(Lit(1), 0);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  bool named = false;
  for (const std::string& m : Logged().Messages(engine::LogLevel::kError))
    named = named || (m.find("Curiosity") != std::string::npos &&
                      m.find("SetIndex9") != std::string::npos);
  EXPECT_TRUE(named) << Logged().Dump();
}

// The first receiver's cutscene asked for while another plays waits its turn: its stage opens
// once both have played, with its checkpoint, and input is not held.
TEST_F(CuriosityRunTest, TheFirstReceiversCutsceneWaitsForAnotherOneAndItsStageGoesOn) {
  Build();
  Shoot(kCutscenes[3], 3.0f);
  Drop(kReceivers[0], kReceiverItems[0]);
  // Another cutscene takes the stage during the pause.
  controller_->PlayTransitionCutscene(Of<engine::Cutscene>(kCutscenes[3]), Of<Face>(kExitEndFace),
                                      nullptr, nullptr);
  ASSERT_TRUE(CutscenePlaying(3));
  Seconds(1.2f);
  EXPECT_FALSE(CutscenePlaying(0)) << "waits its turn";
  EXPECT_EQ(HudClip(), kHudHide);
  FramesUntil([&] { return CutscenePlaying(0); }, nullptr, 900);
  EXPECT_FALSE(CutscenePlaying(3)) << "after the other one";
  Settle();
  EXPECT_EQ(HudClip(), kHudShow) << "the HUD comes back";
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive) << "the stage goes on";
  EXPECT_EQ(Reached(kCheckpoints[1]), 1);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Saved while the first receiver's cutscene waits its turn behind another one, or while it
// plays, and restored in a fresh World: the cutscene plays again and its stage goes on, with the
// HUD back and its checkpoint. A record from before the saver kept waiting steps loads as it did:
// nothing plays and the stage waits.
TEST_F(CuriosityRunTest, AFirstReceiversCutsceneSavedQueuedOrPlayingPlaysAfterARestore) {
  struct Case {
    const char* what;
    bool queued;      // behind another cutscene, else playing
    bool old_record;  // the record without its waiting steps
  };
  const Case cases[] = {
      {"queued", true, false}, {"playing", false, false}, {"an older record", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    Shoot(kCutscenes[3], 3.0f);
    Drop(kReceivers[0], kReceiverItems[0]);
    if (c.queued) {
      controller_->PlayTransitionCutscene(Of<engine::Cutscene>(kCutscenes[3]),
                                          Of<Face>(kExitEndFace), nullptr, nullptr);
      ASSERT_LT(FramesUntil([&] { return !controller_->QueuedCutscenes().empty(); }, nullptr, 900),
                900);
      ASSERT_EQ(controller_->QueuedCutscenes().front(), Of<engine::Cutscene>(kCutscenes[0]));
    } else {
      ASSERT_LT(FramesUntil([&] { return CutscenePlaying(0); }, nullptr, 900), 900);
      Seconds(0.2f);
    }
    ASSERT_EQ(HudClip(), kHudHide);
    std::string saved = SavedGameScene();
    if (c.old_record) {
      const std::string element = "<Data name=\"waitingCutscenes\">", end = "</Data>";
      size_t open = saved.find(element);
      ASSERT_NE(open, std::string::npos);
      size_t close = saved.find(end, open);
      ASSERT_NE(close, std::string::npos);
      saved.erase(open, close + end.size() - open);
      ASSERT_EQ(saved.find("waitingCutscenes"), std::string::npos);
    }

    Again();
    Build(saved);
    ASSERT_EQ(State(kPickups[1]), PuzzleItem::kDisabled) << "the stage had not gone on";
    const int played = FramesUntil([&] { return CutscenePlaying(0); }, nullptr, 120);
    Settle();
    if (c.old_record) {
      EXPECT_EQ(played, 120) << "nothing plays";
      EXPECT_EQ(State(kPickups[1]), PuzzleItem::kDisabled) << "the stage waits, as it did";
      EXPECT_EQ(Reached(kCheckpoints[1]), 0);
    } else {
      EXPECT_LT(played, 120) << "the cutscene plays again";
      EXPECT_EQ(HudClip(), kHudShow) << "the HUD comes back";
      EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive) << "the stage goes on";
      EXPECT_EQ(Reached(kCheckpoints[1]), 1);
    }
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Two of the graph's cutscenes saved in line, the exit playing and the first receiver's waiting
// behind it, and restored in a fresh World: they play again in that order, the area is left and
// the receiver's stage goes on.
TEST_F(CuriosityRunTest, TwoCutscenesSavedInLinePlayInTheirOrderAfterARestore) {
  Build();
  Shoot(kCutscenes[3], 3.0f);
  GogglesOn();
  Dismissed(kPickups[0]);
  ASSERT_TRUE(CutscenePlaying(3)) << "the exit";
  Drop(kReceivers[0], kReceiverItems[0]);
  ASSERT_LT(FramesUntil([&] { return !controller_->QueuedCutscenes().empty(); }, nullptr, 900),
            900);
  ASSERT_EQ(controller_->QueuedCutscenes().front(), Of<engine::Cutscene>(kCutscenes[0]));
  ASSERT_TRUE(CutscenePlaying(3));
  ASSERT_FALSE(events_->HasFired(kLeftEvent));
  const std::string saved = SavedGameScene();

  Again();
  Build(saved);
  ASSERT_LT(FramesUntil([&] { return CutscenePlaying(3) || CutscenePlaying(0); }, nullptr, 120),
            120);
  EXPECT_TRUE(CutscenePlaying(3)) << "the one that played first";
  EXPECT_FALSE(CutscenePlaying(0));
  ASSERT_FALSE(controller_->QueuedCutscenes().empty());
  EXPECT_EQ(controller_->QueuedCutscenes().front(), Of<engine::Cutscene>(kCutscenes[0]));
  FramesUntil([&] { return CutscenePlaying(0); }, nullptr, 900);
  EXPECT_TRUE(events_->HasFired(kLeftEvent)) << "the exit's end, before the other one plays";
  Settle();
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  EXPECT_EQ(Reached(kCheckpoints[1]), 1);
  EXPECT_EQ(HudClip(), kHudShow);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The whole area in play order, from entering it to leaving it.
TEST_F(CuriosityRunTest, FromEnteringTheAreaToLeavingIt) {
  Build();
  ObjectSyncBlackboard::Instance()->Set("", "", engine::Variant(true));
  GogglesOn();
  Enter(kCuriosityScene);
  EXPECT_TRUE(Flag("setUpDone"));
  EXPECT_TRUE(HintOn(kEntryHints[0]));
  // The watched items in play order, the receivers as they wake.
  Solve(kWatched[0]);
  FramesUntil([&] { return Reached(kCheckpoints[0]) > 0; }, nullptr, 900);
  Settle();
  Drop(kReceivers[0], kReceiverItems[0]);
  FramesUntil([&] { return Reached(kCheckpoints[1]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(State(kPickups[1]), PuzzleItem::kActive);
  Taken(kPickups[1]);
  Dismissed(kPickups[1]);
  EXPECT_TRUE(HintOn(kReceivers[2]));
  Drop(kReceivers[1], kReceiverItems[1]);
  Solve(kWatched[1]);
  Seconds(3.2f);
  Settle();
  Drop(kReceivers[2], kReceiverItems[2]);
  FramesUntil([&] { return Reached(kCheckpoints[8]) > 0; }, nullptr, 900);
  Settle();
  Dismissed(kPickups[2]);
  Drop(kReceivers[3], kReceiverItems[3]);
  TurnRing(Ring(), 0);
  Solve(kWatched[3]);
  FramesUntil([&] { return Reached(kCheckpoints[6]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_TRUE(Flag("ringWatchEnabled"));
  EXPECT_EQ(State(kWatched[2]), PuzzleItem::kActive);
  GogglesOn();
  Solve(kWatched[2]);
  FramesUntil([&] { return Reached(kCheckpoints[7]) > 0; }, nullptr, 900);
  Settle();
  EXPECT_EQ(State(kPickups[0]), PuzzleItem::kActive);
  // The last pickup's message ends the area.
  GogglesOn();
  Dismissed(kPickups[0]);
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_EQ(unlocked_, std::vector<std::string>{kCuriosityScene});
  EXPECT_FALSE(goggles_->IsActive());
  Settle();
  EXPECT_TRUE(events_->HasFired(kLeftEvent));
  for (int k = 0; k < 9; ++k) EXPECT_EQ(Reached(kCheckpoints[k]), 1) << kCheckpoints[k];
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The nested graphs hear their own scene: a drop on the globe's receiver and a material on the
// model's piece run their own reactions inside the host.
TEST_F(CuriosityRunTest, TheNestedGraphsRunTheirOwnSceneTriggers) {
  Build();
  Drop(globe::kReceiver[0], globe::kFirstReceiverItem);
  EXPECT_FALSE(inventory_->IsHeld(globe::kFirstReceiverItem)) << "placed";
  EXPECT_EQ(State(globe::kReceiver[0]), PuzzleItem::kDisabled);
  Settle();
  auto* piece = Of<AnatomicalModelPiece>(anatomy::kMaterialPiece);
  piece->FirstMaterialApplied.Invoke(piece, {});
  FramesUntil([&] { return graph_->Model().Flag("firstMaterialApplied"); }, nullptr, 600);
  EXPECT_TRUE(graph_->Model().Flag("firstMaterialApplied"));
  Settle();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
