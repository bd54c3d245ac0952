// The placement threads of the doll's house by drops from the inventory bar and taps on the
// skeleton: receivers #16 and #4 and the nine items that open area 2, receiver #7 and item #10
// for area 4, receiver #22 and item #107 for area 3, receivers #59 and #14 and pickup #57, the
// weather vane's receiver and those of areas 5 and 4, the flash transformation and the attic.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Variant.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/SubLevelManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseRunTestSupport.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using namespace dollshouse;
using testing::LinksFrom;

class DollsHouseThreadsTest : public testing::DollsHouseRunTest {};

// The right item on receiver #16: both it and item #28 retire, the facade's swap is asked for,
// the held input lets #34 show and the facade's clip play as the HUD goes and cutscene #29
// starts; at its end the HUD is back, face #6 open and #17 closed, four faces take #6 as their
// parent, receiver #4 wakes and checkpoint 11 is saved. A wrong item changes nothing.
TEST_F(DollsHouseThreadsTest, ReceiverSixteenPlaysTheOpeningAndWakesReceiverFour) {
  Build();
  SetState(4, 0);
  FaceOf(6)->Lock();
  Hide(34);
  Hold(dollshouse::kItems[1]);
  DropOn(dollshouse::kItems[1], 16);
  Step();
  EXPECT_EQ(StateOf(16), 2) << "a wrong item";
  EXPECT_TRUE(Held(1));
  EXPECT_EQ(Blocks(), 0);

  Place(5);
  EXPECT_FALSE(Held(5));
  EXPECT_EQ(StateOf(16), 0);
  EXPECT_EQ(StateOf(28), 0);
  EXPECT_TRUE(graph_->VariableValue("V081")->AsBool()) << "the facade's swap asked for";
  EXPECT_EQ(Blocks(), 1) << "the half-second hold";
  EXPECT_FALSE(Visible(34));
  StepSeconds(0.4f);
  EXPECT_FALSE(Visible(34));
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(29); }, 60));
  EXPECT_TRUE(Visible(34));
  EXPECT_TRUE(Playing(1, kAnimations[9]));
  EXPECT_FALSE(HudShown());
  EXPECT_TRUE(Started(29, false));
  EXPECT_FALSE(Checkpointed(Checkpoint(11)));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(29); }, 600));
  EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
  EXPECT_FALSE(Locked(6));
  EXPECT_TRUE(Locked(17));
  for (int face : {27, 35, 163, 55}) EXPECT_EQ(FaceOf(face)->ParentFace(), FaceOf(6)) << face;
  EXPECT_EQ(StateOf(4), 2);
  EXPECT_TRUE(Checkpointed(Checkpoint(11)));
  EXPECT_TRUE(SettlesOn(6)) << "the cutscene's end face";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #4 takes its item and wakes the nine items in their order; the camera goes to face
// #5 and, there, face #18 opens and the checkpoint is saved. Item #58 solved closes faces #5,
// #18 and #24, opens #19, locks area 2 and plays cutscene #31, which leaves the camera on #19.
TEST_F(DollsHouseThreadsTest, ReceiverFourWakesTheNineAndItemFiftyEightOpensAreaTwo) {
  Build();
  const int nine[] = {32, 39, 37, 38, 36, 40, 41, 42, 58};
  for (int k : nine) SetState(k, 0);
  FaceOf(18)->Lock();
  FaceOf(19)->Lock();
  Place(1);
  EXPECT_EQ(StateOf(4), 0);
  for (int k : nine) EXPECT_EQ(StateOf(k), 2) << "#" << k;
  EXPECT_EQ(Targets("SetPuzzleStateNode", 7), std::vector<int>(std::begin(nine), std::end(nine)));
  EXPECT_EQ(Blocks(), 1);
  ASSERT_TRUE(SettlesOn(5));
  EXPECT_FALSE(Locked(18));
  EXPECT_TRUE(Checkpointed(Checkpoint(7)));
  EXPECT_EQ(Blocks(), 0);

  EXPECT_FALSE(AreaLocked(2));
  TapItem(58);
  for (int face : {5, 18, 24}) EXPECT_TRUE(Locked(face)) << face;
  EXPECT_FALSE(Locked(19));
  EXPECT_TRUE(AreaLocked(2));
  EXPECT_TRUE(Started(31, true)) << "the HUD stays";
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(31); }, 600));
  EXPECT_TRUE(Checkpointed(Checkpoint(8)));
  EXPECT_TRUE(SettlesOn(19));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The custom event of the given name swaps the facade to its second set, lights the seven
// objects and loops the facade's clip; another name does nothing, and neither looks at the
// swap request.
TEST_F(DollsHouseThreadsTest, TheCustomEventSwapsTheFacadeAndLightsTheSeven) {
  Build();
  // The tutorial's reveal hears the same name; it has run by the time the house sends it.
  graph_->NestedTutorial().SetFlag("RevealDone", true);
  auto* swapper = Component<MaterialTextureSwapper>(1);
  ASSERT_NE(swapper, nullptr);
  for (int k = 43; k <= 49; ++k) Component<engine::Light>(k)->SetEnabled(false);
  const int set_before = swapper->CurrentSet();
  SendCustom("SomethingElse");
  EXPECT_EQ(swapper->CurrentSet(), set_before);
  EXPECT_FALSE(Component<engine::Light>(43)->Enabled());
  ASSERT_FALSE(graph_->VariableValue("V081")->AsBool());
  SendCustom(kCustomEvents[0]);
  EXPECT_EQ(swapper->CurrentSet(), 2);
  for (int k = 43; k <= 49; ++k) EXPECT_TRUE(Component<engine::Light>(k)->Enabled()) << k;
  EXPECT_TRUE(Playing(1, kAnimations[8]));
  EXPECT_EQ(Blocks(), 0) << "the loop holds no input";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #7: it retires, face #8 closes and #9 opens, the camera goes to #9 and item #10
// wakes there. Item #10 solved: its touches end, the touch components of #7 and #30 go off,
// both clips play, area 4 locks, #9 closes and #11 opens, and after the hold the camera comes
// round through point #12 to face #11, where the checkpoint is saved.
TEST_F(DollsHouseThreadsTest, ReceiverSevenAndItemTenOpenAreaFour) {
  Build();
  SetState(10, 0);
  FaceOf(9)->Lock();
  FaceOf(11)->Lock();
  Place(2);
  EXPECT_EQ(StateOf(7), 0);
  EXPECT_TRUE(Locked(8));
  EXPECT_FALSE(Locked(9));
  EXPECT_EQ(StateOf(10), 0) << "woken only once the camera is there";
  ASSERT_TRUE(SettlesOn(9));
  EXPECT_EQ(StateOf(10), 2);
  EXPECT_TRUE(Checkpointed(Checkpoint(9)));

  auto* touch = Component<TouchInterface>(7);
  ASSERT_NE(touch, nullptr);
  ASSERT_TRUE(touch->Enabled());
  TapItem(10);
  EXPECT_FALSE(touch->Enabled());
  EXPECT_TRUE(Playing(7, kAnimations[6]));
  EXPECT_TRUE(Playing(30, kAnimations[7]));
  EXPECT_TRUE(AreaLocked(4));
  EXPECT_TRUE(Locked(9));
  EXPECT_FALSE(Locked(11));
  EXPECT_GE(Blocks(), 1);
  ASSERT_TRUE(SettlesOn(11, 6000));
  EXPECT_TRUE(Checkpointed(Checkpoint(1)));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #22 shows the free-rotate item and #20 before the camera moves to #162; #20's clip
// plays and only then does #21 wake, #22 retire and #20's touch come on. Item #107 solved:
// #20's touch goes off, #21 retires after the hold, #20's second clip plays and only at its
// end is area 3 locked with cutscene #143, after which #23 is open and current and #162 shut.
TEST_F(DollsHouseThreadsTest, ReceiverTwentyTwoAndItemOneHundredSevenOpenAreaThree) {
  Build();
  SetState(21, 0);
  FaceOf(162)->Lock();
  FaceOf(23)->Lock();
  auto* touch20 = Component<TouchInterface>(20);
  if (touch20 != nullptr) touch20->SetEnabled(false);
  Hide(20);
  Hide(21);
  Place(6);
  EXPECT_TRUE(Visible(21));
  EXPECT_TRUE(Visible(20));
  EXPECT_EQ(CurrentFace(), desk_) << "the camera moves after the hold";
  StepSeconds(0.55f);
  EXPECT_TRUE(Locked(163));
  EXPECT_FALSE(Locked(162));
  ASSERT_TRUE(StepUntil([&] { return Playing(20, kAnimations[5]); }, 600));
  EXPECT_EQ(StateOf(22), 2) << "the receiver stays active until the clip has played";
  EXPECT_EQ(StateOf(21), 0);
  ASSERT_TRUE(StepUntil([&] { return StateOf(21) == 2; }, 600));
  EXPECT_EQ(StateOf(22), 0);
  EXPECT_TRUE(Checkpointed(Checkpoint(3)));
  StepThroughBlocks();
  EXPECT_EQ(CurrentFace(), FaceOf(162));

  SetState(107, 2);
  TapItem(107);
  EXPECT_EQ(StateOf(21), 2) << "retired only after the hold";
  StepSeconds(0.55f);
  EXPECT_EQ(StateOf(21), 0);
  EXPECT_TRUE(Playing(20, kAnimations[17]));
  EXPECT_FALSE(AreaLocked(3));
  ASSERT_TRUE(StepUntil([&] { return AreaLocked(3); }, 600));
  EXPECT_TRUE(CutscenePlaying(143));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(143); }, 600));
  EXPECT_FALSE(Locked(23));
  EXPECT_TRUE(Locked(162));
  EXPECT_TRUE(Checkpointed(Checkpoint(4)));
  EXPECT_TRUE(SettlesOn(23));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #59 sends its cross-scene event, closes face #6 and moves to #13; the loop and its
// sound follow the first clip while the cutscene comes 3.5 s after the move without holding
// input; at the cutscene's end face #6 opens, area 4's item is woken in the registry and the
// checkpoint saved.
TEST_F(DollsHouseThreadsTest, ReceiverFiftyNineSendsItsEventAndWakesAreaFoursItem) {
  Build();
  const size_t sent = events_->Records().size();
  Place(3);
  EXPECT_EQ(StateOf(59), 0);
  ASSERT_EQ(events_->Records().size(), sent + 1);
  EXPECT_EQ(events_->Records()[sent].event_name, kCrossSceneEvents[kSentEvent[1]]);
  EXPECT_TRUE(Locked(6));
  ASSERT_TRUE(SettlesOn(13));
  EXPECT_TRUE(Playing(60, kAnimations[1]));
  ASSERT_TRUE(StepUntil([&] { return Playing(60, kAnimations[2]); }, 120));
  EXPECT_EQ(Blocks(), 0) << "the 3.5 s wait holds no input";
  EXPECT_FALSE(CutscenePlaying(25));
  EXPECT_TRUE(Locked(6));
  ASSERT_TRUE(CutscenePlays(25));
  EXPECT_FALSE(Locked(6));
  ASSERT_NE(PuzzleStateRegistry::Instance(), nullptr);
  EXPECT_EQ(PuzzleStateRegistry::Instance()->GetStateByName(DollsHouse::AreaName(4),
                                                            kStateTargets[0]),
            2);
  EXPECT_TRUE(Checkpointed(Checkpoint(10)));
  EXPECT_TRUE(SettlesOn(26));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #14 holds input 0.8 s, moves to face #165, shows pickup #77 before #76's clip and
// wakes it after; pickup #57's message played #74's clip and moved the open face to #72, and
// before its checkpoint saves woke area 7's medallion case there (asleep till then).
TEST_F(DollsHouseThreadsTest, ReceiverFourteenRevealsPickupSeventySevenAndPickupFiftySevensMessage) {
  Build();
  SetState(77, 0);
  FaceOf(165)->Lock();
  Hide(77);
  Place(4);
  EXPECT_EQ(StateOf(14), 0);
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(0.7f);
  EXPECT_EQ(Blocks(), 1) << "the 0.8 s hold";
  EXPECT_TRUE(Locked(165));
  StepSeconds(0.15f);
  EXPECT_TRUE(Locked(15));
  EXPECT_FALSE(Locked(165));
  ASSERT_TRUE(StepUntil([&] { return Visible(77); }, 600));
  EXPECT_TRUE(Playing(76, kAnimations[3]));
  EXPECT_EQ(StateOf(77), 0) << "woken once the clip has played";
  ASSERT_TRUE(StepUntil([&] { return StateOf(77) == 2; }, 600));
  EXPECT_TRUE(Checkpointed(Checkpoint(5)));
  EXPECT_EQ(CurrentFace(), FaceOf(165));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);

  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  ASSERT_NE(registry, nullptr);
  auto medallion_case = [&] {
    return registry->GetStateByName(DollsHouse::AreaName(7), dollshouse::kPolishingAreaTarget);
  };
  FaceOf(72)->Lock();
  auto* pickup = Component<InventoryItemPickup>(57);
  ASSERT_NE(pickup, nullptr);
  EXPECT_EQ(medallion_case(), 0);
  pickup->OnMessageDismissed.Invoke(pickup, {});
  EXPECT_TRUE(Playing(74, kAnimations[4]));
  EXPECT_TRUE(Locked(72));
  ASSERT_TRUE(StepUntil([&] { return !Locked(72); }, 600));
  EXPECT_TRUE(Locked(75));
  EXPECT_TRUE(Checkpointed(Checkpoint(6)));
  EXPECT_EQ(medallion_case(), 2);
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #61: a wrong item changes nothing; the right one retires the receiver, shows #99,
// wakes the weather vane (named twice in its list) and brings the camera to face #78, where
// the checkpoint is saved. The HUD stays on this path.
TEST_F(DollsHouseThreadsTest, ReceiverSixtyOneOpensTheWeatherVane) {
  Build();
  Hide(99);
  SetState(62, 0);
  Hold(dollshouse::kItems[8]);
  DropOn(dollshouse::kItems[8], 61);
  Step();
  EXPECT_TRUE(Held(8));
  EXPECT_EQ(StateOf(61), 2);
  EXPECT_FALSE(Visible(99));
  Place(7);
  EXPECT_FALSE(Held(7));
  EXPECT_EQ(StateOf(61), 0);
  EXPECT_TRUE(Visible(99));
  EXPECT_EQ(StateOf(62), 2);
  EXPECT_EQ(Targets("SetPuzzleStateNode", 10), (std::vector<int>{62, 62}));
  EXPECT_TRUE(HudShown());
  ASSERT_TRUE(SettlesOn(78));
  EXPECT_TRUE(Checkpointed(Checkpoint(16)));
  EXPECT_TRUE(HudShown());
  EXPECT_TRUE(started_cutscenes_.empty());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #65 wants its item in its state: the right item in another state is refused and
// stays. Taken, the receiver and item #144 retire, area 5 locks, the HUD goes 0.5 s later as
// cutscene #139 starts and comes back at its end, and only then is the checkpoint saved.
TEST_F(DollsHouseThreadsTest, ReceiverSixtyFiveLocksAreaFiveRoundItsCutscene) {
  Build();
  Place(8, "Tarnished");
  Step();
  EXPECT_TRUE(Held(8)) << "the wrong state";
  EXPECT_EQ(StateOf(65), 2);
  EXPECT_FALSE(AreaLocked(5));
  EXPECT_EQ(Blocks(), 0);

  Place(8, kItemStates[0]);
  EXPECT_FALSE(Held(8));
  EXPECT_EQ(StateOf(65), 0);
  EXPECT_EQ(StateOf(144), 0);
  EXPECT_TRUE(AreaLocked(5));
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(Blocks(), 1);
  StepSeconds(0.4f);
  EXPECT_TRUE(started_cutscenes_.empty());
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(139); }, 60));
  EXPECT_TRUE(Started(139, false));
  EXPECT_FALSE(Checkpointed(Checkpoint(13)));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(139); }, 600));
  EXPECT_TRUE(Checkpointed(Checkpoint(13)));
  EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
  EXPECT_TRUE(SettlesOn(66));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #67: the cutscene comes 0.5 s after the drop with the HUD hidden; only at its end
// is face #125 locked, event E8 sent, area 4's two items woken in the registry and the
// checkpoint saved.
TEST_F(DollsHouseThreadsTest, ReceiverSixtySevenSendsItsEventOnlyAfterItsCutscene) {
  Build();
  PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance();
  ASSERT_NE(registry, nullptr);
  const size_t sent = events_->Records().size();
  Place(9);
  EXPECT_EQ(StateOf(67), 0);
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(137); }, 60));
  EXPECT_TRUE(Started(137, false));
  EXPECT_EQ(events_->Records().size(), sent);
  EXPECT_EQ(registry->GetStateByName(DollsHouse::AreaName(4), kStateTargets[1]), 0);
  EXPECT_FALSE(Locked(125));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(137); }, 600));
  EXPECT_TRUE(Locked(125));
  ASSERT_EQ(events_->Records().size(), sent + 1);
  EXPECT_EQ(events_->Records()[sent].event_name, kCrossSceneEvents[kSentEvent[8]]);
  for (int t : {1, 2}) {
    EXPECT_EQ(registry->GetStateByName(DollsHouse::AreaName(4), kStateTargets[t]), 2) << t;
  }
  EXPECT_TRUE(Checkpointed(Checkpoint(14)));
  EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Receiver #68 under both graphics settings. The drop toggles #149 and #142 and brings list A
// on, looping clip A; plain quality also toggles list C and destroys #179 at once. Cutscene #131
// starts 0.5 s in and the flash 4.35 s after that, with the graph's own feature set and the flash
// clip of the setting. At its peak the enhanced flash wakes group #164, the plain one toggles
// list D back; then #133-#135 and #149 toggle, list B goes off with clip S stopped, #158 loops
// clip B, the white fade comes in, #132 closes and #27 opens, #69 wakes; message M2 comes 4.7 s
// after the peak, not after the cutscene, and its dismissal saves checkpoint 28.
// The save made at checkpoint 11, restored in a fresh World: receivers #16 and #4 keep their
// states and face #17 its lock; the key dropped again on #16 is refused as inactive and starts
// nothing, and the run goes on at receiver #4 without the opening again.
TEST_F(DollsHouseThreadsTest, TheSaveAfterCheckpointElevenGoesOnWithoutTheOpening) {
  Build({}, nullptr, true);
  SetState(4, 0);
  FaceOf(6)->Lock();
  Hide(34);
  Place(5);
  ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(11)); }, 600));
  const std::string saved = SavedByTheCheckpoint();
  ASSERT_FALSE(saved.empty());

  Again();
  Build(saved, nullptr, true);
  EXPECT_TRUE(component_->GetFlag("progressFlag"));
  EXPECT_EQ(StateOf(16), 0);
  EXPECT_EQ(StateOf(28), 0);
  EXPECT_EQ(StateOf(4), 2);
  EXPECT_TRUE(Locked(17));
  EXPECT_FALSE(Locked(6));
  EXPECT_TRUE(Visible(34));
  EXPECT_FALSE(Held(5)) << "placed before the save";
  Hold(dollshouse::kItems[5]);
  DropOn(dollshouse::kItems[5], 16);
  StepSeconds(1.0f);
  EXPECT_TRUE(Held(5)) << "an inactive receiver takes nothing";
  EXPECT_TRUE(started_cutscenes_.empty());
  EXPECT_TRUE(HudShown());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(graph_->VariableValue("V081")->AsBool()) << "no new swap request";

  FaceOf(18)->Lock();
  Place(1);
  EXPECT_EQ(StateOf(4), 0);
  EXPECT_EQ(StateOf(58), 2);
  ASSERT_TRUE(SettlesOn(5));
  EXPECT_FALSE(Locked(18));
  EXPECT_TRUE(Checkpointed(Checkpoint(7)));
  EXPECT_TRUE(started_cutscenes_.empty()) << "the opening is not repeated";
  EXPECT_TRUE(Locked(17));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The chains of the placement threads step by step, as their tables tell them, and the constants
// these threads single out: the face moves' speeds, the clips' flags, the flash's feature sets
// (enhanced: all but the fifth; plain: all but the first and fifth) and a stop clip of its own.
TEST_F(DollsHouseThreadsTest, TheThreadsChainTheirStepsInTheirTablesOrder) {
  Build();
  const engine::GraphTable& table = *graph_->Table();
  auto n = [](const char* node_class, int k) { return DollsHouse::NodeLabel(node_class, k); };
  // Each row: a step's Out, then the input it leads to.
  struct Step {
    std::string from;
    std::string to;
  };
  const char* kState = "SetPuzzleStateNode";
  const char* kSave = "SaveProgressAndCheckpointNode";
  const char* kPlay = "PlaySavedAnimationNode";
  const char* kShow = "ToggleVisibilityNode";
  const std::vector<std::vector<Step>> chains = {
      // A1, A2, A3, A4, A5
      {{n(kState, 4), n("SetBoolNode", 2) + ".Set True"},
       {n("SetBoolNode", 2), n("WaitNode", 4) + ".In"}},
      {{n(kShow, 3), n(kPlay, 9) + ".In"},
       {n(kPlay, 9), "SetHudVisible02.In"},
       {"SetHudVisible02", n("TriggerCutsceneNode", 2) + ".In"}},
      {{"SetHudVisible03", n("UnlockFaceNode", 3) + ".In"},
       {n("UnlockFaceNode", 3), n("LockFaceNode", 3) + ".In"},
       {n("LockFaceNode", 3), "SetParentFace01.In"},
       {"SetParentFace01", "SetParentFace02.In"},
       {"SetParentFace02", "SetParentFace03.In"},
       {"SetParentFace03", "SetParentFace04.In"},
       {"SetParentFace04", n(kState, 5) + ".In"},
       {n(kState, 5), n(kSave, 11) + ".In"}},
      {{n(kState, 6), n(kState, 7) + ".In"}, {n(kState, 7), n("WaitNode", 1) + ".In"}},
      {{n("UnlockFaceNode", 4), n(kSave, 7) + ".In"}},
      {{"SetTextureSet01", n("ToggleComponentNode", 3) + ".Turn On"},
       {n("ToggleComponentNode", 3), n(kPlay, 8) + ".In"}},
      {{n("LockFaceNode", 4), n("UnlockFaceNode", 5) + ".In"},
       {n("UnlockFaceNode", 5), "LockSubLevel02.In"},
       {"LockSubLevel02", n("TriggerCutsceneNode", 3) + ".In"}},
      // B1-B4
      {{n(kState, 8), n("LockFaceNode", 1) + ".In"},
       {n("LockFaceNode", 1), n("UnlockFaceNode", 1) + ".In"},
       {n("UnlockFaceNode", 1), n("FocusOnFaceNode", 2) + ".In"},
       {n(kState, 1), n(kSave, 9) + ".In"}},
      {{"CancelAllTouches01", n("ToggleComponentNode", 4) + ".Turn Off"},
       {n("ToggleComponentNode", 4), n("ToggleComponentNode", 1) + ".Turn Off"},
       {n("ToggleComponentNode", 1), n(kPlay, 6) + ".In"},
       {n(kPlay, 6), n(kPlay, 7) + ".In"},
       {n(kPlay, 7), "LockSubLevel04.In"},
       {"LockSubLevel04", n("LockFaceNode", 2) + ".In"},
       {n("LockFaceNode", 2), n("UnlockFaceNode", 2) + ".In"},
       {n("UnlockFaceNode", 2), n("WaitNode", 5) + ".In"}},
      // C1-C6
      {{n(kShow, 2), n("WaitNode", 2) + ".In"},
       {n("LockFaceNode", 17), n("UnlockFaceNode", 21) + ".In"},
       {n("UnlockFaceNode", 21), n("FocusOnFaceNode", 20) + ".In"},
       {n(kState, 3), n(kState, 16) + ".In"},
       {n(kState, 16), n("ToggleComponentNode", 2) + ".Turn On"},
       {n("ToggleComponentNode", 2), n(kSave, 3) + ".In"}},
      {{"CancelAllTouches02", n("ToggleComponentNode", 5) + ".Turn Off"},
       {n("ToggleComponentNode", 5), n("WaitNode", 24) + ".In"},
       {n(kState, 19), n(kPlay, 17) + ".In"},
       {"LockSubLevel03", n("TriggerCutsceneNode", 15) + ".In"},
       {n("UnlockFaceNode", 6), n("LockFaceNode", 18) + ".In"},
       {n("LockFaceNode", 18), n(kSave, 4) + ".In"}},
      // D1-D9
      {{n(kState, 22), n("SendCrossSceneEventNode", 1) + ".In"},
       {n("SendCrossSceneEventNode", 1), n("LockFaceNode", 7) + ".In"},
       {n("LockFaceNode", 7), n("FocusOnFaceNode", 4) + ".In"},
       {n("UnlockFaceNode", 9), n(kState, 21) + ".In"},
       {n(kState, 21), n(kSave, 10) + ".In"}},
      {{n(kState, 9), n("WaitNode", 46) + ".In"},
       {n("LockFaceNode", 20), n("UnlockFaceNode", 22) + ".In"},
       {n("UnlockFaceNode", 22), n("FocusOnFaceNode", 5) + ".In"},
       {n(kShow, 1), n(kPlay, 3) + ".In"},
       {n(kState, 2), n(kSave, 5) + ".In"},
       {n("UnlockFaceNode", 13), n("LockFaceNode", 10) + ".In"},
       {n("LockFaceNode", 10), n(kState, 34) + ".In"},
       {n(kState, 34), n(kSave, 6) + ".In"}},
      // Receivers #61, #65, #67
      {{n(kState, 23), n(kShow, 7) + ".Turn On"},
       {n(kShow, 7), n(kState, 10) + ".In"},
       {n(kState, 10), n("FocusOnFaceNode", 8) + ".In"}},
      {{n(kState, 25), "LockSubLevel05.In"},
       {"LockSubLevel05", n("WaitNode", 11) + ".In"},
       {"SetHudVisible06", n("TriggerCutsceneNode", 13) + ".In"},
       {"SetHudVisible07", n(kSave, 13) + ".In"}},
      {{n(kState, 30), n("WaitNode", 12) + ".In"},
       {"SetHudVisible09", n("TriggerCutsceneNode", 11) + ".In"},
       {"SetHudVisible08", n("LockFaceNode", 14) + ".In"},
       {n("LockFaceNode", 14), n("SendCrossSceneEventNode", 8) + ".In"},
       {n("SendCrossSceneEventNode", 8), n(kState, 31) + ".In"},
       {n(kState, 31), n(kSave, 14) + ".In"}},
      // Receiver #68 and the flash
      {{n(kState, 13), n(kShow, 16) + ".Toggle"},
       {n(kShow, 17), n(kPlay, 21) + ".In"},
       {n(kPlay, 21), n("WaitNode", 37) + ".In"},
       {n(kShow, 20), n("DestroyNode", 1) + ".In"},
       {"SetFeatures01", n("SetStringNode", 3) + ".In"},
       {n("SetStringNode", 3), n("FireLightingBlowoutEffect", 2) + ".In"},
       {"SetFeatures04", n("SetStringNode", 4) + ".In"},
       {n("SetStringNode", 4), n("FireLightingBlowoutEffect", 3) + ".In"},
       {"SetActive01", n(kShow, 14) + ".Toggle"},
       {n(kShow, 21), n(kShow, 14) + ".Toggle"},
       {n(kShow, 14), n(kShow, 18) + ".Turn Off"},
       {n(kShow, 18), n("StopSavedAnimationNode", 1) + ".In"},
       {n("StopSavedAnimationNode", 1), n(kPlay, 22) + ".In"},
       {n(kPlay, 22), n("FadeNode", 7) + ".FadeIn"},
       {n("FadeNode", 7), n("LockFaceNode", 15) + ".In"},
       {n("LockFaceNode", 15), n("UnlockFaceNode", 18) + ".In"},
       {n("UnlockFaceNode", 18), n(kState, 14) + ".In"},
       {n(kState, 14), n("WaitNode", 38) + ".In"}},
      // Receiver #80
      {{n("PlaceInventoryItemNode", 11), n(kState, 29) + ".In"},
       {n(kState, 29), n(kShow, 6) + ".Turn On"},
       {n(kShow, 6), "LockSubLevel06.In"},
       {"LockSubLevel06", n("WaitNode", 16) + ".In"},
       {"SetHudVisible11", n("TriggerCutsceneNode", 14) + ".In"},
       {"SetHudVisible10", n(kShow, 22) + ".Turn Off"},
       {n(kShow, 22), n("LockFaceNode", 11) + ".In"},
       {n("LockFaceNode", 11), n("UnlockFaceNode", 14) + ".In"},
       {n("UnlockFaceNode", 14), n(kShow, 13) + ".Toggle"},
       {n(kShow, 13), n("FocusOnFaceNode", 10) + ".In"}},
  };
  for (const std::vector<Step>& chain : chains)
    for (const Step& step : chain)
      EXPECT_EQ(LinksFrom(table, step.from, "Out"), std::vector<std::string>{step.to}) << step.from;
  // The toggle of receiver #68 starts the group, then the plain-quality removal.
  EXPECT_EQ(LinksFrom(table, n(kShow, 16), "Out"),
            (std::vector<std::string>{n(kShow, 17) + ".Turn On",
                                      n("AreMetalEnhancementsEnabled", 3) + ".In"}));
  EXPECT_EQ(LinksFrom(table, n("AreMetalEnhancementsEnabled", 3), "Enabled"),
            std::vector<std::string>{});
  EXPECT_EQ(LinksFrom(table, n("AreMetalEnhancementsEnabled", 3), "Disabled"),
            std::vector<std::string>{n(kShow, 20) + ".Toggle"});
  EXPECT_EQ(LinksFrom(table, n("AreMetalEnhancementsEnabled", 2), "Enabled"),
            std::vector<std::string>{"SetFeatures01.In"});
  EXPECT_EQ(LinksFrom(table, n("AreMetalEnhancementsEnabled", 2), "Disabled"),
            std::vector<std::string>{"SetFeatures04.In"});
  EXPECT_EQ(LinksFrom(table, n("CompareStringNode", 17), "Same"),
            std::vector<std::string>{"SetTextureSet01.In"});
  EXPECT_EQ(LinksFrom(table, n("CompareStringNode", 17), "Different"), std::vector<std::string>{});
  // Only receiver #80 goes on from its placement's Out.
  for (int k = 1; k <= 10; ++k)
    EXPECT_EQ(LinksFrom(table, n("PlaceInventoryItemNode", k), "Out"), std::vector<std::string>{})
        << k;

  const float speeds[][2] = {{1, 0.7f}, {2, 1}, {3, 0.001f}, {4, 1}, {5, 0.6f}, {8, 1},
                             {10, 0.5f}, {20, 1}};
  for (const auto& [k, speed] : speeds) {
    EXPECT_FLOAT_EQ(Const("FocusOnFaceNode", static_cast<int>(k), "Speed Factor").AsFloat(), speed)
        << k;
    EXPECT_TRUE(Const("FocusOnFaceNode", static_cast<int>(k), "Block Physical Input").AsBool());
  }
  // Clip flags: wrap, stop others, block input, save.
  struct Clip {
    int k;
    int wrap;
    bool stop, block, save;
  };
  const Clip clips[] = {{1, 0, true, false, false}, {2, 2, true, false, true},
                        {3, 0, true, true, true},   {4, 0, true, true, false},
                        {5, 0, true, true, true},   {6, 0, true, true, true},
                        {7, 0, true, true, true},   {8, 2, false, false, true},
                        {9, 0, true, true, true},   {17, 0, true, true, true},
                        {21, 2, true, false, true}, {22, 2, true, false, true}};
  for (const Clip& c : clips) {
    SCOPED_TRACE(::testing::Message() << "PlaySavedAnimationNode #" << c.k);
    EXPECT_FLOAT_EQ(Const(kPlay, c.k, "Speed Factor").AsFloat(), 1.0f);
    EXPECT_EQ(Const(kPlay, c.k, "Wrap Mode").AsInt(), c.wrap);
    EXPECT_EQ(Const(kPlay, c.k, "Stop Other Animation").AsBool(), c.stop);
    EXPECT_EQ(Const(kPlay, c.k, "Block Input While Playing").AsBool(), c.block);
    EXPECT_EQ(Const(kPlay, c.k, "Should Save").AsBool(), c.save);
  }
  const std::string stop = Const("StopSavedAnimationNode", 1, "Animation").AsString();
  EXPECT_NE(stop, Const(kPlay, 21, "Animation").AsString());
  EXPECT_NE(stop, Const(kPlay, 22, "Animation").AsString());
  EXPECT_NE(Const(kPlay, 21, "Animation"), Const(kPlay, 22, "Animation"));
  EXPECT_FALSE(Const("WaitNode", 3, "Block Input").AsBool());
  for (int k : {1, 2, 4, 5, 11, 12, 16, 24, 36, 37, 38, 46})
    EXPECT_TRUE(Const("WaitNode", k, "Block Input").AsBool()) << k;

  // What each placement shows: its receiver, the weather vane for #61, nothing for #22, #68 and
  // #80. An unknown item fills the sockets and changes nothing else (except #80's Out).
  const int shown[] = {0, 4, 7, 59, 14, 16, 0, 62, 65, 67, 0, 0};
  for (int k = 1; k <= 11; ++k) {
    SCOPED_TRACE(::testing::Message() << "PlaceInventoryItemNode #" << k);
    ASSERT_TRUE(graph_->Table()->RunInput(n("PlaceInventoryItemNode", k), "In"));
    EXPECT_TRUE(Const("PlaceInventoryItemNode", k, "RemoveFromInventory").AsBool());
    engine::Object* visible = Const("PlaceInventoryItemNode", k, "ObjectToMakeVisible").AsObject();
    EXPECT_EQ(visible, shown[k] == 0 ? nullptr : static_cast<engine::Object*>(Object(shown[k])));
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

class DollsHouseFlashTest : public DollsHouseThreadsTest,
                           public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DollsHouseThreadsTest::SetUp();
    was_metal_ = GraphicsQualitySettings::Current().use_metal;
  }
  void TearDown() override {
    GraphicsQualitySettings::Current().use_metal = was_metal_;
    DollsHouseThreadsTest::TearDown();
  }
  bool was_metal_ = false;
};

TEST_P(DollsHouseFlashTest, ReceiverSixtyEightTransformsTheHouseUnderTheFlash) {
  struct Case {
    bool metal;
    bool bloom;
  };
  const int list_a[] = {151, 152, 153, 154, 155, 156, 157, 158};
  const int list_b[] = {151, 152, 153, 154, 155, 159, 156, 157};
  {
    const Case c{GetParam(), GetParam()};
    GraphicsQualitySettings::Current().use_metal = c.metal;
    Build();
    auto* stack = Component<QMPostFXStack>(3);
    auto* source = Component<FadeAnimationEventSource>(3);
    auto* group = Component<ObjectGroupToggle>(164);
    ASSERT_NE(stack, nullptr);
    ASSERT_NE(source, nullptr);
    ASSERT_NE(group, nullptr);
    for (int k : list_a)
      if (k != 158) Hide(k);
    Hide(142);
    Hide(159);
    Hide(133);
    SetState(69, 0);
    FaceOf(27)->Lock();
    for (int k : list_b) AddClip(Object(k), kStoppedAnimation, kClipSeconds);
    for (int k : list_b) Component<engine::Animation>(k)->Play(kStoppedAnimation);
    const bool c_before = Visible(167);
    const bool d_before = Visible(168);

    Place(10);
    EXPECT_EQ(StateOf(68), 0);
    EXPECT_TRUE(Visible(142)) << "toggled on";
    EXPECT_FALSE(Visible(149)) << "toggled off";
    for (int k : list_a) {
      if (k != 158) {
        EXPECT_TRUE(Visible(k)) << k;
      }
      EXPECT_TRUE(Playing(k, kAnimations[21])) << k;
    }
    EXPECT_EQ(Visible(167), c.metal ? c_before : !c_before);
    EXPECT_EQ(Visible(168), c.metal ? d_before : !d_before);
    Step();
    EXPECT_EQ(Object(179) != nullptr, c.metal) << "destroyed on plain quality only";
    EXPECT_EQ(Blocks(), 1);
    ASSERT_TRUE(StepUntil([&] { return Started(131, true); }, 60));
    StepSeconds(4.2f);
    EXPECT_GE(Blocks(), 1) << "the 4.35 s hold";
    EXPECT_EQ(StateOf(69), 0) << "no flash yet";
    ASSERT_TRUE(StepUntil([&] { return StateOf(69) == 2; }, 60)) << "the flash's peak";
    EXPECT_EQ(source->ClipName(), kSetStrings[c.metal ? 3 : 4]);
    EXPECT_EQ(stack->BloomOn(), c.bloom);
    EXPECT_TRUE(stack->SaturationOn());
    EXPECT_TRUE(stack->VignettingOn());
    EXPECT_TRUE(stack->FisheyeOn());
    EXPECT_FALSE(stack->ChromaticAberrationOn());
    EXPECT_EQ(group->IsPlaying(), c.metal);
    EXPECT_EQ(Visible(167), c_before) << "list C and D are the same two objects";
    EXPECT_EQ(Visible(168), d_before);
    EXPECT_TRUE(Visible(133));
    EXPECT_FALSE(Visible(134));
    EXPECT_FALSE(Visible(135));
    EXPECT_TRUE(Visible(149)) << "toggled back";
    for (int k : list_b) {
      EXPECT_FALSE(Visible(k)) << k;
      EXPECT_FALSE(Playing(k, kStoppedAnimation)) << k;
    }
    EXPECT_TRUE(Playing(158, kAnimations[22]));
    EXPECT_TRUE(Locked(132));
    EXPECT_FALSE(Locked(27));
    EXPECT_EQ(Blocks(), 2) << "the white fade-in and the 4.7 s hold";
    EXPECT_EQ(Message(), "");
    StepSeconds(1.0f);
    EXPECT_EQ(Blocks(), 1) << "the fade is in";
    StepSeconds(3.6f);
    EXPECT_EQ(Message(), "");
    ASSERT_TRUE(StepUntil([&] { return Message() == kMessages[2]; }, 30));
    EXPECT_EQ(Blocks(), 0);
    // Not to be closed in its first two seconds.
    StepSeconds(1.0f);
    Touches().TouchDown(0, engine::Vector2{50, 50});
    Step();
    Touches().TouchUp(0);
    Step();
    EXPECT_EQ(Message(), kMessages[2]);
    EXPECT_FALSE(Checkpointed(Checkpoint(28)));
    Dismiss();
    EXPECT_TRUE(Checkpointed(Checkpoint(28)));
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

INSTANTIATE_TEST_SUITE_P(ByGraphicsQuality, DollsHouseFlashTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Enhanced" : "Plain";
                         });

// The house disabled during the 4.35 s hold, or at the flash's peak while its fade comes in and
// the 4.7 s hold runs: the delays wait, and enabled again the sequence runs to its message with
// the input free at the end.
TEST_F(DollsHouseThreadsTest, TheFlashSequenceDisabledMidwayEndsWithInputFree) {
  for (bool at_the_peak : {false, true}) {
    SCOPED_TRACE(at_the_peak ? "at the peak" : "in the hold");
    Build();
    SetState(69, 0);
    Place(10);
    if (at_the_peak) {
      ASSERT_TRUE(StepUntil([&] { return StateOf(69) == 2; }, 600));
      Step();
    } else {
      StepSeconds(2.0f);
    }
    component_->SetEnabled(false);
    StepSeconds(6.0f);
    EXPECT_EQ(StateOf(69) == 2, at_the_peak);
    EXPECT_EQ(Message(), "");
    component_->SetEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return StateOf(69) == 2; }, 300));
    Dismiss();
    EXPECT_TRUE(Checkpointed(Checkpoint(28)));
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Receiver #80 goes on from its placement's Out: its own item is taken, another on its accepted
// list runs the whole thread and stays in the inventory, a name the inventory does not know as
// well. The attic's objects show, area 6 locks, the HUD goes for cutscene #140; after it the
// HUD is back, #169-#176 are off, #89 and #90 close, #93 opens, #126 and #127 toggle and the
// camera goes to #93, where checkpoint 30 is saved.
TEST_F(DollsHouseThreadsTest, ReceiverEightyRunsTheAtticForAnyItemItAccepts) {
  enum class Drop { kOwn, kOther, kUnknown };
  for (Drop drop : {Drop::kOwn, Drop::kOther, Drop::kUnknown}) {
    SCOPED_TRACE(static_cast<int>(drop));
    Build();
    for (int k = 81; k <= 88; ++k) Hide(k);
    Hide(126);
    FaceOf(93)->Lock();
    auto* receiver = Component<PuzzleItemReceiveInventory>(80);
    ASSERT_NE(receiver, nullptr);
    receiver->SetExpectedItems({dollshouse::kItems[11], dollshouse::kItems[1]});
    if (drop == Drop::kOwn) {
      Place(11);
      EXPECT_FALSE(Held(11));
    } else if (drop == Drop::kOther) {
      Hold(dollshouse::kItems[1]);
      DropOn(dollshouse::kItems[1], 80);
      EXPECT_TRUE(Held(1)) << "not its item: it stays";
    } else {
      auto* drops = Object(80)->GetComponent<InventoryDroppedOnReceiverEvent>();
      ASSERT_NE(drops, nullptr);
      drops->ValidItemDropped.Invoke(drops, {"NoSuchItem"});
    }
    EXPECT_EQ(StateOf(80), 0);
    for (int k = 81; k <= 88; ++k) EXPECT_TRUE(Visible(k)) << k;
    EXPECT_TRUE(AreaLocked(6));
    EXPECT_TRUE(HudShown());
    EXPECT_EQ(Blocks(), 1);
    ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(140); }, 60));
    EXPECT_TRUE(Started(140, false));
    ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(140); }, 600));
    for (int k = 169; k <= 176; ++k) EXPECT_FALSE(Visible(k)) << k;
    EXPECT_TRUE(Locked(89));
    EXPECT_TRUE(Locked(90));
    EXPECT_FALSE(Locked(93));
    EXPECT_TRUE(Visible(126));
    EXPECT_FALSE(Visible(127));
    ASSERT_TRUE(SettlesOn(93));
    EXPECT_TRUE(Checkpointed(Checkpoint(30)));
    EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Broken data: a cutscene object without its cutscene ends its thread with one error naming
// the graph and the cutscene; the HUD hidden by the step before it stays hidden, without an
// error loop, and the input is free.
TEST_F(DollsHouseThreadsTest, ACutsceneWithoutItsComponentEndsItsThreadWithOneError) {
  struct Case {
    int placement;
    int cutscene;
    int checkpoint;
  };
  for (const Case& c : {Case{5, 29, 11}, Case{11, 140, 30}}) {
    SCOPED_TRACE(::testing::Message() << "cutscene #" << c.cutscene);
    Build({}, [&](LevelSkeleton& skeleton) {
      skeleton.WithoutComponent(DollsHouse::ObjectName(c.cutscene));
    });
    Place(c.placement);
    StepSeconds(2.0f);
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(Checkpointed(Checkpoint(c.checkpoint)));
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                  std::string("the object ") +
                                      DollsHouse::ObjectName(c.cutscene) + " has no cutscene"))
        << Logged().Dump();
    Again();
  }
}

// A scene object never found ends only its own chain, with an error naming the graph and the
// step: without the facade the custom event's swap step fails and the lights stay off; the
// next event is heard again.
TEST_F(DollsHouseThreadsTest, AMissingObjectEndsOnlyItsChainWithAnError) {
  Build({}, [](LevelSkeleton& skeleton) { skeleton.LeaveOut(kTextureSwapped); });
  graph_->NestedTutorial().SetFlag("RevealDone", true);
  for (int k = 43; k <= 49; ++k) Component<engine::Light>(k)->SetEnabled(false);
  SendCustom(kCustomEvents[0]);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "SetTextureSet01")) << Logged().Dump();
  EXPECT_FALSE(Component<engine::Light>(43)->Enabled());
  SendCustom(kCustomEvents[0]);
  EXPECT_EQ(Errors(), 2) << Logged().Dump();
}

// Face #27 never found: the opening's end stops at its parent step with an error naming the
// graph and the step; the steps before it have run, those after it do not, and the controller
// that raised the cutscene's end goes on to hand the camera to face #6 with the input free.
TEST_F(DollsHouseThreadsTest, AMissingFaceEndsTheOpeningAtItsParentStep) {
  Build({}, [](LevelSkeleton& skeleton) { skeleton.LeaveOut(DollsHouse::ObjectName(27)); });
  SetState(4, 0);
  FaceOf(6)->Lock();
  Place(5);
  ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(29); }, 60));
  ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(29); }, 600));
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "SetParentFace01")) << Logged().Dump();
  EXPECT_FALSE(Locked(6));
  EXPECT_TRUE(Locked(17));
  EXPECT_EQ(FaceOf(35)->ParentFace(), nullptr);
  EXPECT_EQ(StateOf(4), 0);
  EXPECT_FALSE(Checkpointed(Checkpoint(11)));
  EXPECT_TRUE(SettlesOn(6));
  EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
  EXPECT_EQ(Blocks(), 0);
}

}  // namespace
}  // namespace cindral::levels
