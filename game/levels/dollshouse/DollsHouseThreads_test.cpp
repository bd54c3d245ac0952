// The placement threads of the doll's house by drops from the inventory bar and taps on the
// skeleton: receivers #16 and #4 and the nine items that open area 2, receiver #7 and item #10
// for area 4, receiver #22 and item #107 for area 3, receivers #59 and #14 and pickup #57.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <string>
#include <vector>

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
#include "game/core/TouchInterface.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseTestSupport.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using namespace dollshouse;

class DollsHouseThreadsTest : public testing::DollsHouseGraphTest {
 protected:
  void Build(const std::string& saved = std::string()) {
    BuildDollsHouse(saved);
    controller_->SubLevelLocked.Add(nullptr, [this](engine::Object*, const SubLevelEventArgs& e) {
      locked_areas_.push_back(e.Name);
    });
    started_ = engine::Cutscene::AnyStarted().Add(
        [this](engine::Object*, const engine::CutsceneArgs& e) {
          if (e.cutscene != nullptr)
            started_cutscenes_.push_back({e.cutscene->GetGameObject()->Name(), HudShown()});
        });
    Step();
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
  }
  bool AreaLocked(int area) const {
    return std::find(locked_areas_.begin(), locked_areas_.end(), DollsHouse::AreaName(area)) !=
           locked_areas_.end();
  }
  void SetState(int k, int state) {
    auto* item = Component<PuzzleItem>(k);
    ASSERT_NE(item, nullptr) << "#" << k;
    item->SetState(state);
  }
  // A tap on a tap-solved item where the skeleton placed it, seen from the desk.
  void TapItem(int k) {
    controller_->SetCurrentFace(desk_->GetGameObject());
    Step();
    GameObject* item = Object(k);
    ASSERT_NE(item, nullptr) << "#" << k;
    Tap(item->GetTransform()->Position());
    ASSERT_TRUE(Component<PuzzleItem>(k)->IsSolved()) << "#" << k << " solved by the tap";
  }
  // Whether the controller is running cutscene #k (until the camera is handed back).
  bool CutscenePlaying(int k) const {
    auto* cutscene = Component<engine::Cutscene>(k);
    return cutscene != nullptr && controller_->RunningCutscene() == cutscene;
  }
  void Hide(int k) {
    auto* visibility = Component<VisibilityController>(k);
    ASSERT_NE(visibility, nullptr) << "#" << k;
    visibility->SetVisibleForReason(false, VisibilityReason::kScript);
  }
  // Steps until cutscene #k has started and ended.
  bool CutscenePlays(int k) {
    return StepUntil([&] { return CutscenePlaying(k); }, 600) &&
           StepUntil([&] { return !CutscenePlaying(k); }, 600);
  }
  bool Held(int placement) const { return inventory_->IsHeld(dollshouse::kItems[placement]); }
  void SendCustom(const std::string& name) {
    auto* custom = engine::ScriptMaster::Find()->GetComponent<engine::CustomEvent>();
    ASSERT_NE(custom, nullptr);
    custom->OnCustomEvent.Invoke(custom, {name, nullptr});
  }
  // Which objects a node's target list holds, by their numbers.
  std::vector<int> Targets(const std::string& node_class, int k) const {
    std::vector<int> numbers;
    const engine::Variant list = Const(node_class, k, "Target");
    if (list.AsList() == nullptr) return numbers;
    for (const engine::Variant& element : *list.AsList()) {
      auto* object = dynamic_cast<GameObject*>(element.AsObject());
      int number = 0;
      for (int o = 1; o <= kSceneObjectCount && object != nullptr; ++o)
        if (Object(o) == object) number = o;
      numbers.push_back(number);
    }
    return numbers;
  }

  // Cutscene #k started, with the HUD hidden when `hud` is false.
  bool Started(int k, bool hud) const {
    for (const auto& [name, shown] : started_cutscenes_)
      if (name == DollsHouse::ObjectName(k)) return shown == hud;
    return false;
  }

  std::vector<std::string> locked_areas_;
  std::vector<std::pair<std::string, bool>> started_cutscenes_;
  engine::ScopedSubscription started_;
};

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
// wakes it after; pickup #57's message played #74's clip and moved the open face to #72.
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

  FaceOf(72)->Lock();
  auto* pickup = Component<InventoryItemPickup>(57);
  ASSERT_NE(pickup, nullptr);
  pickup->OnMessageDismissed.Invoke(pickup, {});
  EXPECT_TRUE(Playing(74, kAnimations[4]));
  EXPECT_TRUE(Locked(72));
  ASSERT_TRUE(StepUntil([&] { return !Locked(72); }, 600));
  EXPECT_TRUE(Locked(75));
  EXPECT_TRUE(Checkpointed(Checkpoint(6)));
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
