// Link sharing through the Facebook kit stand-in: the kit started on first use, activation
// reported before each share, the time scale held while the kit hides the game.
#include "game/platform/QMFacebook.h"

#include <gtest/gtest.h>

#include "engine/native/NativeConfiguration.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

using engine::FacebookKit;
using engine::LogLevel;

constexpr const char* kLink = "https://store.example/app/cindral";

// Gives the kit an app id before each test, so that the tests differ only in the links they share
// and the outcomes they script.
class QMFacebookTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::NativeConfiguration::Set(FacebookKit::kAppIdKey, "fb-123");
  }
};

TEST_F(QMFacebookTest, TheFirstShareStartsTheKitThenSharesTheStoredLink) {
  QMFacebook::ShareLink(kLink, "Title", "Description");
  // The start is only requested at this point. The link has to wait in the World's state, because
  // the share is made from the kit's callback some steps later.
  EXPECT_EQ(FacebookKit::InitRequests(), 1);
  EXPECT_TRUE(FacebookKit::Shares().empty());
  EXPECT_EQ(QMFacebook::PendingLink(), kLink);
  Step(2);  // initialised: activation, then the share
  EXPECT_EQ(FacebookKit::AppActivations(), 1);
  ASSERT_EQ(FacebookKit::Shares().size(), 1u);
  EXPECT_EQ(FacebookKit::Shares()[0].content_url, kLink);
  EXPECT_EQ(FacebookKit::Shares()[0].title, "Title");
  EXPECT_EQ(FacebookKit::Shares()[0].description, "Description");
  EXPECT_EQ(FacebookKit::Shares()[0].photo_url, "");
  Step(3);
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "shared as post post-1"));
  EXPECT_EQ(QMFacebook::PendingLink(), "") << "the result clears the request";

  // Started already: activation and the share at once.
  QMFacebook::ShareLink(kLink, "Again", "");
  // Still 1, since ContinueShare finds the kit running and skips Init; activation is reported
  // again for this share.
  EXPECT_EQ(FacebookKit::InitRequests(), 1);
  EXPECT_EQ(FacebookKit::AppActivations(), 2);
  EXPECT_EQ(FacebookKit::Shares().size(), 2u);
}

TEST_F(QMFacebookTest, WhileTheKitHidesTheGameTimeStandsAndItsScaleComesBack) {
  // The first round also starts the kit, while the later two share through one already running, so
  // the hide callback handed over at the start must serve them too.
  for (float scale : {1.0f, 0.0f, 0.5f}) {  // 0: a paused game stays paused
    engine::Time::SetTimeScale(scale);
    FacebookKit::ScriptShare({false, "", "p"}, 3);
    QMFacebook::ShareLink(kLink, "Title", "Description");
    EXPECT_TRUE(StepUntil([] { return engine::Time::TimeScale() == 0.0f; }, 5)) << scale;
    // The link empties in OnShareResult, so this waits for the whole share; by then the kit must
    // have shown the game again.
    ASSERT_TRUE(StepUntil([] { return QMFacebook::PendingLink().empty(); }, 10)) << scale;
    EXPECT_EQ(engine::Time::TimeScale(), scale);
  }
}

TEST_F(QMFacebookTest, ARelativeOrMalformedLinkIsRefusedAndNothingIsStored) {
  // The links fail at different checks: the first, second and third have no "://", then come an
  // empty scheme, nothing after the mark, a scheme beginning with a digit, a slash where the host
  // should begin, and a space.
  for (const char* link : {"", "store.example/app", "/app", "://host", "https://", "1http://x",
                           "https:///path", "https://store.example/two words"}) {
    // Cleared in each round so that the single error counted below belongs to this link.
    Logged().Clear();
    QMFacebook::ShareLink(link, "Title", "Description");
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << link;
    EXPECT_EQ(QMFacebook::PendingLink(), "") << link;
  }
  // Gives a kit start time to show itself, had a refused link requested one.
  Step(3);
  EXPECT_EQ(FacebookKit::InitRequests(), 0);
  EXPECT_TRUE(FacebookKit::Shares().empty());
  // A scheme other than http passes, here with a '-' in it.
  EXPECT_TRUE(QMFacebook::IsAbsoluteUri("itms-apps://itunes.example/app/id1"));
}

TEST_F(QMFacebookTest, AFailedStartKeepsTheRequestAndAFailedShareClearsIt) {
  FacebookKit::ScriptInit(false, 1);
  QMFacebook::ShareLink(kLink, "Title", "Description");
  Step(3);
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "did not start"));
  // OnInitComplete returns before sharing, so no result arrives to clear the request.
  EXPECT_EQ(QMFacebook::PendingLink(), kLink);
  EXPECT_TRUE(FacebookKit::Shares().empty());

  FacebookKit::ScriptInit(true, 1);  // the next request starts the kit again
  struct Case {
    FacebookKit::ShareResult result;
    const char* logged;
  };
  // In order: cancelled without an error text, failed with one, and shared without a post id,
  // which shortens the logged line.
  const Case cases[] = {
      {{true, "", ""}, "not shared: "},
      {{false, "network down", ""}, "not shared: network down"},
      {{false, "", ""}, "QMFacebook: shared"},
  };
  for (const Case& c : cases) {
    Logged().Clear();
    FacebookKit::ScriptShare(c.result, 1);
    QMFacebook::ShareLink(kLink, "Title", "Description");
    ASSERT_TRUE(StepUntil([] { return QMFacebook::PendingLink().empty(); }, 10)) << c.logged;
    EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, c.logged)) << Logged().Dump();
  }
  EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

}  // namespace
}  // namespace cindral
