// The game scene's HUD, as the game's content makes it: found in the started game scene and
// working through the touches the automated play makes (the bar and its drag, the message box,
// the found-item prompt, the hint line and its stage row, the eyepiece, back and menu buttons,
// the pause screen).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/GameContentTestSupport.h"
#include "app/Player.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/CindralController.h"
#include "game/core/GameLayers.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizeText.h"
#include "game/frontend/PauseScreen.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleSceneLoadOperation.h"
#include "game/platform/DebugMenu.h"
#include "game/platform/autoplay/AutoPlayTouchActions.h"
#include "game/platform/autoplay/AutoPlayTouches.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintHud.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HintTextManager.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/InventoryViewer.h"
#include "game/playeraids/InventoryViewerSlot.h"
#include "game/playeraids/WorldSpaceUiPanel.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/screen/FoundItemPopup.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::app {
namespace fs = std::filesystem;
namespace {

constexpr const char* kKey = "TUT_ITEM_KEY";
constexpr const char* kLetter = "TUT_ITEM_LETTER";

// The game scene streamed from its bundle and started, with the developer tools on so that
// the automated play's touch actions can be used.
class GameSceneHudTest : public testing::GameContentTest {
 protected:
  void SetUp() override {
    GameContentTest::SetUp();
    GameLayers::Name();
    DebugMenu::SetEnabled(true);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    hud_ = HudRoot::Instance();
    inventory_ = InventoryManager::Instance();
    ASSERT_NE(hud_, nullptr);
    ASSERT_NE(inventory_, nullptr);
    // The new game's opening: its cutscene with the HUD faded out, its two messages closed by
    // touches, then the HUD back at the house with the tutorial's first line.
    for (int message = 0; message < 2; ++message)
      ASSERT_TRUE(Touch<AutoPlayDismissMessage>(nullptr, [](AutoPlayDismissMessage&) {}));
    ASSERT_TRUE(StepUntil(
        [] { return HintTextManager::Instance()->Text() == "TUT_TAP_KNOCKER"; }, 1200));
    auto* group = hud_->GetGameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_TRUE(StepUntil([&] { return group->Alpha() > 0.99f; }, 600)) << "the HUD is back";
    StepUntilIdle();
  }
  void TearDown() override {
    DebugMenu::SetEnabled(false);
    EngineTest::TearDown();
  }

  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrameTime + 0.5f)); }
  void StepUntilIdle() {
    StepUntil([&] { return !controller_->IsInputBlocked() && !AutoPlayTouches::IsPlaying(); },
              900);
  }
  // Runs a touch action as the runner does and plays its gesture out.
  template <class T, class Setup>
  bool Touch(engine::GameObject* target, Setup setup) {
    if (actions_ == nullptr) actions_ = MakeScene("Actions");
    auto* action = engine::GameObject::CreateIn(actions_, "Action")->AddComponent<T>();
    setup(*action);
    bool ran = action->Execute(target);
    engine::Destroy(action->GetGameObject());
    StepUntil([] { return !AutoPlayTouches::IsPlaying(); }, 600);
    Step(3);
    return ran;
  }
  bool Press(const std::string& path) {
    return Touch<AutoPlayPressFrontEndButton>(
        nullptr, [&](AutoPlayPressFrontEndButton& a) { a.SetPath(path); });
  }
  bool TapOn(const std::string& name) {
    return Touch<AutoPlayTapObject>(engine::GameObject::Find(name), [](AutoPlayTapObject&) {});
  }
  // Takes the item as a pickup gives it: the prompt shows, a touch closes it.
  void Take(const std::string& item) {
    inventory_->AddItem(item, nullptr, false);
    Step(2);
    ASSERT_NE(prompt_(), nullptr);
    ASSERT_TRUE(prompt_()->GetGameObject()->ActiveSelf()) << "no prompt for " << item;
    StepSeconds(1.0f);
    // The tutorial tells of the first item found beside its prompt.
    if (engine::FindObjectOfType<MessageBox>(true)->IsPending()) {
      ASSERT_TRUE(Touch<AutoPlayDismissMessage>(nullptr, [](AutoPlayDismissMessage&) {}));
    }
    ASSERT_TRUE(TapOn("Hub"));
    StepSeconds(0.5f);
    EXPECT_FALSE(prompt_()->GetGameObject()->ActiveSelf()) << "the touch closes the prompt";
  }
  static FoundItemPopup* prompt_() { return engine::FindObjectOfType<FoundItemPopup>(true); }
  int SlotOf(const std::string& item) const {
    InventoryViewer* bar = hud_->InventoryBar();
    for (size_t i = 0; i < bar->Items().size(); ++i)
      if (bar->Items()[i].item_name == item) return static_cast<int>(i) - bar->FirstIndex();
    return -1;
  }

  engine::Scene* actions_ = nullptr;
  HudRoot* hud_ = nullptr;
  InventoryManager* inventory_ = nullptr;
};

TEST_F(GameSceneHudTest, EveryPartIsFoundAndTheSceneWakesWithoutAnErrorLine) {
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  InventoryViewer* bar = hud_->InventoryBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Slots().size(), 5u);
  for (const auto& slot : bar->Slots()) EXPECT_NE(slot.Get(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<MessageBox>(true), nullptr);
  EXPECT_NE(prompt_(), nullptr);
  ASSERT_NE(hud_->GetHintHud(), nullptr);
  EXPECT_EQ(hud_->GetHintHud()->Indicators().size(), 5u);
  for (const HintIndicator& stage : hud_->GetHintHud()->Indicators())
    EXPECT_NE(stage.root.Get(), nullptr);
  EXPECT_NE(engine::FindObjectOfType<PauseScreen>(true), nullptr);
  for (const char* button : {"GogglesButton", "BackButton", "MenuButton", "ExamineBackButton"})
    EXPECT_NE(hud_->GetTransform()->Find(std::string("Buttons/") + button), nullptr) << button;
  // A line on the hint text shows under its title once the last one has faded.
  HintTextManager* hint = HintTextManager::Instance();
  ASSERT_NE(hint, nullptr);
  hint->ShowText("TUT_GO_BACK", "TUT_TITLE", 0.0f);
  engine::Transform* body = hud_->GetTransform()->Find("HintText/Panel/Body");
  ASSERT_NE(body, nullptr);
  auto* text = body->GetGameObject()->GetComponent<LocalizeText>();
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(StepUntil([&] { return text->Key() == "TUT_GO_BACK"; }, 300));
  EXPECT_TRUE(StepUntil([&] { return body->GetGameObject()->ActiveInHierarchy(); }, 300))
      << "the panel fades in";
  EXPECT_EQ(hint->Text(), "TUT_GO_BACK");
}

// The stage row shows with a hint's text and hides with it: a row left on the screen once the
// text has faded would catch the next touches at the top of the screen.
TEST_F(GameSceneHudTest, TheHintStageRowShowsWithItsTextAndTakesNoTouchOnceTheTextHides) {
  HintHud* row = hud_->GetHintHud();
  ASSERT_NE(row, nullptr);
  HintTextManager* hint = HintTextManager::Instance();
  ASSERT_NE(hint, nullptr);
  // A hint is current (without one the manager closes a stage row's text each frame); its
  // stage 1 of 2 opens as the hint manager opens it.
  HintManager* hints = HintManager::Instance();
  ASSERT_NE(hints, nullptr);
  hints->AddHint("Game::HintRowTest");
  hints->SetPuzzleActiveByKey("Game::HintRowTest", true);
  ASSERT_NE(hints->CurrentHint(), nullptr);
  hint->ShowText("", "", 0.0f);
  StepSeconds(1.0f);
  row->OnHintShown(1, 2);
  hint->ShowText("TUT_GO_BACK", "", 5.0f);
  engine::GameObject* first = row->Indicators()[0].root.Get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(StepUntil([&] { return hint->Alpha() >= 1.0f; }, 300));
  ASSERT_TRUE(first->ActiveInHierarchy()) << "the row shows with the text";
  std::string why;
  std::optional<engine::Vector2> at = AutoPlayTouches::ScreenPointOfUi(first, &why);
  ASSERT_TRUE(at.has_value()) << why;
  EXPECT_TRUE(hud_->RaycastHud(*at)) << "a shown stage can be tapped";
  hint->ShowText("", "", 0.0f);
  ASSERT_TRUE(StepUntil([&] { return hint->Alpha() <= 0.0f && !row->Enabled(); }, 300));
  StepSeconds(0.5f);
  EXPECT_FALSE(first->ActiveInHierarchy()) << "the row hides with the text";
  EXPECT_FALSE(hud_->RaycastHud(*at)) << "the touch goes to the game";
}

// The texts the hint manager shows of its own: the help with the first ready stage, its title,
// and the text that suggests leaving the room.
TEST_F(GameSceneHudTest, TheHintManagersOwnTextsAreInTheStringTables) {
  HintManager* hints = HintManager::Instance();
  ASSERT_NE(hints, nullptr);
  for (const std::string& key : {std::string(HintManager::kHelpTextKey),
                                 std::string(HintManager::kHelpTitleKey),
                                 hints->LeaveRoomTextKey()})
    EXPECT_TRUE(Localization::Has(key)) << key;
}

TEST_F(GameSceneHudTest, AMessageClosesWithATouchOnceItIsReady) {
  int dismissed = 0;
  hud_->ShowMessageBox("TUT_MSG_HALL", [&] { ++dismissed; }, 0, 0.0f, 0.0f);
  ASSERT_TRUE(Touch<AutoPlayDismissMessage>(nullptr, [](AutoPlayDismissMessage&) {}));
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(engine::FindObjectOfType<MessageBox>(true)->IsPending());
}

// A found item is prompted, put on the bar, and dragged from its slot onto the receiver that
// takes it; the letter is examined from its slot and left again with the back button.
TEST_F(GameSceneHudTest, TheBarTakesItemsThatAreDraggedOntoReceiversAndExamined) {
  Take(kKey);
  ASSERT_EQ(SlotOf(kKey), 0);
  engine::GameObject* receiver = engine::GameObject::Find("KeyReceiver");
  ASSERT_NE(receiver, nullptr);
  // The tutorial wakes the key's receiver later; here it is woken at once.
  receiver->GetComponent<PuzzleItem>()->SetState(PuzzleItem::kActive);
  Step();
  ASSERT_TRUE(Touch<AutoPlayDragInventory>(receiver,
                                           [](AutoPlayDragInventory& a) { a.SetItem(kKey); }));
  EXPECT_FALSE(inventory_->IsHeld(kKey)) << "the receiver took the key";
  StepUntilIdle();

  Take(kLetter);
  ASSERT_TRUE(StepUntil([&] { return inventory_->FindItemInstance(kLetter) != nullptr; }, 60));
  ASSERT_EQ(SlotOf(kLetter), 0);
  ASSERT_TRUE(Press("Hud/Buttons/InventoryBar/Slot0"));
  StepUntilIdle();
  ASSERT_TRUE(inventory_->IsExamining());
  ASSERT_TRUE(Press("Hud/Buttons/ExamineBackButton"));
  StepUntilIdle();
  EXPECT_FALSE(inventory_->IsExamining());
  EXPECT_TRUE(inventory_->IsHeld(kLetter));
}

// More items than the bar's five slots: the bar's scroll buttons bring the later ones into its
// slots, one a press, no further than the last item in the last slot, and back to the first.
// A drag of an item scrolled out presses the button as often as it takes, then drags it from
// its slot; without the button it is refused.
TEST_F(GameSceneHudTest, TheBarsScrollButtonsBringItemsPastItsSlotsIntoView) {
  for (const char* item :
       {"DOL_Bulb", "DOL_Crank", "DOL_Lens", "DOL_Cog", "DOL_Vane", "DOL_Weight"})
    inventory_->AddItem(item, nullptr, true);
  inventory_->AddItem(kKey, nullptr, true);
  StepUntilIdle();
  InventoryViewer* bar = hud_->InventoryBar();
  ASSERT_EQ(bar->Items().size(), 7u);
  EXPECT_EQ(SlotOf(kKey), 6) << "past the last slot";
  const struct {
    const char* button;
    int first;
  } presses[] = {{"ScrollForward", 1}, {"ScrollForward", 2}, {"ScrollForward", 2},
                 {"ScrollBack", 1},    {"ScrollBack", 0},    {"ScrollBack", 0}};
  for (const auto& press : presses) {
    ASSERT_TRUE(Press(std::string("Hud/Buttons/InventoryBar/") + press.button)) << press.button;
    EXPECT_EQ(bar->FirstIndex(), press.first) << press.button;
  }
  engine::GameObject* receiver = engine::GameObject::Find("KeyReceiver");
  ASSERT_NE(receiver, nullptr);
  receiver->GetComponent<PuzzleItem>()->SetState(PuzzleItem::kActive);
  Step();
  ASSERT_TRUE(
      Touch<AutoPlayDragInventory>(receiver, [](AutoPlayDragInventory& a) { a.SetItem(kKey); }));
  EXPECT_FALSE(inventory_->IsHeld(kKey)) << "the receiver took the key" << Logged().Dump();
  EXPECT_EQ(bar->FirstIndex(), 1) << "two presses forward, then the key left the bar";
  StepUntilIdle();
  // Back to the first item: the receiver refuses it and it stays on the bar, shown.
  ASSERT_TRUE(Touch<AutoPlayDragInventory>(
      receiver, [](AutoPlayDragInventory& a) { a.SetItem("DOL_Bulb"); }));
  EXPECT_EQ(bar->FirstIndex(), 0);
  EXPECT_TRUE(inventory_->IsHeld("DOL_Bulb"));
  StepUntilIdle();
  engine::GameObject::Find("ScrollForward")->SetActive(false);
  EXPECT_FALSE(Touch<AutoPlayDragInventory>(
      receiver, [](AutoPlayDragInventory& a) { a.SetItem("DOL_Weight"); }));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "the bar has no ScrollForward button"));
}

TEST_F(GameSceneHudTest, TheEyepieceButtonShowsOnceObtainedAndTogglesTheEyepiece) {
  GogglesController* goggles = GogglesController::Instance();
  ASSERT_NE(goggles, nullptr);
  EXPECT_FALSE(hud_->IsGogglesButtonVisible());
  goggles->AddGoggles();
  Step(2);
  ASSERT_TRUE(hud_->IsGogglesButtonVisible());
  ASSERT_TRUE(Press("Hud/Buttons/GogglesButton"));
  EXPECT_TRUE(goggles->IsActive());
  StepSeconds(1.0f);
  ASSERT_TRUE(Press("Hud/Buttons/GogglesButton"));
  EXPECT_FALSE(goggles->IsActive());
}

TEST_F(GameSceneHudTest, TheMenuButtonOpensThePauseScreenAndResumeClosesIt) {
  PauseScreen* pause = engine::FindObjectOfType<PauseScreen>(true);
  ASSERT_NE(pause, nullptr);
  EXPECT_FALSE(pause->IsShowing());
  ASSERT_TRUE(Press("Hud/Buttons/MenuButton"));
  StepSeconds(1.0f);
  ASSERT_TRUE(pause->IsShowing());
  ASSERT_TRUE(Press("PauseCanvas/PauseMenu/Home/Main/ResumeButton"));
  StepSeconds(1.0f);
  EXPECT_FALSE(pause->IsShowing());
}

// An area's completion screen, opened as an area's end opens it, closes with its continue
// button; the house answers the foyer's with the camera's way back to its face and a message.
TEST_F(GameSceneHudTest, TheAreaCompleteScreenClosesWithItsButtonAndTheHouseAnswersTheFoyer) {
  CindralController::ShowAreaComplete("Foyer");
  StepSeconds(1.0f);
  EXPECT_TRUE(controller_->IsInputBlocked()) << "the screen holds the input";
  int closed = 0;
  engine::ScopedSubscription subscription = controller_->AreaCompleteClosed.Add(
      [&](engine::Object*, const SubLevelEventArgs& e) { closed += e.Name == "Foyer"; });
  ASSERT_TRUE(Press("AreaCompleteCanvas/AreaComplete/AreaCompletePanel/ContinueButton"));
  ASSERT_TRUE(StepUntil([&] { return closed == 1; }, 300)) << Logged().Dump();
  auto* box = engine::FindObjectOfType<MessageBox>(true);
  ASSERT_TRUE(StepUntil([&] { return box->IsPending(); }, 1200)) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Face: DOL_Face017"));
  ASSERT_TRUE(Touch<AutoPlayDismissMessage>(nullptr, [](AutoPlayDismissMessage&) {}));
  StepUntilIdle();
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The leave-area question is the HUD's world-space panel: hidden at first, shown as the back
// gesture from an area's first face shows it, and answered "stay" by a touch on the scene once
// its minimum time has passed; it then runs back and hides without leaving.
TEST_F(GameSceneHudTest, TheLeavePanelShowsAndATouchAfterItsMinimumTimeCancelsIt) {
  WorldSpaceUiPanel* panel = hud_->CurrentPanel();
  ASSERT_NE(panel, nullptr);
  auto* canvas = panel->GetGameObject()->GetComponentInChildren<engine::Canvas>(true);
  ASSERT_NE(canvas, nullptr);
  auto* group = canvas->GetGameObject()->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FALSE(canvas->Enabled());

  panel->SetFace(controller_->CurrentFace());
  panel->Show(false);
  EXPECT_TRUE(canvas->Enabled());
  StepSeconds(0.3f);
  ASSERT_TRUE(TapOn("Hub"));
  EXPECT_TRUE(panel->IsShowing()) << "too early to cancel";
  StepSeconds(0.2f);
  EXPECT_GT(group->Alpha(), 0.0f) << "the panel fades in with its timer";
  ASSERT_TRUE(TapOn("Hub"));
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "The leave-area panel was cancelled"));
  ASSERT_TRUE(StepUntil([&] { return !canvas->Enabled(); }, 120)) << "it runs back and hides";
  StepUntilIdle();
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// The house's medallion puzzle fits the foyer's second medallion only while it is held: touched
// before, it fits nothing, and touched again once the medallion is held, it fits it then.
TEST_F(GameSceneHudTest, TheHousesMedallionFitsTheSecondMedallionWhenTouchedAgainOnceItIsHeld) {
  engine::GameObject* puzzle = engine::GameObject::Find("HUB_MedallionPuzzle");
  ASSERT_NE(puzzle, nullptr);
  ASSERT_TRUE(TapOn("HUB_MedallionPuzzle"));
  StepUntilIdle();
  EXPECT_TRUE(puzzle->GetComponent<PuzzleItem>()->IsSolved());
  Take("FOY_MedallionB");
  ASSERT_TRUE(TapOn("HUB_MedallionPuzzle"));
  StepUntilIdle();
  InventoryEntry* medallion = inventory_->FindItem("FOY_MedallionB");
  ASSERT_NE(medallion, nullptr);
  EXPECT_EQ(medallion->state_string, "Fitted");
  // Each solve runs the graph to its checkpoint, which this scene without a save slot manager
  // reports as not recorded.
  int solves = 0;
  for (const engine::LogEntry& entry : Logged().Entries()) {
    if (entry.level != engine::LogLevel::kError) continue;
    EXPECT_NE(entry.message.find("checkpoint 'HUB_MedallionFitted'"), std::string::npos)
        << entry.message;
    ++solves;
  }
  EXPECT_EQ(solves, 2) << "each touch solves it again";
}

}  // namespace
}  // namespace cindral::app
