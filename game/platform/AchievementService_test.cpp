// The achievement service: sign-in with the platform banner off, reports made before the
// sign-in sent once it succeeds, and the slot options screen's Game Center entry.
#include "game/platform/AchievementService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/native/GameCenterPlatform.h"
#include "engine/native/Social.h"
#include "engine/testing/EngineTest.h"
#include "game/platform/SlotOptionsScreen.h"

namespace cindral {
namespace {

using engine::Social;

// Runs each test in a fresh scene with one service awake, so Instance has something to return.
class AchievementServiceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    service_ = engine::GameObject::Create("Services")->AddComponent<AchievementService>();
  }

  // Accepted reports only, in the order of the platform's list, each as id@percent with the
  // fraction cut off: 40.0 for ach.attic reads "ach.attic@40".
  std::vector<std::string> ReportedIds() const {
    std::vector<std::string> ids;
    for (const Social::ProgressReport& r : Social::Reports())
      if (r.accepted) ids.push_back(r.achievement_id + "@" + std::to_string(int(r.percent)));
    return ids;
  }

  AchievementService* service_ = nullptr;
};

TEST_F(AchievementServiceTest, AReportBeforeTheSignInArrivesAfterIt) {
  EXPECT_EQ(AchievementService::Instance(), service_);
  AchievementService::UnlockAchievement("ach.kitchen");
  AchievementService::ReportProgress("ach.attic", 40.0f);
  AchievementService::ReportProgress("ach.attic", 20.0f);  // the higher progress waits
  AchievementService::UnlockAchievement("");
  // Four calls leave two entries: ach.kitchen at 100 and ach.attic, whose 40 and 20 merge into
  // one. The empty identifier is refused with a warning.
  EXPECT_EQ(AchievementService::PendingReports(), 2);
  EXPECT_TRUE(ReportedIds().empty());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "without an identifier"));

  Social::ScriptSignIn(true, 2);
  service_->Authenticate();
  EXPECT_FALSE(engine::GameCenterPlatform::DefaultBannerShown());
  Step(4);
  ASSERT_TRUE(AchievementService::IsAuthenticated());
  // Order matters here: the queue is sent in the order in which each achievement was first
  // reported.
  EXPECT_EQ(ReportedIds(), (std::vector<std::string>{"ach.kitchen@100", "ach.attic@40"}));
  EXPECT_EQ(AchievementService::PendingReports(), 0);

  // Signed in: each report goes at once, a repeated one too; a second sign-in only switches the
  // banner again.
  AchievementService::UnlockAchievement("ach.kitchen");
  AchievementService::UnlockAchievement("ach.kitchen");
  // Two from the queue plus two sent directly. Merging applies only to waiting reports, so the
  // repeated unlock is counted again.
  EXPECT_EQ(ReportedIds().size(), 4u);
  int banner_switches = engine::GameCenterPlatform::BannerSwitches();
  service_->Authenticate();
  // Still the one request from before: Authenticate switches the banner, then returns early
  // because the player is signed in.
  EXPECT_EQ(Social::SignInRequests(), 1);
  EXPECT_EQ(engine::GameCenterPlatform::BannerSwitches(), banner_switches + 1);
}

// Covers the failure path: the queue must survive a refused sign-in, and a later successful one
// must deliver it exactly once.
TEST_F(AchievementServiceTest, AFailedSignInKeepsTheReportsForTheNextOne) {
  AchievementService::UnlockAchievement("ach.garden");
  Social::ScriptSignIn(false, 1);
  AchievementService::Authenticate();
  Step(3);
  EXPECT_EQ(AchievementService::PendingReports(), 1);
  AchievementService::ShowAchievements();
  // Signed out, the request for the achievements view is dropped and not remembered for later.
  EXPECT_EQ(Social::AchievementViewsShown(), 0);
  Social::ScriptSignIn(true, 1);
  AchievementService::Authenticate();
  Step(3);
  EXPECT_EQ(ReportedIds(), std::vector<std::string>{"ach.garden@100"});
}

TEST_F(AchievementServiceTest, TheGameCenterEntryShowsOnlyWhileSignedIn) {
  engine::GameObject* screen_object = engine::GameObject::Create("SlotOptions");
  auto* screen = screen_object->AddComponent<SlotOptionsScreen>();
  engine::GameObject* previous = engine::GameObject::Create("SlotList");
  engine::GameObject* entry = engine::GameObject::Create("GameCenter", screen->GetTransform());
  screen->SetHideOnShow(previous);
  screen->SetGameCenterEntry(entry);
  // Starts hidden, so the check after Show proves that Show itself activates the screen.
  screen_object->SetActive(false);

  screen->Show();
  EXPECT_TRUE(screen_object->ActiveSelf());
  EXPECT_FALSE(previous->ActiveSelf());
  EXPECT_FALSE(entry->ActiveSelf());
  screen->OnAchievementsButton();
  // Pressing the button while signed out must open nothing, even though the handler is called
  // directly past the hidden entry.
  EXPECT_EQ(Social::AchievementViewsShown(), 0);

  AchievementService::Authenticate();
  Step(3);
  // Shown a second time before the entry is checked, so the test makes no claim that a sign-in
  // alone reveals it on an open screen.
  screen->Show();
  EXPECT_TRUE(entry->ActiveSelf());
  screen->OnAchievementsButton();
  screen->OnAchievementsButtonAlt();
  // One view from each of the two button handlers.
  EXPECT_EQ(Social::AchievementViewsShown(), 2);
  // Without its optional objects the screen still shows.
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<SlotOptionsScreen>();
  bare->Show();
  EXPECT_TRUE(bare->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace cindral
