// The area-complete screen: opened through the controller's relay, its texts, achievement and
// rating button, the input block it holds exactly once, sharing, and both ways out.
#include "game/mechanisms/scene/AreaCompleteScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/native/FacebookKit.h"
#include "engine/native/NativeApplication.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/native/TwitterKit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/platform/AchievementService.h"
#include "game/platform/native/AppStoreRating.h"
#include "game/platform/QMFacebook.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

// Supplies a scene with a controller and two areas: Garden has an achievement, texts and a sound,
// Kitchen has only its scene name. The screen itself is not built in SetUp, so a test can also run
// without one.
class AreaCompleteScreenTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    controller_ = CindralController::Instance();
    ASSERT_NE(controller_, nullptr);
    // Of the three keys a screen builds from the area name, only the garden's title has an entry
    // here, so the tests read the subtitle and body by key and not by text.
    testing::UseStringTable("en", {{"ach.garden.title", "Garden done"},
                                   {"ach.garden.text", "Every bloom"},
                                   {"ach.garden.tweet", "I finished the garden"},
                                   {"AREA_COMPLETE_TITLE_GARDEN", "The Garden"}});
    area_sound_ = MakeSound("GardenTheme");
    auto* areas =
        engine::GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
    SubLevelEntry garden;
    garden.scene_name = "Garden";
    garden.achievement = "ach.garden";
    garden.achievement_title_key = "ach.garden.title";
    garden.achievement_description_key = "ach.garden.text";
    garden.achievement_share_text_key = "ach.garden.tweet";
    garden.sound = area_sound_;
    SubLevelEntry kitchen;
    kitchen.scene_name = "Kitchen";
    areas->SubLevels() = {garden, kitchen};
    // The step counts in the tests lean on this length: 40 steps must outlast half a second and 20
    // must not.
    open_clip_.SetLength(0.5f);
    close_clip_.SetLength(0.5f);
    Step();
  }

  // Set up inactive, as a scene file sets fields before the wake.
  AreaCompleteScreen* MakeScreen() {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "AreaComplete");
    object->SetActive(false);
    // The panel is a child, not the screen's own object, so hiding it leaves the screen active and
    // able to open again.
    engine::GameObject* panel = engine::GameObject::Create("Panel", object->GetTransform());
    // The screen has no setter for the group, so it has to come upon it on the panel; the raycast
    // checks read this same group.
    group_ = panel->AddComponent<engine::CanvasGroup>();
    rate_ = engine::GameObject::Create("Rate", panel->GetTransform());
    LocalizeText* texts[3];
    const char* names[3] = {"Title", "Subtitle", "Body"};
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* text = engine::GameObject::Create(names[i], panel->GetTransform());
      text->AddComponent<engine::Text>();
      texts[i] = text->AddComponent<LocalizeText>();
    }
    title_ = texts[0];
    subtitle_ = texts[1];
    body_ = texts[2];
    auto* animation = object->AddComponent<engine::Animation>();
    auto* screen = object->AddComponent<AreaCompleteScreen>();
    // SetPanel takes a component, so the panel's transform is passed to stand for its object.
    screen->SetPanel(panel->GetTransform());
    screen->SetRateButton(rate_);
    screen->SetAnimation(animation);
    screen->SetClips(&open_clip_, &close_clip_);
    screen->SetTexts(title_, subtitle_, body_);
    // Activation wakes the screen with its fields in place, and the step gives it a frame before
    // the test goes on.
    object->SetActive(true);
    Step();
    return screen;
  }

  CindralController* controller_ = nullptr;
  AudioEventReference area_sound_;
  engine::AnimationClip open_clip_{"Open", 0.5f};
  engine::AnimationClip close_clip_{"Close", 0.5f};
  engine::CanvasGroup* group_ = nullptr;
  engine::GameObject* rate_ = nullptr;
  LocalizeText* title_ = nullptr;
  LocalizeText* subtitle_ = nullptr;
  LocalizeText* body_ = nullptr;
};

// Goes through the controller's static relay, which is given only the area's name and has to find
// the screen by itself.
TEST_F(AreaCompleteScreenTest, TheRelayOpensTheScreenWithTheAreasTextsAndAchievement) {
  AreaCompleteScreen* screen = MakeScreen();
  EXPECT_FALSE(screen->PanelObject()->ActiveSelf());  // hidden at wake
  std::string shown;
  controller_->AreaCompleteShown.Add(
      [&](engine::Object*, const SubLevelEventArgs& args) { shown = args.Name; });
  // A baseline, since the service's count is static and need not start at zero.
  int reports = AchievementService::PendingReports();

  CindralController::ShowAreaComplete("Garden");
  // No frame has passed since the relay was called, so the panel, the input block, the texts and
  // the achievement must all be in place by the time it returns.
  EXPECT_TRUE(screen->IsOpen());
  EXPECT_EQ(shown, "Garden");
  EXPECT_TRUE(screen->PanelObject()->ActiveSelf());
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  // The area name is upper-cased and joined to the fixed parts: "Garden" gives
  // AREA_COMPLETE_TITLE_ + GARDEN here, and AREA_COMPLETE_ + GARDEN + _BODY for the body.
  EXPECT_EQ(title_->Key(), "AREA_COMPLETE_TITLE_GARDEN");
  EXPECT_EQ(title_->Text(), "The Garden");
  EXPECT_EQ(subtitle_->Key(), "AREA_COMPLETE_GARDEN");
  EXPECT_EQ(body_->Key(), "AREA_COMPLETE_GARDEN_BODY");
  EXPECT_EQ(AchievementService::PendingReports(), reports + 1);
  ASSERT_TRUE(screen->Achievement().has_value());
  EXPECT_EQ(screen->Achievement()->identifier, "ach.garden");

  Step(40);
  EXPECT_TRUE(group_->BlocksRaycasts());
}

TEST_F(AreaCompleteScreenTest, WithoutAScreenTheRelayLogsAndNothingIsBlocked) {
  // MakeScreen is not called, so there is no panel to close again; a block taken here would have
  // nothing to release it.
  CindralController::ShowAreaComplete("Garden");
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "No area-complete screen"));
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

TEST_F(AreaCompleteScreenTest, OpeningTwiceRestartsAndTheCloseReleasesTheOneBlock) {
  AreaCompleteScreen* screen = MakeScreen();
  screen->Open("Garden");
  // Ten steps leave the first opening clip part-way, so the second Open has to replace a running
  // animation.
  Step(10);
  screen->Open("Kitchen");
  // Still 1 and not 2, or the single close further down would leave the input blocked.
  EXPECT_EQ(controller_->InputBlockCount(), 1);
  EXPECT_EQ(screen->AreaName(), "Kitchen");
  EXPECT_EQ(title_->Key(), "AREA_COMPLETE_TITLE_KITCHEN");
  EXPECT_FALSE(screen->Achievement().has_value());  // the kitchen names no achievement
  Step(40);
  EXPECT_TRUE(group_->BlocksRaycasts());

  std::string closed;
  controller_->AreaCompleteClosed.Add(
      [&](engine::Object*, const SubLevelEventArgs& args) { closed = args.Name; });
  screen->Continue();
  // Touches are cut off in the call itself, so the panel's buttons cannot be pressed again while
  // it closes.
  EXPECT_FALSE(group_->BlocksRaycasts());
  EXPECT_TRUE(screen->IsOpen());  // while the close clip plays
  ASSERT_TRUE(StepUntil([&] { return !screen->IsOpen(); }, 60));
  EXPECT_EQ(closed, "Kitchen");
  EXPECT_FALSE(screen->PanelObject()->ActiveSelf());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_FALSE(controller_->IsInputBlocked());
  // A second release would take the count below zero or drop a block held by something else.
  screen->Continue();  // nothing left to close
  Step(40);
  EXPECT_EQ(controller_->InputBlockCount(), 0);

  // From the second opening on, touches reach the panel only after its opening animation.
  screen->Open("Garden");
  // With a clip of 0.5 s, 20 steps falling short and 40 being enough means a frame of roughly
  // 0.0125 to 0.025 s.
  Step(20);
  EXPECT_FALSE(group_->BlocksRaycasts());
  Step(20);
  EXPECT_TRUE(group_->BlocksRaycasts());
  EXPECT_EQ(controller_->InputBlockCount(), 1);
}

TEST_F(AreaCompleteScreenTest, ContinuingPlaysTheAreasSoundOnlyWhenItHasOne) {
  struct Case {
    const char* area;
    int plays;
  };
  for (Case c : {Case{"Garden", 1}, Case{"Kitchen", 0}}) {
    SCOPED_TRACE(c.area);
    AreaCompleteScreen* screen = MakeScreen();
    // Both cases measure the garden's sound and the first one plays it, so each counts from its
    // own baseline.
    int before = Plays(area_sound_);
    screen->Open(c.area);
    Step(40);
    screen->Continue();
    // Checked before any step, so the sound has to start with the call to Continue and not after
    // the close clip.
    EXPECT_EQ(Plays(area_sound_) - before, c.plays);
    StepUntil([&] { return !screen->IsOpen(); }, 60);
    // The next pass builds its own screen, and Instance() can name only one, so this one goes
    // first.
    engine::DestroyImmediate(screen->GetGameObject());
  }
}

TEST_F(AreaCompleteScreenTest, SharesCarryTheLocalisedTextsAndTheLink) {
  // Both kits get an app identity, and Twitter also a session and a scripted outcome, before any
  // share is tried.
  engine::NativeConfiguration::Set(engine::FacebookKit::kAppIdKey, "fb-1");
  engine::NativeConfiguration::Set(engine::TwitterKit::kConsumerKeyKey, "key");
  engine::NativeConfiguration::Set(engine::TwitterKit::kConsumerSecretKey, "secret");
  engine::TwitterKit::SetActiveSession(engine::TwitterKit::Session{"ann", "7"});
  engine::TwitterKit::ScriptCompose(engine::TwitterKit::Outcome::kSent, 1);
  AreaCompleteScreen* screen = MakeScreen();
  screen->Open("Garden");
  Step(40);
  screen->ShareOnFacebook();
  screen->ShareOnTwitter();
  // A share may take some frames to arrive, so each is awaited for up to ten.
  ASSERT_TRUE(StepUntil([] { return !engine::FacebookKit::Shares().empty(); }, 10));
  const engine::FacebookKit::ShareRequest& shared = engine::FacebookKit::Shares()[0];
  EXPECT_EQ(shared.content_url, AreaCompleteScreen::ShareLink());
  EXPECT_EQ(shared.title, "Garden done");
  EXPECT_EQ(shared.description, "Every bloom");
  ASSERT_TRUE(StepUntil([] { return !engine::TwitterKit::Composed().empty(); }, 10));
  EXPECT_EQ(engine::TwitterKit::Composed().back().text,
            std::string("I finished the garden") + AreaCompleteScreen::kShareTextSuffix + " " +
                AreaCompleteScreen::ShareLink());

  // An area without an achievement shares nothing.
  size_t tweets = engine::TwitterKit::Composed().size();
  // Opened over the garden, which was never closed: the garden's achievement must be dropped, or
  // these shares would send it again.
  screen->Open("Kitchen");
  screen->ShareOnTwitter();
  screen->ShareOnFacebook();
  // The same ten frames the real shares were allowed, so a late one would still be caught by the
  // counts.
  Step(10);
  EXPECT_EQ(engine::TwitterKit::Composed().size(), tweets);
  EXPECT_EQ(engine::FacebookKit::Shares().size(), 1u);
}

TEST_F(AreaCompleteScreenTest, TheRateButtonShowsOnlyWhileARatingIsDue) {
  engine::NativeConfiguration::Set(AppStoreRating::kAppIdKey, "77");
  AreaCompleteScreen* screen = MakeScreen();
  struct Case {
    const char* platform;
    bool rate_first;
    bool shown;
  };
  // The rated case comes last because a rating outlasts the opening it was given in; placed
  // earlier, it would hide the button in the first iPhone case too.
  for (Case c : {Case{"IPhonePlayer", false, true}, Case{"LinuxPlayer", false, false},
                 Case{"IPhonePlayer", true, false}}) {
    SCOPED_TRACE(std::string(c.platform) + (c.rate_first ? " rated" : ""));
    GetWorld().MutableSettings().platform = c.platform;
    if (c.rate_first) {
      engine::NativeApplication::ScriptOpenURLResult(true);
      screen->Rate();
    }
    // The screen stays open between cases, so each Open has to decide afresh whether the button
    // shows.
    screen->Open("Garden");
    EXPECT_EQ(rate_->ActiveSelf(), c.shown);
  }
}

TEST_F(AreaCompleteScreenTest, ReturningToTheFrontEndClosesAtOnce) {
  AreaCompleteScreen* screen = MakeScreen();
  screen->Open("Garden");
  Step(40);
  screen->ReturnToFrontEnd();
  // No step comes before these checks: unlike Continue, this way out does not wait for the close
  // clip.
  EXPECT_FALSE(screen->IsOpen());
  EXPECT_FALSE(group_->BlocksRaycasts());
  EXPECT_FALSE(screen->PanelObject()->ActiveSelf());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
}

TEST_F(AreaCompleteScreenTest, AScreenDestroyedWhileOpenLetsTheInputGo) {
  AreaCompleteScreen* screen = MakeScreen();
  screen->Open("Garden");
  ASSERT_EQ(controller_->InputBlockCount(), 1);
  // The block is counted in the controller, which outlives the screen, so destroying an open
  // screen has to give it back or the input would stay blocked.
  engine::DestroyImmediate(screen->GetGameObject());
  EXPECT_EQ(controller_->InputBlockCount(), 0);
  EXPECT_EQ(AreaCompleteScreen::Instance(), nullptr);
}

}  // namespace
}  // namespace cindral
