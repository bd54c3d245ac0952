// The foyer graph's answers to its scene, on the skeleton of its bindings: items dragged from
// the bar onto the two receivers, pickups taken and their prompts closed by touches, the cube's
// targets, faces the camera moves to, the examine view and the area-left event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/GameEventArgs.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudFlasher.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryViewerSlot.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {
namespace {

using testing::kFirstReceiverAt;
using testing::kSecondReceiverAt;

class FoyerReactionsTest : public testing::FoyerAreaTest {
 protected:
  // The HUD flasher of the slot that shows the item.
  bool IconFlashing(const std::string& item) const {
    for (size_t i = 0; i < bar_->Items().size(); ++i) {
      if (bar_->Items()[i].item_name != item) continue;
      int slot = static_cast<int>(i) - bar_->FirstIndex();
      if (slot < 0 || slot >= kSlotCount) return false;
      auto* flasher = bar_->Slots()[static_cast<size_t>(slot)]->GetComponent<HudFlasher>();
      return flasher != nullptr && flasher->Enabled();
    }
    return false;
  }
  std::vector<std::string> DroppedNames() const {
    std::vector<std::string> names;
    for (const char* v :
         {"droppedItemName1", "droppedItemName2", "droppedItemName3", "droppedItemName4"})
      names.push_back(Variable(v));
    return names;
  }
  void LeaveAnArea(const std::string& area) {
    controller_->SubLevelUnloaded.Invoke(controller_, SubLevelEventArgs{area});
  }
};

TEST_F(FoyerReactionsTest, TheSkeletonStartsCleanWithBothLabelsOfEachReceiverOnOneComponent) {
  BuildFoyer();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
  for (int receiver : {9, 28}) {
    std::vector<InventoryDroppedOnReceiverEvent*> events =
        Find(receiver)->GetComponents<InventoryDroppedOnReceiverEvent>();
    ASSERT_EQ(events.size(), 1u) << Name(receiver);
    EXPECT_EQ(events[0]->ValidItemDropped.Count(), 2);
    EXPECT_EQ(events[0]->ItemDroppedInactive.Count(), 2);
  }
  auto* cube = Component<PuzzleItemSpinningCube>(11);
  ASSERT_NE(cube, nullptr);
  EXPECT_EQ(cube->FirstTargetReached.Count(), 2) << "two labels, one object";
  for (int o : {8, 16, 51, 81, 115, 192})
    EXPECT_NE(Component<engine::Animation>(o), nullptr) << "every clip's object has it";
}

// Before the first pickup the receivers are inactive; then another item is invalid, the right
// item in the wrong state shows the message and, once it is closed, the hint and the flashing
// icon until an item is examined. Every label keeps the name whatever the drop was.
TEST_F(FoyerReactionsTest, OnlyTheRightItemInItsStateIsTakenAndTheWrongStateLeadsToTheHint) {
  BuildFoyer();
  Hold(Text(3), Text(1));
  DropOn(Text(3), kFirstReceiverAt);
  EXPECT_EQ(DroppedNames(), (std::vector<std::string>{Text(3), "", Text(3), ""})) << "inactive";
  EXPECT_TRUE(inventory_->IsHeld(Text(3)));
  EXPECT_FALSE(Visible(109));

  TakePickup(105);
  EXPECT_EQ(StateOf(9), PuzzleItem::kActive);
  EXPECT_EQ(StateOf(28), PuzzleItem::kActive);
  EXPECT_TRUE(Checkpointed(Text(26)));

  Collect(Name(116));
  DropOn(Name(116), kSecondReceiverAt);
  EXPECT_EQ(DroppedNames(), (std::vector<std::string>{Text(3), Name(116), Text(3), Name(116)}))
      << "invalid";
  EXPECT_TRUE(inventory_->IsHeld(Name(116)));
  EXPECT_EQ(Message(), "");

  inventory_->FindItem(Text(3))->state_string = "Loose";
  for (const engine::Vector3& receiver : {kFirstReceiverAt, kSecondReceiverAt}) {
    DropOn(Text(3), receiver);
    EXPECT_EQ(Message(), Text(12));
    EXPECT_TRUE(inventory_->IsHeld(Text(3)));
    EXPECT_EQ(StateOf(9), PuzzleItem::kActive);
    Dismiss();
    EXPECT_EQ(Line(), Text(20)) << "each dismissal shows the hint again";
    EXPECT_TRUE(Flag("examineHintShowing"));
    EXPECT_TRUE(IconFlashing(Text(3)));
  }
  EXPECT_FALSE(Visible(109));
  EXPECT_FALSE(Visible(110));

  inventory_->ExamineItem(Text(3));
  Step();
  EXPECT_FALSE(IconFlashing(Text(3)));
  EXPECT_EQ(Line(), "");
  EXPECT_TRUE(Flag("examineHintShowing")) << "left as it was";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(FoyerReactionsTest, AnExamineWithoutTheHintChangesNothing) {
  BuildFoyer();
  Hold(Text(3), Text(1));
  hint_text_->ShowText("FOY_SOMETHING", "", 0.0f);
  inventory_->ExamineItem(Text(3));
  Step();
  EXPECT_EQ(Line(), "FOY_SOMETHING");
}

// Pickup 122: the HUD goes, the clip plays with input held, and after it the two objects are
// hidden and cutscene 3 plays.
TEST_F(FoyerReactionsTest, TheSecondPickupHidesTheHudAndItsClipLeadsIntoTheCutscene) {
  BuildFoyer();
  ASSERT_TRUE(hud_buttons_->BlocksRaycasts());
  TakePickup(122);
  EXPECT_TRUE(Playing(51, 15));
  EXPECT_GT(Blocks(), 0);
  ASSERT_TRUE(StepUntil([&] { return !Playing(51, 15); }, 120));
  Step();
  EXPECT_FALSE(hud_buttons_->BlocksRaycasts()) << "the HUD panel is hidden";
  EXPECT_FALSE(Visible(52));
  EXPECT_FALSE(Visible(50));
  EXPECT_EQ(controller_->RunningCutscene(), Component<engine::Cutscene>(71));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Pickup 46: every step in one call.
TEST_F(FoyerReactionsTest, TheFinalKeysPickupOpensAnAreaAndChangesTheFoyerUnderABlackFlash) {
  BuildFoyer();
  const std::string hint = CrossSceneReference::MakeKey(Text(54), Text(55));
  hints_->AddHint(hint, false);
  Component<Face>(227)->Lock();
  goggles_->Activate(false);
  ASSERT_TRUE(goggles_->IsActive());
  ASSERT_TRUE(Visible(80) && Visible(83) && Visible(82));
  std::vector<std::string> unlocked;
  controller_->SubLevelUnlocked.Add(
      [&](engine::Object*, const SubLevelEventArgs& e) { unlocked.push_back(e.Name); });
  TakePickup(46);
  EXPECT_EQ(unlocked, std::vector<std::string>{Text(31)});
  EXPECT_TRUE(hints_->IsHintAvailableByKey(hint));
  EXPECT_TRUE(Locked(228));
  EXPECT_FALSE(Locked(227));
  EXPECT_FALSE(goggles_->IsActive());
  EXPECT_FALSE(Visible(80) || Visible(83) || Visible(82));
  EXPECT_TRUE(Playing(81, 21));
  EXPECT_TRUE(Playing(84, 22));
  EXPECT_TRUE(Playing(85, 23));
  EXPECT_TRUE(Component<engine::Cutscene>(44)->IsPlaying());
  auto* flash = Component<FadeAnimationEventSource>(2);
  EXPECT_EQ(flash->ClipName(), Text(24));
  EXPECT_TRUE(Playing(2, 24)) << "the lighting flash plays the clip just named";
  EXPECT_EQ(flash->FadeInTime(), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
  StepUntilIdleCamera();
  EXPECT_EQ(controller_->CurrentFace(), Component<Face>(5)) << "the cutscene ends on its face";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Pickup 116 arms the text that face 66 shows once; leaving any area hides it.
TEST_F(FoyerReactionsTest, TheFaceTextShowsOnceForEachArmingAndLeavingAnAreaHidesIt) {
  BuildFoyer();
  FocusFace(Find(66));
  EXPECT_EQ(Line(), "") << "not armed yet";
  TakePickup(116);
  EXPECT_TRUE(Flag(Foyer::kFaceTextPending));
  EXPECT_TRUE(Playing(115, 25));
  EXPECT_GT(Blocks(), 0);
  StepThroughBlocks();
  FocusFace(desk_->GetGameObject());
  FocusFace(Find(66));
  EXPECT_EQ(Line(), Text(13));
  EXPECT_FALSE(Flag(Foyer::kFaceTextPending));
  for (const char* area : {"Garden", "Attic"}) {
    LeaveAnArea(area);
    EXPECT_EQ(Line(), "") << area;
    FocusFace(desk_->GetGameObject());
    FocusFace(Find(66));
    EXPECT_EQ(Line(), "") << "shown once";
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each target disables its own four paired objects (the first also the cube), holds input for
// 0.7 s, and a flash starts in the frame the hold ends; the eyepiece goes off under its cover.
TEST_F(FoyerReactionsTest, EachCubeTargetDisablesItsPairsAndFlashesAfterTheHold) {
  struct Case {
    bool first;
    std::vector<int> disabled;
    std::vector<int> untouched;
  };
  const Case cases[] = {{true, {36, 37, 75, 101, 102}, {13, 17, 100, 99}},
                        {false, {13, 17, 100, 99}, {36, 37, 75, 101, 102}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first ? "first target" : "second target");
    BuildFoyer();
    ItemOf(10)->SetState(PuzzleItem::kActive);
    goggles_->Activate(false);
    auto* cube = Component<PuzzleItemSpinningCube>(11);
    (c.first ? cube->FirstTargetReached : cube->SecondTargetReached).Invoke(cube, {});
    for (int o : c.disabled) EXPECT_EQ(StateOf(o), PuzzleItem::kDisabled) << Name(o);
    for (int o : c.untouched) EXPECT_EQ(StateOf(o), PuzzleItem::kActive) << Name(o);
    EXPECT_EQ(Blocks(), 1);
    FadeManager* fades = FadeManager::Instance();
    int frames = 0;
    while (!fades->IsFadingOut() && frames < 120) {
      EXPECT_EQ(Blocks(), 1) << "held until the flash";
      Step();
      ++frames;
    }
    EXPECT_NEAR(frames, 42, 1) << "0.7 s";
    EXPECT_TRUE(goggles_->IsActive());
    frames = 0;
    while (goggles_->IsActive() && frames < 60) {
      Step();
      ++frames;
    }
    EXPECT_NEAR(frames, 18, 1) << "the eyepiece goes once the flash covers, 0.3 s on";
    EXPECT_TRUE(fades->IsCovered() || fades->IsFadingIn());
    ASSERT_TRUE(StepUntil([&] { return fades->IsClear(); }, 120));
    EXPECT_EQ(Blocks(), 1) << "the pause under the cover goes on";
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Faces 89 and 94 each show one pair while in focus and the other pair while not.
TEST_F(FoyerReactionsTest, TwoFacesSwapTheirPairsOnFocus) {
  BuildFoyer();
  auto shown = [&](std::initializer_list<int> objects) {
    std::vector<bool> out;
    for (int o : objects) out.push_back(Visible(o));
    return out;
  };
  FocusFace(Find(89));
  EXPECT_EQ(shown({90, 92, 91, 93}), (std::vector<bool>{true, true, false, false}));
  FocusFace(Find(94));
  EXPECT_EQ(shown({90, 92, 91, 93}), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(shown({97, 95, 96, 98}), (std::vector<bool>{true, true, false, false}));
  FocusFace(desk_->GetGameObject());
  EXPECT_EQ(shown({97, 95, 96, 98}), (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
