/*
 * Checks the bar in two ways. The HUD tests send touches through the event system to a bar holding
 * one collected key, and record what four receivers report when it is dropped on them; a few steps
 * call the bar directly where a touch could not reach the case. The bar tests skip items and
 * receivers, and add bare names to check the scroll window.
 */
#include "game/playeraids/InventoryViewer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/core/GameUtils.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/playeraids/PostFXStackMirror.h"

namespace cindral {
namespace {

using engine::Vector2;
using engine::Vector3;

// A name too long to be kept inside its string.
constexpr const char* kLongName = "KeyOfTheHousesCellar";

// The HUD driven by real touches through the event system: the bar's icons are tapped to
// examine and dragged onto receivers of the desk face.
class InventoryHudTest : public testing::InventoryTest {
 protected:
  // The definitions are written before MakeGame and the receivers are made after it, because they
  // need the desk. The key starts as "rusty" while the chest requires "open", so the chest expects
  // this key's name but not its state. The door is locked, which makes a drop on it inactive. The
  // receivers stand apart so that each can be aimed at alone.
  void SetUp() override {
    InventoryTest::SetUp();
    DefineItem("Key", "rusty", /*with_camera_rig=*/true);
    DefineItem("Coin");
    DefineItem(kLongName);
    for (const char* name : {"Lock", "Vase", "Chest"}) Define(name, PuzzleItem::kActive);
    Define("Door", PuzzleItem::kLocked);
    MakeGame();
    lock_ = MakeReceiver("Lock", {-1.5f, 0, 5}, {"Key"});
    vase_ = MakeReceiver("Vase", {0, 0, 5}, {"Coin"});
    door_ = MakeReceiver("Door", {1.5f, 0, 5}, {"Key"});
    chest_ = MakeReceiver("Chest", {0, 1.5f, 5}, {"Key"});
    chest_->SetRequiredState("open");
    // HoverPlays counts sources that are still playing, so the clip must outlast the test for that
    // number to equal the number of plays.
    hover_ = std::make_unique<engine::AudioClip>("Hover", 10.0f);
    bar_->SetHoverClip(hover_.get());
    for (auto* receiver : {lock_, vase_, door_, chest_}) {
      auto* events = receiver->GetComponent<InventoryDroppedOnReceiverEvent>();
      // Copied into the handlers, because this string ends with the loop pass while the handlers
      // live on.
      std::string where = receiver->GetGameObject()->Name();
      events->ValidItemDropped.Add([this, where](engine::Object*, const InventoryEventArgs& a) {
        drops_.push_back("valid " + a.ItemName() + " on " + where);
      });
      events->ItemDroppedInvalid.Add([this, where](engine::Object*, const InventoryEventArgs& a) {
        drops_.push_back("invalid " + a.ItemName() + " on " + where);
      });
      events->ItemDroppedInactive.Add([this, where](engine::Object*, const InventoryEventArgs& a) {
        drops_.push_back("inactive " + a.ItemName() + " on " + where);
      });
    }
    Step();
    // The key takes slot 0. The coin and the long-named item are defined but not held.
    Collect("Key");
  }

  int HoverPlays() const {
    int n = 0;
    for (engine::AudioSource* source : GameUtils::Sources2D())
      if (source->Clip() == hover_.get() && source->IsPlaying()) ++n;
    return n;
  }
  Vector2 SlotPoint(int k) const { return {SlotX(k), kSlotY}; }
  Vector2 At(PuzzleItem* item) const { return ScreenOf(item->GetTransform()->Position()); }
  float DragAlpha() const { return bar_->DragIcon()->Color().a; }
  void MoveTo(Vector2 p) {
    // Two steps, so that the bar's Update has run with the new position whichever of the event
    // system and the bar goes first within a step.
    Touches().TouchMove(0, p);
    Step(2);
  }

  PuzzleItemReceiveInventory* lock_ = nullptr;
  PuzzleItemReceiveInventory* vase_ = nullptr;
  PuzzleItemReceiveInventory* door_ = nullptr;
  PuzzleItemReceiveInventory* chest_ = nullptr;
  std::unique_ptr<engine::AudioClip> hover_;
  std::vector<std::string> drops_;
};

TEST_F(InventoryHudTest, TheHudSetsItsDragThresholdFromTheScreen) {
  // The value belongs to the 2048 by 1536 screen set in ConfigureWorld. A first move shorter than
  // this does not yet start a drag.
  EXPECT_EQ(hud_->GetEventSystem()->PixelDragThreshold(), 92);
}

TEST_F(InventoryHudTest, ADraggedIconShowsWhetherTheReceiverUnderItTakesIt) {
  Touches().TouchDown(0, SlotPoint(0));
  Step();
  MoveTo({1900, 1400});  // over nothing
  ASSERT_TRUE(bar_->IsDragging());
  EXPECT_TRUE(bar_->DragIcon()->GetGameObject()->ActiveSelf());
  EXPECT_FLOAT_EQ(DragAlpha(), 0.35f);
  EXPECT_EQ(bar_->DragIcon()->Texture(), inventory_->FindItem("Key")->definition->LargeIcon());
  MoveTo(At(lock_));
  EXPECT_FLOAT_EQ(DragAlpha(), 1.0f);
  // Going from refused to accepted plays the clip once; the small move that follows stays accepted
  // and adds nothing.
  EXPECT_EQ(HoverPlays(), 1);
  MoveTo(At(lock_) + Vector2(5, 5));  // still over it: the clip does not play again
  EXPECT_EQ(HoverPlays(), 1);
  MoveTo(At(chest_));  // expects the key, but in another state
  EXPECT_FLOAT_EQ(DragAlpha(), 0.35f);
  MoveTo(At(lock_));  // a new entry plays it again
  EXPECT_EQ(HoverPlays(), 2);
  Touches().TouchUp(0);
  Step(2);
  EXPECT_FALSE(bar_->IsDragging());
  EXPECT_FALSE(bar_->DragIcon()->GetGameObject()->ActiveSelf());
  // The earlier passes over the lock and the chest reported nothing; the release alone makes a
  // drop.
  EXPECT_EQ(drops_, (std::vector<std::string>{"valid Key on Lock"}));
}

TEST_F(InventoryHudTest, EveryDropReachesTheReceiverAndIsClassified) {
  const std::pair<PuzzleItemReceiveInventory*, std::string> cases[] = {
      {lock_, "valid Key on Lock"},
      {vase_, "invalid Key on Vase"},
      {door_, "inactive Key on Door"},
      {chest_, "valid Key on Chest"},  // the state is for the graphs to test
  };
  // A valid drop leaves the key in the inventory here, since no handler takes it out, so each case
  // can drag from slot 0 again. The chest shows the icon as refused during the drag and still
  // reports the drop as valid.
  for (const auto& [receiver, expected] : cases) {
    drops_.clear();
    Drag(SlotPoint(0), At(receiver));
    Step();
    EXPECT_EQ(drops_, (std::vector<std::string>{expected})) << expected;
  }
  drops_.clear();
  Drag(SlotPoint(0), {1900, 1400});  // nothing there
  EXPECT_TRUE(drops_.empty());
}

// A receiver that takes the item out of the inventory as it hears the drop (as a graph's
// placement does) removes the dragged icon, and with it the name it was dropped under; the drop
// still tells the development tools which item it was.
TEST_F(InventoryHudTest, ADropWhoseReceiverTakesTheItemAwayEndsWithTheItemsName) {
  // The second item held, so it sits in slot 1.
  Collect(kLongName);
  lock_->SetExpectedItems({kLongName});
  // This handler runs while the drop is still being delivered. Removing the item clears the bar's
  // drag before EndDrag has finished.
  lock_->GetComponent<InventoryDroppedOnReceiverEvent>()->ValidItemDropped.Add(
      [this](engine::Object*, const InventoryEventArgs& a) {
        inventory_->RemoveItem(a.ItemName());
      });
  std::vector<std::string> observed;
  // DropObserved is shared by the whole program and the handler refers to a local vector, so the
  // subscription must end with the test.
  engine::ScopedSubscription watching = InventoryManager::DropObserved().Add(
      [&](engine::Object*, const InventoryManager::DropObservedArgs& a) {
        observed.push_back(a.item_name);
      });
  Drag(SlotPoint(1), At(lock_));
  Step();
  EXPECT_EQ(drops_, (std::vector<std::string>{std::string("valid ") + kLongName + " on Lock"}));
  EXPECT_FALSE(inventory_->IsHeld(kLongName));
  EXPECT_FALSE(bar_->IsDragging());
  EXPECT_EQ(observed, (std::vector<std::string>{kLongName}));
}

TEST_F(InventoryHudTest, AnIconThatLeavesTheBarWhileDraggedIsNotDropped) {
  Touches().TouchDown(0, SlotPoint(0));
  Step();
  MoveTo(At(lock_));
  ASSERT_TRUE(bar_->IsDragging());
  // The finger is still down here. The later release reaches EndDrag with no dragged item, so no
  // drop is attempted.
  inventory_->RemoveItem("Key");
  EXPECT_FALSE(bar_->IsDragging());
  Touches().TouchUp(0);
  Step(2);
  EXPECT_TRUE(drops_.empty());
  EXPECT_FALSE(bar_->DragIcon()->GetGameObject()->ActiveSelf());
}

TEST_F(InventoryHudTest, TappingAnIconExaminesTheItemAndTappingAgainComesBack) {
  InventoryItemInstance* key = inventory_->FindItemInstance("Key");
  // The rig comes from the with_camera_rig argument in SetUp.
  ASSERT_NE(key->CameraRig(), nullptr);
  // Down and up at one point stay below the drag threshold, so the slot receives a click rather
  // than a drag.
  Touches().TouchDown(0, SlotPoint(0));
  Step();
  Touches().TouchUp(0);
  Step();
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_TRUE(controller_->IsExaminingItem());
  EXPECT_EQ(controller_->ActiveCameraController(), key->CameraRig());
  EXPECT_EQ(controller_->CurrentFace(), key->ExamineView());
  // The examined object stands 200 units up, well away from the desk and its receivers near the
  // origin.
  EXPECT_EQ(key->GetTransform()->Position(), Vector3(0, 200, 0));
  EXPECT_EQ(key->CameraRig()->OwnCamera()->ClearFlags(), engine::CameraClearFlags::kSolidColor);
  EXPECT_NE(key->CameraRig()->GetComponent<PostFXStackMirror>(), nullptr);
  EXPECT_TRUE(key->IsShown());
  EXPECT_EQ(controller_->ReturnFace(), desk_);

  // No drag starts while an item is examined.
  Drag(SlotPoint(0), At(lock_));
  EXPECT_TRUE(drops_.empty());

  // The icon stays on the bar during the examine view, and the same tap now closes it.
  Touches().TouchDown(0, SlotPoint(0));
  Step();
  Touches().TouchUp(0);
  Step();
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_EQ(controller_->ActiveCameraController(), driver_);
  EXPECT_EQ(controller_->CurrentFace(), desk_);
}

TEST_F(InventoryHudTest, TheExamineTextIsLocalisedAgainOnALanguageChange) {
  testing::UseStringTable("fr", {{"Key_TEXT", "Une clef"}, {"Key_WORN", "Une clef usée"}});
  testing::UseStringTable("en", {{"Key_TEXT", "A key"}, {"Key_WORN", "A worn key"}});
  InventoryEntry* entry = inventory_->FindItem("Key");
  // The definition file written by DefineItem does not set this, so the test switches the text on
  // before examining.
  entry->definition->SetShowText(true);
  entry->definition->SetExtraTextKeys({"Key_WORN"});
  inventory_->ExamineItem("Key");
  ASSERT_TRUE(examine_text_->ActiveSelf());
  EXPECT_EQ(ShownText(examine_text_), "A key");
  // The item is not examined again: the text on show has to follow the language by itself.
  Localization::SetLanguage("fr");
  EXPECT_EQ(ShownText(examine_text_), "Une clef");
  // Index 0 selects the first extra key, Key_WORN, in place of Key_TEXT. The language is still
  // French, so the French wording is expected.
  entry->extra_description_index = 0;
  hud_->RefreshItemDescription(entry);
  EXPECT_EQ(ShownText(examine_text_), "Une clef usée");
}

TEST_F(InventoryHudTest, TheBackGestureLeavesTheExamineView) {
  inventory_->ExamineItem("Key");
  ASSERT_TRUE(inventory_->IsExamining());
  controller_->Back();
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_EQ(controller_->CurrentFace(), desk_);
}

TEST_F(InventoryHudTest, TheDraggedIconIgnoresTapsAndNoDragStartsWhileTheCameraMoves) {
  Touches().TouchDown(0, SlotPoint(0));
  Step();
  MoveTo({1900, 1400});
  ASSERT_TRUE(bar_->IsDragging());
  // Called directly, because the one finger in use is still holding the drag.
  bar_->OnIconTapped(bar_->Slots()[0]->GetGameObject());
  EXPECT_FALSE(inventory_->IsExamining());
  Touches().TouchUp(0);
  Step(2);

  // Blocked input stands for the camera's move. The same call succeeds once the block is lifted,
  // which shows that nothing else refused it.
  controller_->BlockInput();
  bar_->BeginDrag(bar_->Slots()[0]->GetGameObject());
  EXPECT_FALSE(bar_->IsDragging());
  controller_->UnblockInput();
  bar_->BeginDrag(bar_->Slots()[0]->GetGameObject());
  EXPECT_TRUE(bar_->IsDragging());
  // The drag was started by a direct call, so no lifted finger would end it.
  bar_->EndDrag();
}

// ---- the bar alone ----

class InventoryBarTest : public testing::InventoryTest {
 protected:
  // No items are defined: the tests give the bar names with null textures, and the slots still
  // switch on and off.
  void SetUp() override {
    InventoryTest::SetUp();
    MakeGame();
  }
};

TEST_F(InventoryBarTest, FiveSlotsScrollOverSevenItems) {
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G"})
    bar_->AddItem(name, nullptr, nullptr);
  EXPECT_EQ(VisibleIcons(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
  for (int i = 0; i < 4; ++i) bar_->ScrollForward();
  // The furthest start is 7 - 5 = 2, so the four steps give 1, 2, 2 and 2.
  EXPECT_EQ(bar_->FirstIndex(), 2);
  EXPECT_EQ(VisibleIcons(), (std::vector<std::string>{"C", "D", "E", "F", "G"}));
  bar_->ScrollBack();
  EXPECT_EQ(bar_->FirstIndex(), 1);
  bar_->RemoveItem("A");
  bar_->RemoveItem("B");
  // Removing A leaves six items, for which a start of 1 still fits. Removing B leaves five, which
  // fill the slots from 0.
  EXPECT_EQ(bar_->FirstIndex(), 0);
  EXPECT_EQ(VisibleIcons(), (std::vector<std::string>{"C", "D", "E", "F", "G"}));
  // Four items remain for five slots, so the last slot is switched off.
  bar_->RemoveItem("G");
  EXPECT_EQ(VisibleIcons(), (std::vector<std::string>{"C", "D", "E", "F", "-"}));
  bar_->Clear();
  EXPECT_EQ(VisibleIcons(), (std::vector<std::string>{"-", "-", "-", "-", "-"}));
}

}  // namespace
}  // namespace cindral
