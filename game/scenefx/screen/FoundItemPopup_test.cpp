/*
 * Drives the popup with stepped time and simulated touches, and checks who gets a touch at each
 * stage. TouchReachesGame sends one and tells whether it got past the interceptor, so a call to it
 * can also be the touch that dismisses the prompt. The cases cover the minimum time, the outro,
 * hiding and destroying, and another owner taking the interceptor in between.
 */
#include "game/scenefx/screen/FoundItemPopup.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/frontend/LocalizeText.h"
#include "game/playeraids/InventoryItemData.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

class FoundItemPopupTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Popup");
    animation_ = object->AddComponent<engine::Animation>();
    outro_ = std::make_unique<engine::AnimationClip>("Outro", 0.5f);
    animation_->AddClip(outro_.get(), "Outro");
    popup_ = object->AddComponent<FoundItemPopup>();
    popup_->SetPanelAnimation(animation_);
    // Intro is named but not added to the animation; just the outro, 0.5 s long, has a clip.
    popup_->SetClips("Intro", "Outro");
    popup_->SetIcon(engine::GameObject::Create("Icon", object->GetTransform())
                        ->AddComponent<engine::RawImage>());
    engine::GameObject* title = engine::GameObject::Create("Title", object->GetTransform());
    title_ = title->AddComponent<engine::Text>();
    popup_->SetTitle(title->AddComponent<LocalizeText>());
    // Starts inactive, so a test can see that Play turns the title on.
    title->SetActive(false);
    icon_ = std::make_unique<engine::Texture2D>(8, 8);
    item_.SetName("Key");
    item_.SetTextKey("KEY_NAME");
    item_.SetIconTexture(icon_.get());
    Step();
  }

  engine::Animation* animation_ = nullptr;
  std::unique_ptr<engine::AnimationClip> outro_;
  std::unique_ptr<engine::Texture2D> icon_;
  InventoryItemData item_;
  FoundItemPopup* popup_ = nullptr;
  engine::Text* title_ = nullptr;
};

TEST_F(FoundItemPopupTest, TheTitleIsLocalisedAndFollowsALanguageChange) {
  testing::UseStringTable("fr", {{"KEY_NAME", "Clef"}});
  testing::UseStringTable("en", {{"KEY_NAME", "Key"}});
  popup_->Play(&item_, nullptr);
  EXPECT_TRUE(title_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(title_->GetText(), "Key");
  // No second Play: the title has to change through LocalizeText alone.
  Localization::SetLanguage("fr");
  EXPECT_EQ(title_->GetText(), "Clef");
}

TEST_F(FoundItemPopupTest, TouchesWaitForTheMinimumTimeThenDismissOnce) {
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  int dismissed = 0;
  popup_->Play(&item_, [&] { ++dismissed; });
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(popup_->TitleKey(), "KEY_NAME");
  EXPECT_EQ(popup_->Icon()->Texture(), icon_.get());  // no item object: the definition's icon
  Step(16);                                           // about 0.3 s
  // Swallowed before the 0.6 s are over: the game gets nothing and the prompt stays open.
  EXPECT_FALSE(TouchReachesGame());
  EXPECT_EQ(dismissed, 0);
  EXPECT_FALSE(popup_->IsClosing());
  Step(30);
  EXPECT_FALSE(TouchReachesGame());  // the dismissing touch never reaches the game either
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(popup_->IsClosing());  // the callback ran before the outro ended
  // The claim ends with the dismissal, not with the outro, so a later touch need not wait for the
  // panel to hide.
  EXPECT_FALSE(input_manager_->HasInterceptor());
  // Long enough for the 0.5 s outro; Update then hides the panel.
  Step(40);
  EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(dismissed, 1);
}

TEST_F(FoundItemPopupTest, TheDelayRunsOnScaledTime) {
  popup_->Play(&item_, nullptr);
  engine::Time::SetTimeScale(0.0f);
  // Sixty steps with no scaled time leave all 0.6 s on the delay, so the touch below is swallowed
  // without dismissing.
  Step(60);
  EXPECT_FLOAT_EQ(popup_->TouchDelay(), 0.6f);
  EXPECT_FALSE(TouchReachesGame());
  EXPECT_FALSE(popup_->IsClosing());
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(FoundItemPopupTest, APopupHiddenOrDestroyedBeforeItsDismissalReleasesTheTouches) {
  popup_->Play(&item_, nullptr);
  popup_->GetGameObject()->SetActive(false);
  EXPECT_FALSE(input_manager_->HasInterceptor());
  EXPECT_TRUE(TouchReachesGame());
  // Still marked as waiting but hidden, so this starts over and claims the touches again for the
  // destroy case.
  popup_->Play(&item_, nullptr);
  engine::DestroyImmediate(popup_->GetGameObject());
  EXPECT_FALSE(input_manager_->HasInterceptor());
  EXPECT_TRUE(TouchReachesGame());
}

TEST_F(FoundItemPopupTest, APopupTakesTheTouchesBackWhenAnotherOwnerLetsGo) {
  int dismissed = 0;
  popup_->Play(&item_, [&] { ++dismissed; });
  Step(40);
  int other = 0;
  // Replaces the popup's interceptor from outside, after the minimum time has passed; the popup
  // keeps waiting without the touches.
  input_manager_->SetTouchInterceptor([&other](const engine::Vector2&) {
    ++other;
    return false;
  });
  EXPECT_FALSE(TouchReachesGame());
  EXPECT_EQ(other, 1);
  EXPECT_TRUE(popup_->IsWaiting());
  input_manager_->ClearTouchInterceptor();
  // One Update finds no interceptor installed and claims the touches again; the delay is not
  // restarted, so the next touch dismisses.
  Step();
  EXPECT_TRUE(input_manager_->HasInterceptor());
  EXPECT_FALSE(TouchReachesGame());  // the popup's dismissal, which keeps the touch
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(other, 1);
  EXPECT_FALSE(input_manager_->HasInterceptor());
}

TEST_F(FoundItemPopupTest, APopupThatGoesAwayLeavesALaterInterceptorInPlace) {
  struct Case {
    const char* what;
    void (*end)(FoundItemPopup*);
  };
  // Destroying comes last, since popup_ must not be used after it.
  const Case cases[] = {
      {"hidden", [](FoundItemPopup* p) { p->GetGameObject()->SetActive(false); }},
      {"disabled", [](FoundItemPopup* p) { p->SetEnabled(false); }},
      {"destroyed", [](FoundItemPopup* p) { engine::DestroyImmediate(p->GetGameObject()); }},
  };
  for (const Case& c : cases) {
    // Undoes the "disabled" case for the pass after it.
    popup_->SetEnabled(true);
    popup_->Play(&item_, nullptr);
    int other = 0;
    input_manager_->SetTouchInterceptor([&other](const engine::Vector2&) {
      ++other;
      return false;
    });
    c.end(popup_);
    // Release must end the popup's own claim alone: the other owner's interceptor is still there
    // and gets the touch.
    EXPECT_TRUE(input_manager_->HasInterceptor()) << c.what;
    EXPECT_FALSE(TouchReachesGame()) << c.what;
    EXPECT_EQ(other, 1) << c.what;
    input_manager_->ClearTouchInterceptor();
  }
}

TEST_F(FoundItemPopupTest, APopupHiddenWhileWaitingStartsOverOnItsNextPlay) {
  int first = 0;
  int second = 0;
  popup_->Play(&item_, [&] { ++first; });
  popup_->GetGameObject()->SetActive(false);
  EXPECT_TRUE(TouchReachesGame());
  popup_->Play(&item_, [&] { ++second; });
  EXPECT_TRUE(popup_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(input_manager_->HasInterceptor());
  EXPECT_FLOAT_EQ(popup_->TouchDelay(), 0.6f);
  Step(40);
  EXPECT_FALSE(TouchReachesGame());
  EXPECT_EQ(second, 1);
  // The first prompt was hidden, not dismissed; its callback was replaced by the second Play.
  EXPECT_EQ(first, 0);
  Step(40);
  EXPECT_TRUE(TouchReachesGame());
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0);
}

TEST_F(FoundItemPopupTest, TheDismissSoundPlaysOnceWhenSetAndTheRestWorksWithoutIt) {
  engine::AudioClip chime("Chime", 10.0f);
  for (bool with_sound : {false, true}) {
    SCOPED_TRACE(with_sound);
    popup_->SetDismissSound(with_sound ? &chime : nullptr);
    int dismissed = 0;
    popup_->Play(&item_, [&] { ++dismissed; });
    Step(40);
    EXPECT_FALSE(TouchReachesGame());
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(ClipPlays(chime), with_sound ? 1 : 0);
    // Lets the outro end and the panel hide, so the second pass begins with a hidden popup.
    Step(40);
    EXPECT_FALSE(popup_->GetGameObject()->ActiveSelf());
  }
}

}  // namespace
}  // namespace cindral
