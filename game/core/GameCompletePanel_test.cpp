// The end panel: its clip-driven pages, the play time, sharing and the way back.
#include "game/core/GameCompletePanel.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/native/FacebookKit.h"
#include "engine/native/NativeConfiguration.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/CanvasText.h"
#include "game/core/CindralController.h"
#include "game/frontend/LocalizationTestSupport.h"
#include "game/platform/QMFacebook.h"
#include "game/playeraids/HudRoot.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

// Covers the ordinary times, a total beyond one day, and the negative and NaN inputs that must
// read as zero.
TEST(GameCompletePlayTime, ShowsTheWholeHoursOfTheTotalAndTheMinutes) {
  struct Case {
    double seconds;
    const char* shown;
  };
  const Case cases[] = {
      {0.0, "0h 00m"},
      {2 * 3600 + 5 * 60, "2h 05m"},
      {25 * 3600 + 5 * 60 + 59, "25h 05m"},  // not the hour of the day
      {99.0 * 3600 + 59 * 60, "99h 59m"},
      {-5.0, "0h 00m"},
      {std::numeric_limits<double>::quiet_NaN(), "0h 00m"},
  };
  for (const Case& c : cases) EXPECT_EQ(GameCompletePanel::FormatPlayTime(c.seconds), c.shown);
}

// Provides a current save slot, a game scene and an English string table, then lets a test build
// the panel by hand with short clips.
class GameCompletePanelTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    StartSlots();
    MakeCurrentSlot("Ada");
    MakeSaveScene("Game", /*game_scene=*/true);
    testing::UseStringTable(
        "en", {{"end.title", "I finished"}, {"end.text", "A puzzle box"}, {"end.tweet", "Done!"}});
    // One second a clip is about 60 steps at the rate the page test assumes; its waiting times are
    // chosen around that length.
    for (auto* clip : {&show_, &page_out_, &page_in_}) clip->SetLength(1.0f);
    texts_.share_title_key = "end.title";
    texts_.share_description_key = "end.text";
    texts_.tweet_key = "end.tweet";
  }

  // The canvas group and the animation are added to the panel's own object, because Start looks
  // for them there. Clips, texts and inset references are set before the caller's first Step, so
  // they are in place when Start uses them.
  GameCompletePanel* MakePanel() {
    engine::GameObject* object = engine::GameObject::Create("LevelComplete");
    group_ = object->AddComponent<engine::CanvasGroup>();
    auto* animation = object->AddComponent<engine::Animation>();
    animation->AddClip(&show_, "Show");
    animation->AddClip(&page_out_, "PageOut");
    animation->AddClip(&page_in_, "PageIn");
    time_text_ = engine::GameObject::Create("Time", object->GetTransform())
                     ->AddComponent<engine::CanvasText>();
    inset_ = engine::GameObject::Create("Inset", object->GetTransform());
    inset_object_ = engine::GameObject::Create("InsetOnly", object->GetTransform());
    // Starts inactive so that a test can tell whether the panel switched it on.
    inset_object_->SetActive(false);
    auto* panel = object->AddComponent<GameCompletePanel>();
    panel->SetClips("Show", "PageOut", "PageIn");
    panel->SetPlayTimeText(time_text_);
    panel->SetShareTexts(&texts_);
    panel->SetInset(inset_->GetTransform(), inset_object_);
    return panel;
  }

  // The animation and the panel are given pointers to the clips and texts, so these live in the
  // fixture and not in MakePanel.
  engine::AnimationClip show_, page_out_, page_in_;
  GameCompleteShareTexts texts_;
  engine::CanvasGroup* group_ = nullptr;
  engine::CanvasText* time_text_ = nullptr;
  engine::GameObject* inset_ = nullptr;
  engine::GameObject* inset_object_ = nullptr;
};

// Walks through the states in order and checks after each wait that input is open only in the two
// ready states.
TEST_F(GameCompletePanelTest, ClipsGateInputAndThePagesFollowOneAnother) {
  slots_->AddPlayTime(25 * 3600 + 5 * 60);
  GameCompletePanel* panel = MakePanel();
  Step();
  EXPECT_EQ(time_text_->GetText(), "25h 05m");
  // With no inset preference set, the extra object must stay hidden.
  EXPECT_FALSE(inset_object_->ActiveSelf());
  struct Case {
    float seconds;
    int state;
    bool input;
  };
  // Converts seconds to steps at 60 a second. The waits add up: a case starts where the previous
  // one stopped.
  auto run = [&](const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      Step(static_cast<int>(c.seconds * 60.0f));
      EXPECT_EQ(panel->State(), c.state) << "after " << c.seconds;
      EXPECT_EQ(group_->BlocksRaycasts(), c.input) << "in state " << panel->State();
    }
  };
  // After 30 steps the one-second show clip is still running; 36 more make 66, which is past its
  // end.
  run({{0.5f, GameCompletePanel::kShowing, false},
       {0.6f, GameCompletePanel::kFirstPageReady, true}});
  panel->Next();
  // Zero steps shows the state Next sets by itself, before an Update. After 36 steps the page-out
  // clip still runs, after 66 the page-in clip has begun, and a further 66 outlast that one too.
  run({{0.0f, GameCompletePanel::kPageChangingOut, false},
       {0.6f, GameCompletePanel::kPageChangingOut, false},
       {0.5f, GameCompletePanel::kPageChangingIn, false},
       {1.1f, GameCompletePanel::kSecondPageReady, true}});
  // Without a controller Continue would log an error, and the error count below would fail for the
  // wrong reason.
  ASSERT_NE(CindralController::Instance(), nullptr);  // the game scene's
  // Cleared so that the count covers only what Continue logs.
  Logged().Clear();
  panel->Continue();
  EXPECT_FALSE(group_->BlocksRaycasts());
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(GameCompletePanelTest, TheInsetLayoutNarrowsThePanelAndShowsItsExtra) {
  // Must be set before the panel's first step, since Start reads the preference once.
  engine::PlayerPrefs::SetInt(HudRoot::kInsetLayoutPreference, 1);
  MakePanel();
  Step();
  EXPECT_EQ(inset_->GetTransform()->LocalScale(), engine::Vector3(0.9f, 1.0f, 1.0f));
  EXPECT_TRUE(inset_object_->ActiveSelf());
}

TEST_F(GameCompletePanelTest, SharingOnFacebookSendsTheStoreLinkAndKeepsAPauseInPlace) {
  engine::NativeConfiguration::Set(engine::FacebookKit::kAppIdKey, "fb-1");
  GameCompletePanel* panel = MakePanel();
  Step();
  // A time scale of zero stands for a paused game. The share has to go through while scaled time
  // is stopped, and the last check makes sure it leaves the zero in place.
  engine::Time::SetTimeScale(0.0f);
  panel->ShareOnFacebook();
  // The share is completed over later steps, so the test waits first for the request to arrive and
  // then for the pending link to clear before it looks at the time scale.
  ASSERT_TRUE(StepUntil([] { return !engine::FacebookKit::Shares().empty(); }, 5));
  ASSERT_TRUE(StepUntil([] { return QMFacebook::PendingLink().empty(); }, 10));
  const engine::FacebookKit::ShareRequest& shared = engine::FacebookKit::Shares()[0];
  EXPECT_EQ(shared.content_url, GameCompletePanel::kStoreLink);
  // The request carries the looked-up texts from the string table, not their keys.
  EXPECT_EQ(shared.title, "I finished");
  EXPECT_EQ(shared.description, "A puzzle box");
  EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
}

}  // namespace
}  // namespace cindral
