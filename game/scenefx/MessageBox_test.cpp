/*
 * Tests a message box's text, its delays, its dismiss callback and its hold on touch input. Each
 * test calls Show, steps past the delay and then uses TouchReachesGame, which sends a touch and
 * tells whether the game got it. That call is not a plain query: it can close the box and run the
 * callback.
 */
#include "game/scenefx/MessageBox.h"

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/puzzles/PuzzleTestSupport.h"

namespace cindral {
namespace {

// The MessageBox sits on the Hud and its animation on a child that starts inactive, so the
// component keeps running while the box is hidden.
class MessageBoxTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    engine::GameObject* hud = engine::GameObject::CreateIn(game_scene_, "Hud");
    box_ = hud->AddComponent<MessageBox>();
    engine::GameObject* object = engine::GameObject::Create("Box", hud->GetTransform());
    box_->SetBoxAnimation(object->AddComponent<engine::Animation>());
    engine::GameObject* label = engine::GameObject::Create("Label", object->GetTransform());
    // The plain text shares the label with LocalizeText, so tests can read the translated result
    // from it.
    text_ = label->AddComponent<engine::Text>();
    box_->SetText(label->AddComponent<LocalizeText>());
    object->SetActive(false);
    box_object_ = object;
    Step();
  }

  MessageBox* box_ = nullptr;
  engine::GameObject* box_object_ = nullptr;
  engine::Text* text_ = nullptr;
};

TEST_F(MessageBoxTest, TheMessageIsLocalisedWhenShownAndAgainOnALanguageChange) {
  testing::UseStringTable("fr", {{"HELLO", "Bonjour"}, {"TWO", "Deux"}});
  // English is put in use last, so the first message is expected in English.
  testing::UseStringTable("en", {{"HELLO", "Hello"}, {"TWO", "Two"}});
  box_->Show("HELLO", nullptr, 1, 0.0f, 0.0f);
  Step(7);
  ASSERT_TRUE(box_->IsShown());
  EXPECT_EQ(text_->GetText(), "Hello");
  // No step follows before the check: the visible text must change within this call.
  Localization::SetLanguage("fr");
  EXPECT_EQ(text_->GetText(), "Bonjour");
  // The next message replaces the key of the one before.
  EXPECT_TRUE(TouchReachesGame());
  box_->Show("TWO", nullptr, 1, 0.0f, 0.0f);
  Step(7);
  // Shows both that the key was replaced and that French is still the language.
  EXPECT_EQ(text_->GetText(), "Deux");
}

TEST_F(MessageBoxTest, TheBoxShowsAfterItsDelayAndTheFirstTouchAfterTheLockClosesIt) {
  int dismissed = 0;
  box_->Show(
      "HELLO", [&] { ++dismissed; }, 1, 0.0f, 0.5f);
  EXPECT_FALSE(box_object_->ActiveSelf());  // a delay of 0 is raised to 0.1 s
  // One step falls short of the 0.1 s delay; the six after it go past it.
  Step();
  EXPECT_FALSE(box_->IsShown());
  Step(6);
  EXPECT_TRUE(box_->IsShown());
  EXPECT_TRUE(box_object_->ActiveSelf());
  EXPECT_FALSE(TouchReachesGame());  // locked: dropped, and the box stays
  EXPECT_TRUE(box_->IsPending());
  // Carries the box past its 0.5 s lock.
  Step(30);
  EXPECT_TRUE(TouchReachesGame());  // closes it and goes on to the game
  EXPECT_FALSE(box_->IsPending());
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(input_manager_->HasInterceptor());
  EXPECT_TRUE(TouchReachesGame());
  // The second touch finds no box, so the callback must not run again.
  EXPECT_EQ(dismissed, 1);
}

TEST_F(MessageBoxTest, ACallbackThatShowsTheNextBoxRunsOnceAndKeepsTheClosingTouch) {
  int first = 0;
  int second = 0;
  box_->Show(
      "ONE",
      [&] {
        ++first;
        // Shows the next box while the first is still closing, so closing the first must not wipe
        // out the second's key, callback or interceptor.
        box_->Show(
            "TWO", [&] { ++second; }, 0, 0.0f, 0.5f);
      },
      0, 0.0f, 0.0f);
  Step(10);
  EXPECT_FALSE(TouchReachesGame());  // the next box has a dismiss delay: the touch stays with it
  EXPECT_EQ(first, 1);
  EXPECT_EQ(box_->MessageKey(), "TWO");
  EXPECT_TRUE(input_manager_->HasInterceptor());
  // Long enough for both the second box's show delay and its 0.5 s lock.
  Step(60);
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(MessageBoxTest, ABoxThatGoesAwayStopsSwallowingTouches) {
  struct Case {
    const char* what;
    void (*end)(MessageBox*);
  };
  // The destroyed case has to be last, because box_ points to nothing usable afterwards and each
  // pass begins by enabling it.
  const Case cases[] = {
      {"disabled", [](MessageBox* b) { b->SetEnabled(false); }},
      {"destroyed", [](MessageBox* b) { engine::DestroyImmediate(b); }},  // last
  };
  for (const Case& c : cases) {
    box_->SetEnabled(true);
    int dismissed = 0;
    box_->Show(
        "HELLO", [&] { ++dismissed; }, 0, 0.0f, 0.5f);
    // Checked without a step: the box takes touches from the call to Show, before it is visible.
    ASSERT_TRUE(input_manager_->HasInterceptor());
    c.end(box_);
    EXPECT_FALSE(input_manager_->HasInterceptor()) << c.what;
    EXPECT_TRUE(TouchReachesGame()) << c.what;
    // Going away is not a dismissal, so the callback stays uncalled.
    EXPECT_EQ(dismissed, 0) << c.what;
  }
}

}  // namespace
}  // namespace cindral
