/*
 * Drives the menu through a whole front-end scene: saves are made, the scene is opened for a given
 * entry reason, and taps, typing and the back key act on it as a player would. Most checks read
 * the menu's state and fade phase, the current slot and the save files. Settle waits for a fade to
 * finish, while Destination reads where a running one leads, so a test can check a press at once.
 * The slots have to exist before the scene opens, since the first panel depends on them.
 */
#include "game/frontend/MainMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/io/Application.h"
#include "engine/io/SystemInfo.h"
#include "engine/text/TouchScreenKeyboard.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/SceneLoader.h"
#include "game/frontend/DeviceInfoPanel.h"
#include "game/frontend/FrontEndTestSupport.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/frontend/SelectGameScreen.h"
#include "game/frontend/SelectSlotScreen.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

class MainMenuTest : public testing::FrontEndTest {
 protected:
  // Gives -1 for a panel without a canvas group, a value outside the 0 to 1 that the fades use.
  float AlphaOf(int state) {
    engine::CanvasGroup* group = menu_->GetPanelGroup(state);
    return group != nullptr ? group->Alpha() : -1.0f;
  }
  // The state shown once the current fade, if any, is over.
  int Destination() {
    return menu_->FadePhase() == 1 ? menu_->PendingState() : menu_->CurrentState();
  }
};

TEST_F(MainMenuTest, TheEntryReasonAndTheSlotsChooseTheFirstPanel) {
  // One way into the front end with the panel expected from it. The selected name stays empty
  // unless the menu itself picks the slot.
  struct Case {
    const char* what;
    int reason;
    std::vector<std::string> saves;
    uint32_t flags;  // given to the first save
    int state;
    bool fades;
    const char* selected;
  };
  const Case cases[] = {
      {"game finished", SceneLoader::kGameFinished, {"Anna"}, 0, MainMenu::kSelectGame, true, ""},
      {"back from the game", SceneLoader::kQuitGame, {"Anna"}, 0, MainMenu::kSelectGame, true, ""},
      {"cloud reload", SceneLoader::kCloudReload, {"Anna"}, 0, MainMenu::kSlotSelect, true, ""},
      {"one settled slot",
       SceneLoader::kFirstLaunch,
       {"Anna"},
       0,
       MainMenu::kSelectGame,
       true,
       "Anna"},
      {"no slot", SceneLoader::kFirstLaunch, {}, 0, MainMenu::kSlotSelect, false, ""},
      {"two slots",
       SceneLoader::kFirstLaunch,
       {"Anna", "Bob"},
       0,
       MainMenu::kSlotSelect,
       false,
       ""},
      {"one slot held by the cloud",
       SceneLoader::kFirstLaunch,
       {"Anna"},
       kCloudOutOfStep,
       MainMenu::kSlotSelect,
       false,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Files left by the case before would add slots and change the choice of panel.
    for (const std::string& name : SaveManager::ListSlotNames())
      std::filesystem::remove(SaveManager::SaveFilePath(name));
    MakeSaves(c.saves);
    // Flagged before the scene opens, because the menu counts the usable slots while it chooses
    // the first panel.
    if (!c.saves.empty()) slots_->GetSlot(c.saves[0])->status_flags = c.flags;
    OpenFrontEnd(c.reason);
    EXPECT_EQ(menu_->CurrentState(), c.state);
    EXPECT_EQ(menu_->PreviousState(), MainMenu::kNoPanel);
    // Without a fade the panel is swapped inside SetState, so the phase stays 0 and alpha is
    // already 1.
    EXPECT_EQ(menu_->FadePhase() != 0, c.fades);
    if (c.fades) {
      EXPECT_LT(AlphaOf(c.state), 0.1f);  // one frame into the fade
    } else {
      EXPECT_FLOAT_EQ(AlphaOf(c.state), 1.0f);
    }
    EXPECT_EQ(slots_->CurrentSlotName(), c.selected);
  }
}

TEST_F(MainMenuTest, ANewSlotIsNamedByTypingAndItsFileWrittenAtOnce) {
  MakeSaves({"Bob"});
  // The cloud reload opens the slot list even with a single slot; a first launch would select Bob
  // and skip it.
  OpenFrontEnd(SceneLoader::kCloudReload);
  struct Case {
    const char* typed;
    const char* created;  // empty: refused, back at the slot list
  };
  // The accepted name must come last: each round starts from the slot list, and success leaves for
  // the select-game panel.
  const Case cases[] = {
      {"   ", ""},
      {"Bob", ""},
      {SaveSlotInfo::kDefaultName, ""},
      {"  Anna Lee \t", "Anna Lee"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(menu_->CurrentState(), MainMenu::kSlotSelect);
    StepSeconds(1.0f);                 // the rows are revealed one by one
    // Bob takes the first of the three rows, so the third is free.
    Tap(Panel("SlotList/Rows/Row2"));  // an empty row
    ASSERT_TRUE(Settle());
    ASSERT_EQ(menu_->CurrentState(), MainMenu::kCreateSlot);
    EXPECT_TRUE(engine::TouchScreenKeyboard::HideInput());  // typing goes into the field
    Touches().TypeText(c.typed);
    Step();
    Tap(Panel("CreateSlot/ConfirmButton"));
    ASSERT_TRUE(Settle());
    if (*c.created == '\0') {
      EXPECT_EQ(menu_->CurrentState(), MainMenu::kSlotSelect);
      // Bob is still the only slot after a refused name.
      EXPECT_EQ(slots_->SlotCount(), 1);
      // Refused without a word, and before the slot manager is asked.
      EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, "Cannot create"));
      continue;
    }
    EXPECT_EQ(menu_->CurrentState(), MainMenu::kSelectGame);
    EXPECT_EQ(slots_->CurrentSlotName(), c.created);
    // Nothing has been played or closed yet, so the file comes from the confirmation itself.
    EXPECT_TRUE(std::filesystem::exists(SaveManager::SaveFilePath(c.created)));
  }
}

TEST_F(MainMenuTest, TheSlotListShowsThreeRowsAtLeastAndOnlySettledSlotsReact) {
  // Fewer than three saves are filled up with empty rows; with four or five saves there is one row
  // per slot.
  struct Case {
    std::vector<std::string> saves;
    std::vector<std::string> labels;  // of the rows shown
  };
  const Case cases[] = {
      {{}, {"Empty slot", "Empty slot", "Empty slot"}},
      {{"A", "B", "C"}, {"A", "Not available (B)", "Not available (C)"}},
      {{"A", "B", "C", "D"}, {"A", "Not available (B)", "Not available (C)", "D"}},
      {{"A", "B", "C", "D", "E"}, {"A", "Not available (B)", "Not available (C)", "D", "E"}},
  };
  testing::UseStringTable("en", {{SelectSlotScreen::kEmptySlotKey, "Empty slot"},
                                 {SelectSlotScreen::kCloudStatusKey, "Not available"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saves.size());
    for (const std::string& name : SaveManager::ListSlotNames())
      std::filesystem::remove(SaveManager::SaveFilePath(name));
    MakeSaves(c.saves);
    if (c.saves.size() >= 3) {
      // Two different flag values are used to show that either one makes a slot unavailable.
      slots_->GetSlot("B")->status_flags = 2;
      slots_->GetSlot("C")->status_flags = 4;
    }
    OpenFrontEnd(SceneLoader::kCloudReload);
    ASSERT_TRUE(Settle());
    // Gives the rows time to be revealed before their active state is read.
    StepSeconds(2.0f);
    // Goes over every row that has a handler, so rows that should be hidden are checked as well.
    for (size_t row = 0; row < SelectSlotScreen::kRowHandlers; ++row) {
      SCOPED_TRACE(row);
      engine::GameObject* object = Object(Panel("SlotList/Rows/Row" + std::to_string(row)));
      ASSERT_NE(object, nullptr);
      bool shown = row < c.labels.size();
      EXPECT_EQ(object->ActiveSelf(), shown);
      // A separator stands between two rows, so separator 0 goes with row 1 and the first row has
      // none.
      if (row > 0) {
        EXPECT_EQ(Object(Panel("SlotList/Rows/Separator" + std::to_string(row - 1)))->ActiveSelf(),
                  shown);
      }
      if (shown) {
        auto* label = object->GetComponentInChildren<engine::TextBase>(true);
        EXPECT_EQ(label->GetText(), c.labels[row]);
      }
    }
    // The presses below need two flagged slots and a settled one, which the case without saves
    // lacks.
    if (c.saves.size() < 3) continue;
    // Flagged slots ignore presses; a settled one is selected.
    for (const char* row : {"Row1", "Row2"}) {
      Tap(Panel(std::string("SlotList/Rows/") + row));
      // The phase is still 0, so the press did not even start a change of panel.
      EXPECT_EQ(menu_->FadePhase(), 0);
      EXPECT_EQ(slots_->CurrentSlotName(), "");
    }
    Tap(Panel("SlotList/Rows/Row0"));
    EXPECT_EQ(Destination(), MainMenu::kSelectGame);
    EXPECT_EQ(slots_->CurrentSlotName(), "A");
  }
}

// Input is off in both halves of a fade, so a press is tried in each: first on the panel that
// goes, then on the one that comes.
TEST_F(MainMenuTest, NoButtonReactsDuringACrossFade) {
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kQuitGame);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(menu_->CurrentState(), MainMenu::kSelectGame);
  Tap(Panel("SelectGame/OptionsButton"));
  ASSERT_EQ(menu_->FadePhase(), 1);
  ASSERT_EQ(menu_->PendingState(), MainMenu::kOptions);
  Tap(Panel("SelectGame/SlotOptionsButton"));  // fading out: not taken
  // A press that got through would have changed the pending panel to the slot options.
  EXPECT_EQ(menu_->PendingState(), MainMenu::kOptions);
  // From phase 2 on the options panel is the current one, yet its buttons must wait for the end of
  // the fade.
  ASSERT_TRUE(StepUntil([this] { return menu_->FadePhase() == 2; }));
  Tap(Panel("Options/CreditsButton"));  // fading in: not taken either
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kOptions);
  ASSERT_TRUE(Settle());
  Tap(Panel("Options/CreditsButton"));
  EXPECT_EQ(Destination(), MainMenu::kCredits);
}

TEST_F(MainMenuTest, TheIntroPlaysOncePerProcessAndTheFirstSelectGameFadeTakesASecond) {
  MakeSaves({"Anna"});
  // A single settled slot leads straight to the select-game panel, which starts the title intro.
  OpenFrontEnd(SceneLoader::kFirstLaunch);
  auto* title = Object("/Canvas/Title")->GetComponent<engine::Animation>();
  ASSERT_TRUE(title->IsPlaying(MainMenu::kIntroClip));
  // The panel waits until the intro has run past the title's wait time...
  StepSeconds(1.9f);
  // The wait time is 2 s, so at 1.9 s the fade-in has not begun.
  EXPECT_FLOAT_EQ(AlphaOf(MainMenu::kSelectGame), 0.0f);
  EXPECT_FALSE(MainMenu::IntroPlayed());
  ASSERT_TRUE(StepUntil([] { return MainMenu::IntroPlayed(); }));
  // ...then fades in over a second on its first showing.
  StepSeconds(0.5f);
  // Half a second of a one-second fade gives an alpha of 0.5.
  EXPECT_NEAR(AlphaOf(MainMenu::kSelectGame), 0.5f, 0.03f);
  ASSERT_TRUE(Settle());

  // Away and back in the same scene: the show clip, and the menu's quarter second.
  menu_->SetState(MainMenu::kOptions, true);
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kSelectGame, true);
  // The show clip starts at the swap, not at the request, so the test waits for the panel to
  // become current.
  ASSERT_TRUE(StepUntil([this] { return menu_->CurrentState() == MainMenu::kSelectGame; }));
  EXPECT_TRUE(title->IsPlaying(MainMenu::kShowClip));
  // The panel is held back while the show clip plays, so the fade is timed from the clip's end.
  ASSERT_TRUE(StepUntil([&] { return !title->IsPlaying(); }));
  StepSeconds(0.125f);
  // An eighth of a second is half of 0.25 s. The tolerance is wider than above because a frame
  // moves alpha four times as far as in the one-second fade.
  EXPECT_NEAR(AlphaOf(MainMenu::kSelectGame), 0.5f, 0.1f);

  // A new front-end scene (back from the game) in the same process: no intro again.
  OpenFrontEnd(SceneLoader::kQuitGame);
  // The earlier pointer belongs to the scene before, so the title is looked up again.
  title = Object("/Canvas/Title")->GetComponent<engine::Animation>();
  EXPECT_TRUE(title->IsPlaying(MainMenu::kShowClip));
  EXPECT_FALSE(title->IsPlaying(MainMenu::kIntroClip));
}

// The back key, panel by panel.
struct EscapeCase {
  const char* what;
  int previous;  // shown before the state, kNoPanel for none
  int state;
  int after;  // the state shown or fading to afterwards
  bool quits;
};

class MainMenuEscapeTest : public MainMenuTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(MainMenuEscapeTest, GoesBackOrQuits) {
  const EscapeCase& c = GetParam();
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kCloudReload);
  ASSERT_TRUE(Settle());
  // Selects a slot so that the slot list has one to go back to in the case reached from the slot
  // options.
  menu_->SelectSlot("Anna");
  ASSERT_TRUE(Settle());
  // Two changes without a fade set the previous and the current panel exactly. The state kNoPanel
  // is valid here too and hides what was shown, so a case can have no previous panel.
  menu_->SetState(c.previous, false);
  menu_->SetState(c.state, false);
  ASSERT_EQ(menu_->PreviousState(), c.previous);
  Back();
  // The key may only start a fade, so the test looks at where it leads and does not wait for it.
  EXPECT_EQ(Destination(), c.after);
  EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
}

// The plain numbers are menu states: 0 is the slot list, 2 the slot options, 3 select game, 7 the
// options and 8 the start panel. Where the key quits or does nothing, the state afterwards is the
// same as before. On the start panel the menu ignores the key, so the quit comes from the panel.
INSTANTIATE_TEST_SUITE_P(
    EveryState, MainMenuEscapeTest,
    ::testing::Values(EscapeCase{"list first", MainMenu::kNoPanel, 0, 0, true},
                      EscapeCase{"list from start", MainMenu::kStartPanel, 0, 0, true},
                      EscapeCase{"list from slot options", MainMenu::kSlotOptions, 0,
                                 MainMenu::kSlotOptions, false},
                      EscapeCase{"list from name entry", MainMenu::kCreateSlot, 0, 0, false},
                      EscapeCase{"name entry", 0, MainMenu::kCreateSlot, 0, false},
                      EscapeCase{"slot options", 3, MainMenu::kSlotOptions, 3, false},
                      EscapeCase{"select game", 0, MainMenu::kSelectGame, 3, true},
                      EscapeCase{"credits", 7, MainMenu::kCredits, 7, false},
                      EscapeCase{"page A", 7, MainMenu::kInfoPageA, 7, false},
                      EscapeCase{"page B", 7, MainMenu::kInfoPageB, 7, false},
                      EscapeCase{"device", 7, MainMenu::kDeviceInfo, 7, false},
                      EscapeCase{"slot confirmation", 2, MainMenu::kSlotConfirm, 2, false},
                      EscapeCase{"options", 3, MainMenu::kOptions, 3, false},
                      EscapeCase{"start panel", MainMenu::kNoPanel, MainMenu::kStartPanel, 8,
                                 true}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores, so "page A" becomes page_A. The
      // cast is needed because isalnum is undefined for negative values.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(MainMenuTest, EscapeOnTheListFromTheSlotOptionsReselectsItsSlotUnlessItWasDeleted) {
  MakeSaves({"Anna", "Bob"});
  OpenFrontEnd(SceneLoader::kCloudReload);
  ASSERT_TRUE(Settle());
  menu_->SelectSlot("Bob");
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kSlotOptions, true);
  ASSERT_TRUE(Settle());
  // Leaving by the button makes the slot options the previous panel, the one case in which the
  // back key asks the list to reselect.
  Tap(Panel("SlotOptions/ChangeSlotButton"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(menu_->CurrentState(), MainMenu::kSlotSelect);
  EXPECT_EQ(slots_->CurrentSlotName(), "");  // none while the list is open
  Back();
  // Checked before the fade is over, since the slot is selected as soon as the key is handled.
  EXPECT_EQ(slots_->CurrentSlotName(), "Bob");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kSlotOptions);

  // Deleted from the slot options: the list opens, and the back key does nothing there.
  menu_->SetState(MainMenu::kSlotConfirm, true);
  ASSERT_TRUE(Settle());
  Tap(Panel("SlotConfirm/ConfirmDeleteButton"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(menu_->CurrentState(), MainMenu::kSlotSelect);
  EXPECT_FALSE(std::filesystem::exists(SaveManager::SaveFilePath("Bob")));
  // The deletion came from the confirmation page, so the list's previous panel is not the slot
  // options. These two changes make it so, and the key then reaches the list's OnBack, which has
  // no slot left to select.
  menu_->SetState(MainMenu::kSlotOptions, false);
  menu_->SetState(MainMenu::kSlotSelect, false);
  Back();
  EXPECT_EQ(Destination(), MainMenu::kSlotSelect);
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(MainMenuTest, TheOptionsSaveTheSlotOnCloseOnlyWhenAnOptionChanged) {
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kQuitGame);
  menu_->SelectSlot("Anna");  // still current when the game is left
  ASSERT_TRUE(Settle());
  // With the file gone, its return shows that something has saved the slot.
  std::filesystem::remove(SaveManager::SaveFilePath("Anna"));
  Tap(Panel("SelectGame/OptionsButton"));
  ASSERT_TRUE(Settle());
  Back();  // nothing changed: nothing written
  ASSERT_TRUE(Settle());
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kSelectGame);
  EXPECT_FALSE(std::filesystem::exists(SaveManager::SaveFilePath("Anna")));
  Tap(Panel("SelectGame/OptionsButton"));
  ASSERT_TRUE(Settle());
  Tap(Panel("Options/VolumeDownButton"));
  Back();
  // No Settle is needed, because CloseOptions closes the screen at once while the panel is still
  // fading.
  EXPECT_TRUE(std::filesystem::exists(SaveManager::SaveFilePath("Anna")));
  SaveSlotInfo stored;
  // Reading the file back shows that the changed value was stored, not just some file.
  ASSERT_EQ(SaveManager::ReadSlotInfoOfFile("Anna", &stored), SlotFileStatus::kOk);
  EXPECT_EQ(stored.options->Volume(), 9);
}

TEST_F(MainMenuTest, TheCreditsSendTheirEndEveryFrameUntilThePanelGoes) {
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kQuitGame);
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kOptions, true);
  ASSERT_TRUE(Settle());
  Tap(Panel("Options/CreditsButton"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(menu_->CurrentState(), MainMenu::kCredits);
  // Stops short of the end of the roll, to show that nothing leaves the panel early.
  StepSeconds(3.5f);  // the roll lasts 4 s
  EXPECT_EQ(menu_->FadePhase(), 0);
  ASSERT_TRUE(StepUntil([this] { return menu_->FadePhase() != 0; }));
  // The end message keeps coming while the credits fade out: each one re-aims the same fade.
  EXPECT_EQ(menu_->PendingState(), MainMenu::kOptions);
  Step(5);
  EXPECT_EQ(menu_->PendingState(), MainMenu::kOptions);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kOptions);
  // Hiding the panel at the swap is what stops the messages; otherwise they would start fades on
  // the options panel.
  EXPECT_FALSE(Object(Panel("Credits"))->ActiveSelf());
}

TEST_F(MainMenuTest, PlayStartsANewGameOrContinuesAndTheLabelSaysWhich) {
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kQuitGame);
  ASSERT_TRUE(Settle());
  auto* label = Object(Panel("SelectGame/PlayButton/Label"))->GetComponent<LocalizeText>();
  menu_->SelectSlot("Anna");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(label->Key(), "MENU_NEW_GAME");
  // A checkpoint counts as progress, which turns the play button from new game to continue.
  slots_->AddCheckpoint("Somewhere");
  // Leaving and coming back shows the panel again, and the label is read after that.
  menu_->SetState(MainMenu::kOptions, true);
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kSelectGame, true);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(label->Key(), "MENU_CONTINUE");
  EXPECT_EQ(Object(Panel("SelectGame/SlotName"))->GetComponent<engine::TextBase>()->GetText(),
            "Anna");
  Tap(Panel("SelectGame/PlayButton"));
  // One group that does not take raycasts is enough to stop presses, so the two must not both be
  // on. Play turns off the one around the panels.
  EXPECT_FALSE(menu_->GetPanelGroup(MainMenu::kSelectGame)->BlocksRaycasts() &&
               Object("/Canvas/Panels")->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
  EXPECT_TRUE(loader_->IsChangeInProgress());
  // A change is under way but is not marked as a new game, so the continue route was taken.
  EXPECT_FALSE(loader_->NewGameStart());
}

TEST_F(MainMenuTest, TheCloudQuestionIsAskedOnceAndAnswered) {
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kQuitGame);
  ASSERT_TRUE(Settle());
  // Calls the answer method directly, without waiting for a cloud check. The blanks and the
  // capital letter must not matter.
  menu_->OnCloudAlertAnswer(" True ");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kSlotSelect);
  menu_->SelectSlot("Anna");
  // The check has to be pending first, or the test for its clearing below would prove nothing.
  ASSERT_TRUE(slots_->CloudCheck());
  menu_->OnCloudAlertAnswer("");
  EXPECT_FALSE(slots_->CloudCheck());
  // The fade begun by SelectSlot is still running, so this shows that a refusal leaves its target
  // alone.
  EXPECT_EQ(Destination(), MainMenu::kSelectGame);
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

TEST_F(MainMenuTest, TheStartPanelLeadsToTheSlotListByItsButtonOnly) {
  MakeSaves({});
  OpenFrontEnd(SceneLoader::kCloudReload);
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kStartPanel, true);
  ASSERT_TRUE(Settle());
  StepSeconds(5.0f);  // it never moves on by itself
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kStartPanel);
  Tap(Panel("StartPanel/StartButton"));
  EXPECT_EQ(Destination(), MainMenu::kSlotSelect);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(menu_->PreviousState(), MainMenu::kStartPanel);
  // Being reached from the start panel makes the back key quit on this list, but opening the list
  // must not quit by itself.
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(MainMenuTest, TheDevicePanelShowsTheDeviceAndSwitchesTheShaderCacheOption) {
  MakeSaves({"Anna"});
  OpenFrontEnd(SceneLoader::kQuitGame);
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kOptions, true);
  ASSERT_TRUE(Settle());
  Tap(Panel("Options/DeviceButton"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(menu_->CurrentState(), MainMenu::kDeviceInfo);
  auto text = [this](const char* name) {
    return Object(Panel(std::string("DeviceInfo/") + name))
        ->GetComponent<engine::TextBase>()
        ->GetText();
  };
  EXPECT_EQ(text("Model"), engine::SystemInfo::DeviceModel());
  EXPECT_EQ(text("GpuName"), engine::SystemInfo::GraphicsDeviceName());
  EXPECT_EQ(text("GpuVendor"), engine::SystemInfo::GraphicsDeviceVendor());
  auto* label = Object(Panel("DeviceInfo/ShaderCacheButton/Label"))->GetComponent<LocalizeText>();
  // The starting value is read from the settings rather than assumed, so the first checks hold for
  // either one.
  const bool initially = GraphicsQualitySettings::Current().clear_shader_cache;
  auto key = [](bool on) {
    return on ? DeviceInfoPanel::kShaderCacheOnKey : DeviceInfoPanel::kShaderCacheOffKey;
  };
  EXPECT_EQ(label->Key(), key(initially));
  Tap(Panel("DeviceInfo/ShaderCacheButton"));
  EXPECT_EQ(GraphicsQualitySettings::Current().clear_shader_cache, !initially);
  EXPECT_EQ(label->Key(), key(!initially));
  Tap(Panel("DeviceInfo/ShaderCacheButton"));
  EXPECT_EQ(GraphicsQualitySettings::Current().clear_shader_cache, initially);
  EXPECT_EQ(label->Key(), key(initially));
  // A third tap leaves the option away from its starting value before the reset.
  Tap(Panel("DeviceInfo/ShaderCacheButton"));
  Tap(Panel("DeviceInfo/ResetButton"));  // the rebuilt record decides the label
  EXPECT_EQ(label->Key(), key(GraphicsQualitySettings::Current().clear_shader_cache));
  EXPECT_FALSE(GraphicsQualitySettings::Current().clear_shader_cache);
}

}  // namespace
}  // namespace cindral

namespace cindral {
namespace {

TEST_F(MainMenuTest, AFadeTimeThatIsNoTimeFallsBackToTheDefault) {
  MakeSaves({"Anna"});
  // Changes the menu's fade time in the scene data before the scene is built, so Start meets the
  // bad value as it would in a real scene.
  OpenFrontEnd(SceneLoader::kCloudReload, [](nlohmann::json& scene) {
    for (auto& object : scene["objects"]) {
      if (object["name"] != "Menu") continue;
      for (auto& component : object["components"])
        if (component["type"] == "MainMenu") component["fields"]["fadeTime"] = -1.0;
    }
  });
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is not a positive time"));
  ASSERT_TRUE(Settle());
  menu_->SetState(MainMenu::kCreateSlot, true);
  // With the time of -1 kept, alpha would rise during the fade-out and the change would never end.
  // The extra 0.05 s leaves room for whole frames.
  StepSeconds(0.5f + 0.05f);  // two quarter-second halves
  EXPECT_EQ(menu_->CurrentState(), MainMenu::kCreateSlot);
  EXPECT_EQ(menu_->FadePhase(), 0);
}

}  // namespace
}  // namespace cindral
