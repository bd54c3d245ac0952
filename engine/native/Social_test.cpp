#include "engine/native/Social.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/native/GameCenterPlatform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class SocialTest : public testing::EngineTest {};

TEST_F(SocialTest, SignInAnswersAfterTheScriptedFrames) {
  struct Case {
    bool accepted;
    int frames;
  };
  // A delay of 3 gives three silent frames and an answer in the fourth; a delay of 0 skips the
  // loop and answers in the first.
  for (const Case c : {Case{true, 3}, Case{false, 2}, Case{true, 0}}) {
    // Clears the sign-in left by the case before, which would otherwise fail the check inside the
    // loop.
    Social::SignOut();
    Social::ScriptSignIn(c.accepted, c.frames);
    std::vector<bool> answers;
    Social::Authenticate([&](bool ok) { answers.push_back(ok); });
    for (int frame = 0; frame < c.frames; ++frame) {
      Step();
      EXPECT_TRUE(answers.empty()) << "frame " << frame;
      EXPECT_FALSE(Social::LocalUserAuthenticated());
    }
    Step();
    EXPECT_EQ(answers, std::vector<bool>{c.accepted});
    EXPECT_EQ(Social::LocalUserAuthenticated(), c.accepted);
  }
  EXPECT_EQ(Social::SignInRequests(), 3);
}

TEST_F(SocialTest, ReportsAreRefusedUntilSignedIn) {
  std::vector<bool> answers;
  auto answer = [&](bool ok) { answers.push_back(ok); };
  // Made before any sign-in, so it is recorded as refused and its callback gets false.
  Social::ReportProgress("area.attic", 100.0, answer);
  Social::ShowAchievementsUI();
  // An empty callback is allowed. The default delay of 1 needs two steps.
  Social::Authenticate(nullptr);
  Step(2);
  Social::ReportProgress("area.attic", 100.0, answer);
  Social::ReportProgress("area.attic", 100.0, nullptr);  // twice is passed on twice
  Social::ShowAchievementsUI();
  Step();
  // Three reports give two answers, because the last one has no callback.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
  ASSERT_EQ(Social::Reports().size(), 3u);
  EXPECT_FALSE(Social::Reports()[0].accepted);
  EXPECT_TRUE(Social::Reports()[2].accepted);
  EXPECT_EQ(Social::Reports()[1].achievement_id, "area.attic");
  EXPECT_EQ(Social::Reports()[1].percent, 100.0);
  EXPECT_EQ(Social::AchievementViewsShown(), 2);
}

TEST_F(SocialTest, TheBannerSwitchIsRecorded) {
  EXPECT_TRUE(GameCenterPlatform::DefaultBannerShown());
  GameCenterPlatform::ShowDefaultAchievementCompletionBanner(false);
  GameCenterPlatform::ShowDefaultAchievementCompletionBanner(false);
  EXPECT_FALSE(GameCenterPlatform::DefaultBannerShown());
  // Calls are counted, not changes: the second call also passes false.
  EXPECT_EQ(GameCenterPlatform::BannerSwitches(), 2);
}

TEST_F(SocialTest, AnOwnerDestroyedBeforeTheAnswerIsNotReached) {
  // Callers hold Refs in their callbacks; the stand-in only keeps the callback.
  MakeScene();
  GameObject* owner = GameObject::Create("Owner");
  // Taken while the object is alive; it tests false once the object is destroyed, so the callback
  // runs without counting.
  Ref<GameObject> ref(owner);
  int reached = 0;
  Social::Authenticate([ref, &reached](bool) {
    if (ref) ++reached;
  });
  DestroyImmediate(owner);
  Step(2);
  EXPECT_EQ(reached, 0);
  // The sign-in itself completes without its owner.
  EXPECT_TRUE(Social::LocalUserAuthenticated());
}

}  // namespace
}  // namespace engine
