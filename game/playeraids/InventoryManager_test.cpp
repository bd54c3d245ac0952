/*
 * Drives the inventory through its public calls in a small test world and checks the table, icon
 * bar, prompt, spawned objects, examine view and log. Each test defines its items, builds the game
 * with MakeGame, then acts and advances frames with Step where work is spread over time. The
 * ready_ flags decide when an item's load counts as finished, so a test can hold a spawn back. The
 * last fixture adds a save, a restart and a load, and checks what the new game gets back.
 */
#include "game/playeraids/InventoryManager.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixerSnapshot.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Gives every test the same three definitions before the game is made. A test that needs another
// item has to define it before MakeGame, because the table keeps its size once the manager wakes.
class InventoryManagerTest : public testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    // Only this item starts with a state string, so a test can tell a copied initial state from an
    // empty default.
    DefineItem("Key", "rusty");
    DefineItem("Lens");
    DefineItem("Coin");
  }
};

// Walks one entry through its whole cycle: not collected, held, used, then not collected again
// after the reset.
TEST_F(InventoryManagerTest, TheTableKnowsEveryDefinitionAndHoldsOnlyWhatWasAdded) {
  MakeGame();
  ASSERT_EQ(inventory_->Items().size(), 3u);
  EXPECT_TRUE(inventory_->HasItem("Key"));
  EXPECT_FALSE(inventory_->IsHeld("Key"));
  EXPECT_FALSE(inventory_->HasItem("key"));  // names are case-sensitive
  EXPECT_EQ(inventory_->FindItem("Key")->state_string, "rusty");
  Collect("Key");
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  inventory_->RemoveItem("Key");
  EXPECT_FALSE(inventory_->IsHeld("Key"));
  EXPECT_EQ(inventory_->FindItem("Key")->held_state, InventoryEntry::kUsed);
  inventory_->ResetItem("Key");
  EXPECT_EQ(inventory_->FindItem("Key")->held_state, InventoryEntry::kNotCollected);
  inventory_->AddItem("Nothing", nullptr, false);  // unknown: nothing at all
  EXPECT_EQ(bar_->Items().size(), 0u);
}

// The second add is refused with a logged error, and the bar count of 1 shows that no duplicate
// icon was made.
TEST_F(InventoryManagerTest, AddingAHeldItemIsAnErrorAndLeavesOneIcon) {
  MakeGame();
  Collect("Key");
  inventory_->AddItem("Key", nullptr, true);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Key is already in the inventory"));
  EXPECT_EQ(bar_->Items().size(), 1u);
}

TEST_F(InventoryManagerTest, ThePromptShowsUnlessSuppressedAndItsCallbackRunsOnDismissal) {
  MakeGame();
  int dismissed = 0;
  inventory_->AddItem(
      "Lens", [&] { ++dismissed; }, true);
  // Runs many frames so that a prompt opened late would show up too. The interceptor check proves
  // that a suppressed add leaves touches free.
  Step(60);
  EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf());
  EXPECT_FALSE(controller_->InputManager()->HasInterceptor());

  inventory_->AddItem(
      "Key", [&] { ++dismissed; }, false);
  EXPECT_TRUE(prompt_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(prompt_->TitleKey(), "Key_TEXT");
  Step(60);
  Touches().TouchDown(0, 100, 100);
  Step();
  Touches().TouchUp(0);
  Step(3);
  // Both adds passed a callback that raises the same counter. The result is 1, not 2, because the
  // suppressed add never runs its callback.
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf());
}

// Slots are handed out in the order the objects spawn, not the order the items were added.
TEST_F(InventoryManagerTest, ObjectsSpawnInTheInventorySceneAtTheItemSpacing) {
  MakeGame();
  // Holding both loads open lets the test choose which one finishes first.
  ready_["Key"] = false;
  ready_["Lens"] = false;
  inventory_->AddItem("Key", nullptr, true);
  inventory_->AddItem("Lens", nullptr, true);
  Step(2);
  EXPECT_EQ(inventory_->Instances().size(), 0u);
  // Both items are already held here; only their objects are outstanding.
  EXPECT_EQ(inventory_->PendingLoadCount(), 2);
  ready_["Lens"] = true;
  Step();
  ready_["Key"] = true;
  Step();
  InventoryItemInstance* key = inventory_->FindItemInstance("Key");
  InventoryItemInstance* lens = inventory_->FindItemInstance("Lens");
  ASSERT_NE(key, nullptr);
  ASSERT_NE(lens, nullptr);
  // Lens was added second but finished first, so it takes the first slot at 1 x 3.0 = 3.0. Key
  // follows at 2 x 3.0 = 6.0. No object sits at 0.
  EXPECT_EQ(lens->GetTransform()->Position().x, 3.0f);
  EXPECT_EQ(key->GetTransform()->Position().x, 6.0f);
  EXPECT_EQ(key->GetGameObject()->GetScene()->Name(), InventoryManager::kSceneName);
  EXPECT_EQ(key->GetGameObject()->Name(), "Key_Instance");
  EXPECT_FALSE(key->IsShown());
  EXPECT_EQ(key->LargeIcon(), inventory_->FindItem("Key")->definition->LargeIcon());
}

TEST_F(InventoryManagerTest, ALoadThatFinishesWithoutTheItemsObjectIsAnError) {
  MakeGame();
  // Renaming the template makes the load finish normally while the object named after the item
  // can't be found.
  for (engine::GameObject* root : templates_->GetRootGameObjects())
    if (root->Name() == "Coin_Instance") root->SetName("Elsewhere_Instance");
  inventory_->AddItem("Coin", nullptr, true);
  Step();
  // The failed load is dropped from the pending list, so it isn't tried again each frame.
  EXPECT_EQ(inventory_->PendingLoadCount(), 0);
  EXPECT_EQ(inventory_->FindItemInstance("Coin"), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "holds no object for the item Coin"));
  EXPECT_TRUE(inventory_->IsHeld("Coin"));  // still held: a later load may bring it
}

// The large icon is a quarter of the screen height: 750 / 4 = 187.5, which becomes 188. The sizes
// are static, so they outlast a change of settings until ResetIconSizes clears them.
TEST_F(InventoryManagerTest, IconSizesFollowTheScreenHeightOncePerRun) {
  MakeGame();
  Collect("Key");
  InventoryItemData* key = inventory_->FindItem("Key")->definition.Get();
  EXPECT_EQ(key->LargeIcon()->Width(), 384);
  EXPECT_EQ(key->SmallIcon()->Width(), 164);
  EXPECT_EQ(key->SmallIcon()->Height(), 164);
  EXPECT_EQ(key->LargeIcon()->Depth(), 16);
  EXPECT_EQ(key->LargeIcon()->AntiAliasing(), 4);
  // Computed once: a new screen height changes nothing until a new run.
  GetWorld().MutableSettings().screen_height = 750;
  EXPECT_EQ(InventoryItemInstance::LargeIconSize(), 384);
  InventoryItemInstance::ResetIconSizes();
  EXPECT_EQ(InventoryItemInstance::LargeIconSize(), 188);  // 187.5 rounds to even
  EXPECT_EQ(InventoryItemInstance::SmallIconSize(), 80);
}

TEST_F(InventoryManagerTest, RenderingAnIconHidesTheOtherShownItemsMeanwhile) {
  MakeGame();
  Collect("Key");
  Collect("Lens");
  InventoryItemInstance* key = inventory_->FindItemInstance("Key");
  InventoryItemInstance* lens = inventory_->FindItemInstance("Lens");
  // Key is shown first so that rendering Lens has another item to hide and bring back.
  inventory_->ShowOnlyInstance(key);
  EXPECT_TRUE(key->IsShown());
  lens->RenderIcons();
  EXPECT_TRUE(key->IsShown());
  // Afterwards everything is as before: Lens hidden again, its camera off and holding no render
  // texture.
  EXPECT_FALSE(lens->IsShown());
  EXPECT_FALSE(lens->IconCamera()->Enabled());
  EXPECT_EQ(lens->IconCamera()->TargetTexture(), nullptr);
}

TEST_F(InventoryManagerTest, DestroyingAHeldItemsObjectRemovesTheItem) {
  MakeGame();
  Collect("Key");
  // No Step follows, so the entry has to turn used and the icon has to leave the bar within the
  // destroy call itself.
  engine::DestroyImmediate(inventory_->FindItemInstance("Key")->GetGameObject());
  EXPECT_EQ(inventory_->FindItem("Key")->held_state, InventoryEntry::kUsed);
  EXPECT_TRUE(bar_->Items().empty());
}

TEST_F(InventoryManagerTest, TheManagersTeardownSurvivesAHudAndEyepieceAlreadyGone) {
  MakeGame();
  GogglesController* goggles =
      engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
  Collect("Key");
  Collect("Lens");
  // A Ref reads as null once its object is destroyed, which lets the test ask about Key's object
  // after the manager has gone.
  engine::Ref<engine::GameObject> key(inventory_->FindItemInstance("Key")->GetGameObject());
  // The order matters: the HUD and eyepiece go first, so the manager's own teardown runs with
  // neither of them left. Two items are still held at that point.
  engine::DestroyImmediate(hud_->GetGameObject());
  engine::DestroyImmediate(goggles->GetGameObject());
  engine::DestroyImmediate(inventory_->GetGameObject());
  Step();
  EXPECT_EQ(key.Get(), nullptr);
  EXPECT_EQ(InventoryManager::Instance(), nullptr);
}

TEST_F(InventoryManagerTest, ExamineOpensAndClosesWithItsEventsSnapshotAndEyepiece) {
  MakeGame();
  GogglesController* goggles =
      engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
  Step();
  // The eyepiece is switched on beforehand so that the examine view has something to turn off.
  goggles->Activate(false);
  std::vector<std::string> events;
  inventory_->ItemExamined.Add([&](engine::Object*, const InventoryItemEventArgs& a) {
    events.push_back("examined " + a.ItemName());
  });
  inventory_->ExitExamined.Add([&](engine::Object*, const InventoryItemEventArgs& a) {
    events.push_back("exit " + a.ItemName());
  });
  inventory_->ExamineItem("Key");  // not collected: no object
  EXPECT_FALSE(inventory_->IsExamining());
  Collect("Key");
  inventory_->ExamineItem("Key");
  EXPECT_TRUE(inventory_->IsExamining());
  EXPECT_TRUE(inventory_->FindItemInstance("Key")->IsShown());
  EXPECT_FALSE(goggles->IsActive());
  // A missing mixer snapshot is only logged as information; the view still opens.
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "No examine snapshot is set"));

  // With exit disallowed, both ways out, the direct exit and the toggle, leave the view open. The
  // same toggle closes it once exit is allowed again.
  inventory_->SetExamineExitAllowed(false);
  inventory_->ExitExamine();
  inventory_->ToggleExamine("Key");
  EXPECT_TRUE(inventory_->IsExamining());
  inventory_->SetExamineExitAllowed(true);
  inventory_->ToggleExamine("Key");
  EXPECT_FALSE(inventory_->IsExamining());
  // Comparing the whole list also proves that the refused examine and the two blocked exits raised
  // no event.
  EXPECT_EQ(events, (std::vector<std::string>{"examined Key", "exit Key"}));
}

// The controller's examine picks look on the layer an examined item is shown on, so the parts
// of an examined item can be touched without any level setting a mask.
TEST_F(InventoryManagerTest, WhileExaminingTheControllerPicksOnTheExaminedItemsLayer) {
  DefineItem("Box", "", /*with_camera_rig=*/true);
  MakeGame();
  Collect("Box");
  inventory_->ExamineItem("Box");
  ASSERT_TRUE(controller_->IsExaminingItem());
  const int layer = inventory_->FindItemInstance("Box")->GetGameObject()->Layer();
  EXPECT_EQ(layer, kShownLayer);
  // The pick mask has one bit per layer, so 1 << layer tests just the item's layer. The bit must
  // be set while examining and clear after the exit.
  EXPECT_NE(controller_->CurrentPickMask() & (1 << layer), 0);
  inventory_->ExitExamine();
  EXPECT_EQ(controller_->CurrentPickMask() & (1 << layer), 0) << "the scene's picks skip it";
}

TEST_F(InventoryManagerTest, RemovingTheExaminedItemClosesTheViewWithoutTheExitEvent) {
  MakeGame();
  Collect("Key");
  int exits = 0;
  inventory_->ExitExamined.Add([&](engine::Object*, const InventoryItemEventArgs&) { ++exits; });
  inventory_->ExamineItem("Key");
  // Removing the item closes the view by the silent path: the examined entry is cleared and the
  // controller leaves its examine mode, but listeners hear no exit.
  inventory_->RemoveItem("Key");
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_EQ(inventory_->ExaminedEntry(), nullptr);
  EXPECT_EQ(exits, 0);
  EXPECT_FALSE(controller_->IsExaminingItem());
}

// Three separate conditions each refuse the view. Each is lifted before the next is set up, so
// every refusal has a single cause.
TEST_F(InventoryManagerTest, ExamineIsRefusedWhileInputIsBlockedOrTouchesAreIntercepted) {
  MakeGame();
  Collect("Key");
  controller_->BlockInput();
  inventory_->ExamineItem("Key");
  EXPECT_FALSE(inventory_->IsExamining());
  controller_->UnblockInput();
  // The interceptor returns false for every touch; its mere presence is enough to refuse the
  // examine.
  controller_->InputManager()->SetTouchInterceptor([](const engine::Vector2&) { return false; });
  inventory_->ExamineItem("Key");
  EXPECT_FALSE(inventory_->IsExamining());
  controller_->InputManager()->ClearTouchInterceptor();
  inventory_->SetTapEnabled(false);
  inventory_->ToggleExamine("Key");
  EXPECT_FALSE(inventory_->IsExamining());
}

// ---- through the save system ----

class InventorySaveTest : public InventoryManagerTest {
 protected:
  // Saves the slot, then starts a new game World with the same items and loads it.
  void SaveAndReload(bool hold_loads = false) {
    manager_->SaveNow("One");
    RestartGame({"Key", "Lens", "Coin"});
    // The flags are cleared after the restart but before the load, so the item loads started by
    // the restore stay pending until the test releases them.
    if (hold_loads)
      for (auto& [name, ready] : ready_) ready = false;
    MakeGame();
    // A failed ASSERT leaves only this helper, and the calling test carries on. Pointers taken
    // before the call belong to the old world and must be fetched again.
    ASSERT_TRUE(manager_->LoadGame("One"));
  }
};

TEST_F(InventorySaveTest, HeldItemsComeBackWithoutAPromptAndUsedOnesStayUsed) {
  MakeGame();
  Collect("Key");
  Collect("Lens");
  // Both values are written straight into the entry before the item is used up, to show that
  // neither removal nor the reload resets them.
  inventory_->FindItem("Lens")->state_string = "polished";
  inventory_->FindItem("Lens")->extra_description_index = 1;
  inventory_->RemoveItem("Lens");
  SaveAndReload();
  Step(2);
  EXPECT_TRUE(inventory_->IsHeld("Key"));
  EXPECT_FALSE(prompt_->GetGameObject()->ActiveSelf());
  // Only Key returns to the bar. Lens is still known to the table, but it comes back as used and
  // gets no icon.
  ASSERT_EQ(bar_->Items().size(), 1u);
  EXPECT_EQ(bar_->Items()[0].item_name, "Key");
  const InventoryEntry* lens = inventory_->FindItem("Lens");
  EXPECT_EQ(lens->held_state, InventoryEntry::kUsed);
  EXPECT_TRUE(inventory_->HasItem("Lens"));
  EXPECT_FALSE(inventory_->IsHeld("Lens"));
  EXPECT_EQ(lens->state_string, "polished");
  EXPECT_EQ(lens->extra_description_index, 1);
  EXPECT_EQ(inventory_->FindItem("Coin")->held_state, InventoryEntry::kNotCollected);
}

TEST_F(InventorySaveTest, TheInventorySceneIsRestoredOnlyAfterTheLastObjectSpawned) {
  MakeGame();
  Collect("Key");
  Collect("Lens");
  SaveAndReload(/*hold_loads=*/true);
  std::vector<std::string> restored;
  // Subscribing after the load has returned means that only scenes restored from here on are
  // recorded.
  manager_->SceneRestored.Add(
      [&](engine::Object*, const SceneRestoredEventArgs& a) { restored.push_back(a.scene_name); });
  EXPECT_TRUE(inventory_->IsRestorePending());
  ready_["Key"] = true;
  // One of the two objects can spawn now, yet several frames pass without the restore, because
  // Lens is still loading.
  Step(3);
  EXPECT_TRUE(restored.empty());
  ready_["Lens"] = true;
  Step(2);
  // The list holds exactly one name, so the scene is restored once and not once per spawned
  // object.
  EXPECT_EQ(restored, (std::vector<std::string>{InventoryManager::kSceneName}));
  EXPECT_FALSE(inventory_->IsRestorePending());
}

}  // namespace
}  // namespace cindral
