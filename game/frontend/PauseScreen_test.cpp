/*
 * Drives a hand-built pause menu through its back key, secret taps, developer save loading and
 * quitting, and compares the current panel with the pause state and time scale. The fixture builds
 * the object tree anew for each test: a root with the screen, a home panel under it and four more
 * panels under home. Pausing and resuming take effect at once while panels change by cross-fades,
 * so the tests call Settle() before they read the panel a fade leads to.
 */
#include "game/frontend/PauseScreen.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/OptionsScreen.h"
#include "game/frontend/PauseHomePanel.h"
#include "game/frontend/PauseManager.h"

namespace cindral {
namespace {

using engine::Time;

class PauseScreenTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    PauseScreen::SetDeveloperToolsEnabled(false);
    // The root stays inactive while it is put together, so the screen already has its panels when
    // SetActive(true) brings it to life.
    auto* root = engine::GameObject::Create("PauseMenu");
    root->SetActive(false);
    auto* home = Panel<PauseHomePanel>("Home", root);
    auto* main = Panel<PauseHomePanel>("Main", home->GetGameObject());
    options_ = Panel<OptionsScreen>("Options", home->GetGameObject());
    auto* extra = Panel<PauseHomePanel>("Extra", home->GetGameObject());
    developer_ = Panel<PauseHomePanel>("Developer", home->GetGameObject());
    root->AddComponent<engine::CanvasGroup>();
    screen_ = root->AddComponent<PauseScreen>();
    screen_->SetPanels(home, main, options_, extra, developer_, nullptr);
    root->SetActive(true);
  }
  void TearDown() override {
    // The switch is static and outlives the screen; left on, it would carry over into tests of
    // other fixtures.
    PauseScreen::SetDeveloperToolsEnabled(false);
    EngineTest::TearDown();
  }

  template <class T>
  static T* Panel(const char* name, engine::GameObject* parent) {
    auto* object = engine::GameObject::Create(name, parent->GetTransform());
    object->AddComponent<engine::CanvasGroup>();
    return object->AddComponent<T>();
  }

  void Back() {
    Touches().PressKey(27);
    Step();
  }
  // Real time enough for any cross-fade to end (time itself may be stopped).
  void Settle() { Step(40, 0.05f); }

  PauseScreen* screen_ = nullptr;
  OptionsScreen* options_ = nullptr;
  PauseHomePanel* developer_ = nullptr;
};

TEST_F(PauseScreenTest, TheBackKeyOpensResumesAndLeavesEachPanel) {
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kNone);
  Back();  // closed: opens, time stops at once
  EXPECT_EQ(Time::TimeScale(), 0.0f);
  EXPECT_TRUE(PauseManager::Instance()->IsPaused());
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kHome);
  Back();  // the root panel fading in: nothing
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kHome);
  Settle();
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kMain);
  struct Case {
    int from;
    int after_back;
  };
  for (Case c : {Case{PauseScreen::kOptions, PauseScreen::kMain},
                 Case{PauseScreen::kExtra, PauseScreen::kMain},
                 Case{PauseScreen::kDeveloper, PauseScreen::kMain}}) {
    // Each round starts on main, where the round before ended, and the fade must end before Back()
    // because a key press during a fade-in can be ignored, as the home panel showed above.
    screen_->SetPanel(c.from, true);
    Settle();
    ASSERT_EQ(screen_->CurrentPanel(), c.from);
    Back();
    Settle();
    EXPECT_EQ(screen_->CurrentPanel(), c.after_back) << c.from;
    EXPECT_EQ(Time::TimeScale(), 0.0f);
  }
  Back();  // main: resumes at once and fades the menu out
  EXPECT_FALSE(PauseManager::Instance()->IsPaused());
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  Settle();
  // The pause ended with the key press, but the panel reads kNone once the fade-out is over.
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kNone);
  EXPECT_EQ(screen_->FadePhase(), 0);
}

TEST_F(PauseScreenTest, FiveTapsOpenTheDeveloperPanelOnlyInADeveloperConfiguration) {
  screen_->Show();
  Settle();
  for (int i = 0; i < 5; ++i) screen_->OnSecretTap();
  Settle();
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kMain);  // shipped: nothing
  PauseScreen::SetDeveloperToolsEnabled(true);
  // Four taps, a panel change, then one tap: five in all, but the count after the change is 1, so
  // main stays.
  for (int i = 0; i < 4; ++i) screen_->OnSecretTap();
  screen_->SetPanel(PauseScreen::kMain, false);  // a panel change starts the count again
  screen_->OnSecretTap();
  Settle();
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kMain);
  // Five in a row are enough, whether or not the lone tap before them still counts.
  for (int i = 0; i < 5; ++i) screen_->OnSecretTap();
  Settle();
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kDeveloper);
  EXPECT_TRUE(developer_->GetGameObject()->ActiveSelf());
}

TEST_F(PauseScreenTest, DeveloperSaveNamesWithPathsOrWildcardsAreRefused) {
  PauseScreen::SetDeveloperToolsEnabled(true);
  screen_->Show();
  for (const char* name : {"../slot", "a/b", "a\\b", "*", "slot?"}) {
    // Cleared for each name, so one refusal cannot pass for the next.
    Logged().Clear();
    screen_->LoadDeveloperSave(name);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "refused")) << name;
  }
  EXPECT_TRUE(PauseManager::Instance()->IsPaused());  // the menu stays open, paused
  PauseScreen::SetDeveloperToolsEnabled(false);
  Logged().Clear();
  // A plain name, so the warning comes from the switch and not from the name check.
  screen_->LoadDeveloperSave("slot");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "off in this configuration"));
}

TEST_F(PauseScreenTest, QuittingResumesTimeAndAScreenFadeKeepsTheMenuShut) {
  screen_->Show();
  Settle();
  screen_->QuitToMenu();
  EXPECT_EQ(Time::TimeScale(), 1.0f);
  EXPECT_FALSE(PauseManager::Instance()->IsPaused());
  FadeManager* fade = FadeManager::EnsureInstance();
  // The menu is closed and faded out first, so kNone after the later Show() means that the enabled
  // fade kept it shut.
  screen_->Close();
  Settle();
  fade->SetEnabled(true);
  screen_->Show();
  EXPECT_EQ(screen_->CurrentPanel(), PauseScreen::kNone);
  EXPECT_FALSE(PauseManager::Instance()->IsPaused());
}

}  // namespace
}  // namespace cindral
